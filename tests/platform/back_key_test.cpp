/*
 * Drives the static back key list by subscribing callbacks, releasing the key and comparing the
 * order in which they were heard. The list is shared by the whole process, so each test
 * unsubscribes what it added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/BackKey.h"

namespace ravenmark {
namespace {

TEST(BackKey, ListenersHearEachReleaseInTheOrderTheySubscribed) {
    std::vector<int> heard;
    const int a = BackKey::Subscribe([&] { heard.push_back(1); });
    const int b = BackKey::Subscribe([&] { heard.push_back(2); });
    BackKey::Release();
    BackKey::Unsubscribe(a);
    BackKey::Release();
    BackKey::Unsubscribe(b);
    BackKey::Release();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

TEST(BackKey, ChangesDuringAReleaseTakeEffectFromTheNextOne) {
    std::vector<int> heard;
    int second = 0, late = 0;
    const int first = BackKey::Subscribe([&] {
        heard.push_back(1);
        BackKey::Unsubscribe(second);  // still hears this release
        // Zero stands for not yet subscribed. Without this check the second release would add
        // another listener, and the final count would not be zero.
        if (late == 0) late = BackKey::Subscribe([&] { heard.push_back(3); });
        BackKey::Release();  // a release inside a release is ignored
    });
    second = BackKey::Subscribe([&] { heard.push_back(2); });
    BackKey::Release();
    // The late listener's 3 is missing here and first appears in the next release, where the
    // removed listener's 2 is gone.
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    BackKey::Release();
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 1, 3}));
    BackKey::Unsubscribe(first);
    BackKey::Unsubscribe(late);
    EXPECT_EQ(BackKey::listenerCount(), 0u);
}

}  // namespace
}  // namespace ravenmark

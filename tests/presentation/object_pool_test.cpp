/*
 * Exercises a pool of reusable scene objects, looked up by pool name. A member is free while
 * inactive and in use while active: handing one out activates it, and SetActive(false) gives it
 * back. GetObjIfEmptyToCreate adds a copy when no member is free, whereas GetInactiveObj returns
 * null. Timers and the clearing out of destroyed members are checked by running engine frames.
 */
#include <gtest/gtest.h>

#include "foundation/presentation/ObjectPool.h"
#include "platform/UiElements.h"
#include "platform/headless/HeadlessEngine.h"

namespace ravenmark {
namespace {

struct ObjectPoolTest : ::testing::Test {
    HeadlessEngine engine;
    ObjectPool* pool = engine.scene().CreateObject("System")->AddComponent<ObjectPool>();
    GameObject* layer = engine.scene().CreateObject("Layer");

    // The Label child lets a test see that a copy brings the template's children along.
    GameObject* MakeTemplate(const std::string& name) {
        GameObject* obj = layer->CreateChild(name);
        obj->CreateChild("Label")->AddComponent<Text>()->text = "0";
        return obj;
    }
};

TEST_F(ObjectPoolTest, APoolInUseGrowsByOneCopyNamedWithTheNewSize) {
    GameObject* first = pool->CreatePool("DamageText", MakeTemplate("DamageText"));
    EXPECT_EQ(first->name, "DamageText - 1");
    EXPECT_FALSE(first->activeSelf());

    // The only member is still free, so it is handed out and the pool does not grow.
    EXPECT_EQ(pool->GetObjIfEmptyToCreate("DamageText"), first);
    EXPECT_TRUE(first->activeSelf());

    GameObject* second = pool->GetObjIfEmptyToCreate("DamageText");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->name, "DamageText - 2");
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->parent(), layer);  // beside its template when no parent is given
    EXPECT_NE(second->Find("Label"), nullptr);
    EXPECT_EQ(pool->GetCount("DamageText"), 2);

    // Without growth, a pool in use has nothing to give.
    EXPECT_EQ(pool->GetInactiveObj("DamageText"), nullptr);
    first->SetActive(false);
    GameObject* holder = engine.scene().CreateObject("Holder");
    // Hiding the first member was enough to free it. A parent passed with the request also moves
    // the object under that parent.
    EXPECT_EQ(pool->GetInactiveObj("DamageText", holder), first);
    EXPECT_EQ(first->parent(), holder);
}

TEST_F(ObjectPoolTest, UnknownPoolsGiveNothing) {
    EXPECT_FALSE(pool->ContainsKey("Nope"));
    EXPECT_EQ(pool->GetCount("Nope"), 0);
    EXPECT_EQ(pool->GetInactiveObj("Nope"), nullptr);
    EXPECT_EQ(pool->GetObjIfEmptyToCreate("Nope"), nullptr);
    // A null template creates no pool and gives null back.
    EXPECT_EQ(pool->CreatePool("Nope", nullptr), nullptr);
}

TEST_F(ObjectPoolTest, AutoInactiveWaitsScaledTimeAndDiesWithTheObjectsUse) {
    GameObject* obj = pool->CreatePool("Hit", MakeTemplate("Hit"));
    pool->GetObjIfEmptyToCreate("Hit");
    engine.time().timeScale = 2.0f;
    pool->InvokeAutoInactive(obj, 1.0f);
    engine.Run(4, 0.1f);  // 0.8 scaled seconds
    EXPECT_TRUE(obj->activeSelf());
    // Two more frames make 1.2 scaled seconds, past the 1.0 the timer was given.
    engine.Run(2, 0.1f);
    EXPECT_FALSE(obj->activeSelf());

    // A timer from an earlier use never hides the object's next use.
    pool->GetObjIfEmptyToCreate("Hit");
    pool->InvokeAutoInactive(obj, 1.0f);
    obj->SetActive(false);
    EXPECT_EQ(pool->GetObjIfEmptyToCreate("Hit"), obj);
    // Ten frames at double speed are 2.0 scaled seconds, so the earlier timer would have run out
    // by now if hiding the object had not ended it.
    engine.Run(10, 0.1f);
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(ObjectPoolTest, RemovalDestroysMembersAndDestroyedMembersAreForgotten) {
    GameObject* a = pool->CreatePool("Bg", MakeTemplate("Bg"));
    pool->GetObjIfEmptyToCreate("Bg");
    GameObject* b = pool->GetObjIfEmptyToCreate("Bg");
    // The first request took the member made by CreatePool, so this one and the one before it each
    // add a copy, which makes three.
    pool->GetObjIfEmptyToCreate("Bg");
    EXPECT_EQ(pool->GetCount("Bg"), 3);

    pool->RemovePoolObject("Bg", b);
    EXPECT_TRUE(b->destroyed());
    EXPECT_EQ(pool->GetCount("Bg"), 2);

    // Destroyed by other means: the pool drops it instead of handing out a dead object.
    engine.scene().Destroy(a);
    engine.Frame(0.1f);
    EXPECT_EQ(pool->GetCount("Bg"), 1);
    // With b removed and a destroyed, the third object is the one left. It is fetched now because
    // RemovePool drops the list.
    GameObject* last = pool->list["Bg"].front();

    pool->RemovePool("Bg");
    EXPECT_FALSE(pool->ContainsKey("Bg"));
    EXPECT_TRUE(last->destroyed());
    engine.Frame(0.1f);
}

}  // namespace
}  // namespace ravenmark

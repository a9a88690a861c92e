#pragma once
// Raised when a stored player database could not be read and was set aside. The interface layer
// subscribes to tell the player in a pop-up; the database has already been started from its
// defaults and the unreadable text kept under `backupKey`.
#include <functional>
#include <string>
#include <vector>

namespace ravenmark {

struct UnreadableData {
    std::string key;        // "UserInfoDatabase", ...
    std::string backupKey;  // where the unreadable text is kept
    std::string error;      // what was wrong with it
};

class UnreadableDataNotice {
  public:
    // Listeners run in the order they subscribed, over a copy of the list, so a listener that
    // subscribes another during the call only hears the next notice.
    static std::vector<std::function<void(const UnreadableData&)>>& Listeners() {
        static std::vector<std::function<void(const UnreadableData&)>> listeners;
        return listeners;
    }
    static void Raise(const UnreadableData& notice) {
        auto snapshot = Listeners();
        for (const auto& listener : snapshot)
            if (listener) listener(notice);
    }
};

}  // namespace ravenmark

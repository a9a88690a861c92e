#pragma once
// Raised when stored player data could not be read and was set aside: one database, or the whole
// preference store. The interface layer subscribes to tell the player in a pop-up; the data has
// already been started from its defaults and the unreadable copy kept where `backupKey` says.
#include <functional>
#include <string>
#include <vector>

namespace ravenmark {

struct UnreadableData {
    std::string key;          // "UserInfoDatabase", ...; the store's file for the whole store
    std::string backupKey;    // where the unreadable copy is kept: a preference key, or a file
    std::string error;        // what was wrong with it
    bool wholeStore = false;  // every database starts from its defaults
};

class UnreadableDataNotice {
  public:
    // Listeners run in the order they subscribed, over a copy of the list, so a listener that
    // subscribes another during the call only hears the next notice.
    static std::vector<std::function<void(const UnreadableData&)>>& Listeners() {
        static std::vector<std::function<void(const UnreadableData&)>> listeners;
        return listeners;
    }
    // Every notice raised in this run, in order, for a screen that opens after start-up.
    static std::vector<UnreadableData>& Raised() {
        static std::vector<UnreadableData> raised;
        return raised;
    }
    static void Raise(const UnreadableData& notice) {
        Raised().push_back(notice);
        auto snapshot = Listeners();
        for (const auto& listener : snapshot)
            if (listener) listener(notice);
    }
};

}  // namespace ravenmark

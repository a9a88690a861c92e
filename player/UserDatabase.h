#pragma once
// The lazily loaded, self-registering player database. Each concrete database T derives from
// UserDatabase<T>, names its key in T::ClassName and has a DatabaseCodec<T>.
#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/DataBaseRoot.h"
#include "foundation/UserDataBase.h"
#include "platform/Engine.h"
#include "player/UnreadableDataNotice.h"
#include "player/storage/DatabaseCodec.h"

namespace ravenmark {

template <typename T>
class UserDatabase : public UserDataBase {
  public:
    // The loaded database, loaded on the first read.
    static T& Inst() {
        if (!Slot()) Load();
        return *Slot();
    }
    static bool IsLoaded() { return Slot() != nullptr; }

    // Reads the database from its preference (defaults, written at once, on the first run) and lists
    // it in DataBaseRoot::userDataBaseList. A database listed by an earlier load under the same key
    // leaves the list, so saving all never writes stale data over fresh data.
    static void Load() {
        Preferences& preferences = Engine::Current().preferences();
        const std::string key = T::ClassName;
        std::unique_ptr<T> loaded;
        std::optional<std::string> stored = preferences.GetString(key);
        if (stored && !stored->empty()) {
            // Whatever stops the reading (malformed data, or memory running out on a value that
            // expands too far) leaves the text unread: it is kept aside like any unreadable data.
            std::string error;
            try {
                loaded = DatabaseCodec<T>::Decode(*stored);
            } catch (const StoredDataError& e) {
                error = e.what();
            } catch (const std::bad_alloc&) {
                error = "reading it ran out of memory";
            } catch (const std::exception& e) {
                error = std::string("reading it failed: ") + e.what();
            }
            if (!loaded) SetAsideUnreadable(key, std::move(*stored), error);
        }
        const bool fresh = !loaded;
        if (fresh) loaded = std::make_unique<T>();
        Install(std::move(loaded));
        if (fresh) Save(*Slot());
    }

    static void Save(const T& data) {
        Engine::Current().preferences().SetString(T::ClassName, DatabaseCodec<T>::Encode(data));
    }
    void Save() override { Save(static_cast<const T&>(*this)); }
    std::string PreferenceKey() const override { return T::ClassName; }
    // The base holds no stored data, so databases compare by their own fields.
    friend bool operator==(const UserDatabase&, const UserDatabase&) { return true; }

    // Forgets the loaded database (tests and tools that start from another store). The object is
    // kept alive while screens may still point at it: until the scene they belong to is gone
    // (DataBaseRoot::ReleaseRetiredUserData, at a scene reload).
    static void ResetInstance() {
        if (Slot()) {
            static const bool releasable =
                (DataBaseRoot::retiredReleasers.push_back([] { Retired().clear(); }), true);
            (void)releasable;
            Retired().push_back(std::move(Slot()));
        }
        Unlist(T::ClassName);
    }
    // How many replaced copies are still kept alive.
    static size_t RetiredCount() { return Retired().size(); }

  protected:
    UserDatabase() = default;
    UserDatabase(const UserDatabase&) = default;
    UserDatabase& operator=(const UserDatabase&) = default;

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> inst;
        return inst;
    }
    static std::vector<std::unique_ptr<T>>& Retired() {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }
    static void Unlist(const std::string& key) {
        auto& list = DataBaseRoot::userDataBaseList;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](UserDataBase* listed) { return listed->PreferenceKey() == key; }),
                   list.end());
    }
    static void Install(std::unique_ptr<T> database) {
        ResetInstance();
        Slot() = std::move(database);
        DataBaseRoot::userDataBaseList.push_back(Slot().get());
    }
    // The unreadable text is never overwritten: it moves to a backup key that no other backup
    // uses, and the player is told.
    static void SetAsideUnreadable(const std::string& key, std::string text, const std::string& error) {
        Engine& engine = Engine::Current();
        std::string backupKey = key + ".unreadable";
        for (int n = 2; engine.preferences().HasKey(backupKey); ++n)
            backupKey = key + ".unreadable." + std::to_string(n);
        engine.preferences().SetString(backupKey, std::move(text));
        engine.log().Write(key + ": stored data unreadable (" + error + "); kept under " + backupKey +
                           ", starting from defaults");
        UnreadableDataNotice::Raise({key, backupKey, error});
    }
};

}  // namespace ravenmark

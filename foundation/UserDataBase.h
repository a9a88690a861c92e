#pragma once
#include <string>

namespace ravenmark {

// A persisted player database as the start-up root and the cloud save see it.
class UserDataBase {
  public:
    virtual ~UserDataBase() = default;
    // Writes the database to its preference key (not yet committed).
    virtual void Save() = 0;
    // The preference key it is stored under ("UserInfoDatabase", ...), which is also its class name
    // in the stored stream.
    virtual std::string PreferenceKey() const = 0;
};

}  // namespace ravenmark

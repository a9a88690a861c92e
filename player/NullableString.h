#pragma once
// A text that stored data may hold as null: another writer leaves a deck slot or a list entry null
// where we write the empty text. Everywhere the game looks at it, a null text is the empty text; it
// stays null only until it is given a value, so a database read and written back keeps what it read.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ravenmark {

class NullableString : public std::string {
  public:
    NullableString() = default;
    NullableString(std::string text) : std::string(std::move(text)) {}
    NullableString(const char* text) : std::string(text) {}

    static NullableString Null() {
        NullableString text;
        text.null_ = true;
        return text;
    }
    // Null, and not assigned since. Changes through the std::string interface (clear, append) keep
    // the flag: such a text is null again once it is empty.
    bool IsNull() const { return null_ && empty(); }

    NullableString& operator=(std::string text) {
        std::string::operator=(std::move(text));
        null_ = false;
        return *this;
    }
    NullableString& operator=(const char* text) { return *this = std::string(text); }

  private:
    bool null_ = false;
};

// A deck read back compares with the texts it should hold, null slots as empty ones.
inline bool operator==(const std::vector<NullableString>& texts, const std::vector<std::string>& expected) {
    return std::equal(texts.begin(), texts.end(), expected.begin(), expected.end(),
                      [](const std::string& a, const std::string& b) { return a == b; });
}

}  // namespace ravenmark

/*
 * Splits marked-up text into runs of one style by walking it with a stack of styles. At a '<' the
 * parser lets ApplyTag change a copy of the stack, and adopts the copy only if the tag was
 * understood; otherwise the character is kept as text. The bottom entry is the base style and
 * stays in place throughout.
 */
#include "platform/desktop/RichText.h"

#include <charconv>

namespace ravenmark {
namespace {

// A stack entry is a complete style, not a change, so popping one restores everything that held
// before its tag.
struct Style {
    Color color;
    int size = 0;
    bool bold = false;
    bool italic = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs two characters from `at`; ParseColorTag checks the length first. "80" gives 128 / 255,
// about 0.502.
bool HexByte(std::string_view s, size_t at, float& out) {
    const int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
    if (hi < 0 || lo < 0) return false;
    out = static_cast<float>(hi * 16 + lo) / 255.0f;
    return true;
}

struct NamedColor {
    std::string_view name;
    Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
};

// One tag at `text[at]` == '<'. Returns its length (0 if it is no tag we know) and updates
// the style stack.
size_t ApplyTag(std::string_view text, size_t at, std::vector<Style>& stack) {
    const size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    const std::string_view tag = text.substr(at + 1, close - at - 1);
    const size_t length = close - at + 1;
    if (tag == "/color" || tag == "/b" || tag == "/i" || tag == "/size") {
        // An end tag removes the newest style whichever tag opened it, so tags must close in
        // reverse order. With just the base left, a stray end tag is swallowed without effect.
        if (stack.size() > 1) stack.pop_back();
        return length;
    }
    Style next = stack.back();
    if (tag == "b") {
        next.bold = true;
    } else if (tag == "i") {
        next.italic = true;
    } else if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        Color c;
        if (!ParseColorTag(value, c)) return 0;
        // The alpha is taken from the base, not the enclosing tag, so nested colours do not fade
        // each other.
        next.color = {c.r, c.g, c.b, c.a * stack.front().color.a};
    } else if (tag.starts_with("size=")) {
        const std::string_view value = tag.substr(5);
        int size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value must be a positive number: "12px", an overflowing number and 0 are all
        // refused.
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0) return 0;
        next.size = size;
    } else {
        return 0;
    }
    stack.push_back(next);
    return length;
}

}  // namespace

bool ParseColorTag(std::string_view value, Color& out) {
    // These lengths are read as hex alone, so a colour name of 7 or 9 characters would not be
    // found in the table.
    if (value.size() == 7 || value.size() == 9) {
        if (value[0] != '#') return false;
        Color c;
        if (!HexByte(value, 1, c.r) || !HexByte(value, 3, c.g) || !HexByte(value, 5, c.b)) return false;
        if (value.size() == 9 && !HexByte(value, 7, c.a)) return false;
        out = c;
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            out = named.color;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool richText) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{Style{base}};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({std::move(current), s.color, s.size, s.bold, s.italic});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            // The tag is tried on a copy because flush() must still see the old style on top of
            // the stack.
            std::vector<Style> trial = stack;
            const size_t length = ApplyTag(text, i, trial);
            if (length > 0) {
                flush();  // the text so far keeps the style it was written in
                stack = std::move(trial);
                i += length;
                continue;
            }
        }
        // Moving on by one character lets a later tag still count: in "1 < 2 <b>x</b>" the first
        // '<' is text and x is bold.
        current += text[i++];
    }
    flush();
    return runs;
}

}  // namespace ravenmark

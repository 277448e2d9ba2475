/*
 * Splits marked-up text into styled runs in one pass from left to right. A stack holds the style
 * in force: an accepted opening tag pushes a copy of the top with one property changed, so nested
 * tags combine, and the matching closing tag brings the previous style back. Plain characters
 * gather in a buffer, which is flushed as a run before each style change or newline. A tag that is
 * not accepted falls through and is kept as text.
 */
#include "engine/render/RichText.h"

#include <cctype>

namespace engine::render {

namespace {

// Returns 0 to 15, or -1 for anything but a hex digit. The cast to unsigned char is needed because
// std::tolower is undefined for most negative values.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct Style {
    bool hasColor = false;
    Color color;
    bool strike = false;
    bool bold = false;
};

}  // namespace

bool ParseHtmlColor(std::string_view t, Color& out) {
    // One pair of surrounding double quotes is dropped, so color="red" works like color=red.
    if (!t.empty() && t.front() == '"' && t.back() == '"' && t.size() >= 2) t = t.substr(1, t.size() - 2);
    if (!t.empty() && t[0] == '#') {
        std::string_view h = t.substr(1);
        int v[8];
        // The index is tested before v is written, so a ninth digit is refused instead of being
        // stored past the array.
        for (size_t i = 0; i < h.size(); ++i)
            if (i >= 8 || (v[i] = Hex(h[i])) < 0) return false;
        if (h.size() == 3 || h.size() == 4) {
            float ch[4] = {1, 1, 1, 1};
            // Multiplying by 17 repeats the digit: f gives 255, and 8 gives 136, the same as 88 in
            // the long form. Alpha stays 1 when only three digits are given.
            for (size_t i = 0; i < h.size(); ++i) ch[i] = v[i] * 17 / 255.0f;
            out = {ch[0], ch[1], ch[2], ch[3]};
            return true;
        }
        if (h.size() == 6 || h.size() == 8) {
            float ch[4] = {1, 1, 1, 1};
            for (size_t i = 0; i < h.size() / 2; ++i) ch[i] = (v[2 * i] * 16 + v[2 * i + 1]) / 255.0f;
            out = {ch[0], ch[1], ch[2], ch[3]};
            return true;
        }
        return false;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named kNames[] = {{"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
                                   {"blue", {0, 0, 1, 1}},       {"white", {1, 1, 1, 1}},
                                   {"black", {0, 0, 0, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
                                   {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    // The match is exact and case-sensitive, so "Red" is not a colour.
    for (const Named& n : kNames)
        if (t == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    // The plain style at the bottom is never popped, so stack.back() is always valid. kinds has
    // one entry for each style above it, and the two must be pushed and popped together.
    std::vector<Style> stack{Style{}};
    std::vector<char> kinds;  // what each pushed style was opened by: 'c', 's', 'b'
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({current, s.hasColor, s.color, s.strike, s.bold});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            flush();
            // The newline run carries no style, but the stack is untouched, so an open tag
            // continues on the next line.
            runs.push_back({"\n", false, {}, false, false});
            ++i;
            continue;
        }
        if (c == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                Style next = stack.back();
                char kind = 0;
                bool closing = !tag.empty() && tag[0] == '/';
                if (!closing && tag.substr(0, 6) == "color=") {
                    Color col;
                    if (ParseHtmlColor(tag.substr(6), col)) {
                        next.hasColor = true;
                        next.color = col;
                        kind = 'c';
                    }
                } else if (!closing && tag == "s") {
                    next.strike = true;
                    kind = 's';
                } else if (!closing && tag == "b") {
                    next.bold = true;
                    kind = 'b';
                } else if (closing) {
                    std::string_view name = tag.substr(1);
                    char want = name == "color" ? 'c' : name == "s" ? 's' : name == "b" ? 'b' : 0;
                    // Only the innermost open tag can be closed. With b and then s open, a closing
                    // b is kept as text and both styles stay in force.
                    if (want && !kinds.empty() && kinds.back() == want) {
                        flush();
                        stack.pop_back();
                        kinds.pop_back();
                        i = close + 1;
                        continue;
                    }
                }
                if (kind) {
                    // The text gathered so far belongs to the old style, so it must be flushed
                    // before the push.
                    flush();
                    stack.push_back(next);
                    kinds.push_back(kind);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one character is taken as text, so a valid tag that begins later, even before
        // the same '>', is still recognised.
        current.push_back(c);
        ++i;
    }
    // Tags left open at the end are no error; the last run simply keeps their style.
    flush();
    return runs;
}

}  // namespace engine::render

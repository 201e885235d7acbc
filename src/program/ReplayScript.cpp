/*
 * Turns the replay's key string into tokens stamped with virtual clock times, in one pass from
 * left to right. A plain character becomes a token directly; a bracketed name is tried as a wait,
 * then as a command number, then in the table of names, which also supplies the help text. A wait
 * yields no token and only shifts the one after it. Parsing stops at the first fault with the
 * tokens read so far left in the result, so ok() decides whether they count.
 */
#include "program/ReplayScript.h"

#include <charconv>

#include "platform/Text.h"

namespace {

// key counts only in rows of Kind::Key and answer only in rows of Kind::Answer; elsewhere Digit0
// and Ok are fillers.
struct NamedToken {
    std::string_view name;
    ReplayToken::Kind kind;
    HandheldKey key;
    UiAnswer answer;
    std::string_view help;
};

using K = ReplayToken::Kind;
using H = HandheldKey;

constexpr NamedToken Named[] = {
    {"EXE", K::Key, H::Action, UiAnswer::Ok, "EXE (the direction pad's centre; Enter)"},
    {"ACTION", K::Key, H::Action, UiAnswer::Ok, "the direction pad's centre, the same as EXE"},
    {"STAR", K::Key, H::Star, UiAnswer::Ok, "the star key (F8)"},
    {"POUND", K::Key, H::Pound, UiAnswer::Ok, "the pound key: next shift level (F9)"},
    {"UP", K::Key, H::Up, UiAnswer::Ok, "direction pad up"},
    {"DOWN", K::Key, H::Down, UiAnswer::Ok, "direction pad down"},
    {"LEFT", K::Key, H::Left, UiAnswer::Ok, "direction pad left"},
    {"RIGHT", K::Key, H::Right, UiAnswer::Ok, "direction pad right"},
    {"BACK", K::Key, H::Back, UiAnswer::Ok, "Back (Backspace, Esc)"},
    {"VOLUP", K::Key, H::VolumeUp, UiAnswer::Ok, "volume up: key help mode (F6)"},
    {"VOLDOWN", K::Key, H::VolumeDown, UiAnswer::Ok, "volume down: full screen (F7)"},
    {"RECORD", K::Key, H::Record, UiAnswer::Ok, "the record key: the graph (F10)"},
    {"YES", K::Answer, H::Digit0, UiAnswer::Yes, "answers Yes to the next message box"},
    {"NO", K::Answer, H::Digit0, UiAnswer::No, "answers No to the next message box"},
    {"OK", K::Answer, H::Digit0, UiAnswer::Ok, "answers OK to the next message box or dialog"},
    {"CANCEL", K::Answer, H::Digit0, UiAnswer::Cancel, "answers Cancel to the next message box or dialog"},
    {"TAP", K::Tap, H::Digit0, UiAnswer::Ok, "taps the screen (stops a run)"},
    {"PRESS", K::ScreenPress, H::Digit0, UiAnswer::Ok, "presses the left button on the screen's middle"},
    {"RELEASE", K::ScreenRelease, H::Digit0, UiAnswer::Ok, "lets the button go"},
    {"HOLD", K::ScreenPress, H::Digit0, UiAnswer::Ok, "a press held 600 ms (on the graph: its popup)"},
    {"LT", K::Character, H::Digit0, UiAnswer::Ok, "types \"<\""},
};

// The number after "NAME:" in a token, when the whole rest is digits.
bool numberAfter(std::string_view token, std::string_view prefix, uint32_t limit, uint32_t& value) {
    if (!token.starts_with(prefix)) return false;
    std::string_view digits = token.substr(prefix.size());
    if (digits.empty()) return false;
    // from_chars stops at the first non-digit and reports a number too big for 32 bits, so "12x",
    // "-5" and "99999999999" all fail here.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc() && end == digits.data() + digits.size() && value <= limit;
}

}  // namespace

ReplayScript parseReplayScript(std::string_view keys) {
    ReplayScript script;
    uint32_t clock = 0;
    // WAITs since the last token replace the usual gap by their sum.
    bool waited = false;
    uint32_t waits = 0;
    // Every token but HOLD's release gets its time here. "A<WAIT:100><WAIT:50>B" puts A at 0 and B
    // at 150; without the waits B comes at 250. waited is kept apart from the sum so that <WAIT:0>
    // means no gap rather than the usual one.
    auto add = [&](ReplayToken token) {
        if (script.tokens.empty() || waited) clock += waits;
        else clock += replay::TokenGap;
        waited = false;
        waits = 0;
        token.at = clock;
        script.tokens.push_back(token);
    };
    std::u16string text = fromUtf8(keys);
    for (size_t i = 0; i < text.size();) {
        char16_t ch = text[i];
        if (ch != u'<') {
            if (ch < 0x20 || ch == 0x7F) {
                script.error = "the replay keys hold control character " + std::to_string(int(ch)) +
                               " (name keys as <EXE>, <BACK> ...)";
                return script;
            }
            add({.kind = K::Character, .character = ch});
            ++i;
            continue;
        }
        size_t close = text.find(u'>', i);
        if (close == std::u16string::npos) {
            script.error = "unfinished replay token \"" + toUtf8(text.substr(i)) + "\"";
            return script;
        }
        std::string name = toUtf8(text.substr(i + 1, close - i - 1));
        std::string whole = "<" + name + ">";
        i = close + 1;
        uint32_t number = 0;
        // A wait over the limit or with a malformed number falls through and ends as an unknown
        // token; so does <CMD:0>.
        if (numberAfter(name, "WAIT:", replay::LongestWait, number)) {
            waits += number;
            waited = true;
            continue;
        }
        if (numberAfter(name, "CMD:", 0xFFFF, number) && number > 0) {
            add({.kind = K::Command, .command = int(number)});
            continue;
        }
        const NamedToken* found = nullptr;
        for (const NamedToken& n : Named)
            if (n.name == name) found = &n;
        if (!found) {
            script.error = "unknown replay token " + whole;
            return script;
        }
        ReplayToken token{.kind = found->kind, .key = found->key, .answer = found->answer};
        // The table has no column for a character, so its one Character row is completed here.
        if (found->name == "LT") token.character = u'<';
        add(token);
        // HOLD brings its own release, pushed without add so that the gap is 600: pressed at 1000,
        // released at 1600, the next token at 1850.
        if (found->name == "HOLD") {
            clock += replay::HoldGap;
            script.tokens.push_back({.kind = K::ScreenRelease, .at = clock});
        }
    }
    return script;
}

std::string replayTokenHelp() {
    std::string out;
    for (const NamedToken& n : Named) {
        std::string name = "<" + std::string(n.name) + ">";
        // Pads names to 12 columns: "<EXE>" gets 7 spaces, and a name of 12 or more still gets
        // one.
        out += "  " + name + std::string(name.size() < 12 ? 12 - name.size() : 1, ' ') +
               std::string(n.help) + "\n";
    }
    // These two carry numbers and are parsed outside the table, so their lines are written by
    // hand; the 250 repeats replay::TokenGap.
    out += "  <CMD:n>     runs menu command n (e.g. <CMD:40084> Run from here)\n";
    out += "  <WAIT:ms>   the next token comes ms milliseconds later instead of 250\n";
    return out;
}

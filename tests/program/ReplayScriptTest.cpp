/*
 * Checks how a string of replay keys is parsed into tokens with times in milliseconds, and how bad
 * input is reported. Good scripts are turned back into a compact text by `describe` and compared
 * as a whole, so a wrong kind, value, order or time shows up in one string. Bad scripts are
 * compared by their exact error message.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "program/ReplayScript.h"

namespace {

// The tokens written back in the replay's own notation, with their times.
std::string describe(const ReplayScript& script) {
    std::string out;
    for (const ReplayToken& t : script.tokens) {
        switch (t.kind) {
        case ReplayToken::Kind::Character: out += toUtf8(std::u16string(1, t.character)); break;
        // Keys are written as their enum numbers, so the expected strings depend on the order of
        // that enum.
        case ReplayToken::Kind::Key: out += "k" + std::to_string(int(t.key)); break;
        case ReplayToken::Kind::Command: out += "c" + std::to_string(t.command); break;
        case ReplayToken::Kind::Answer: out += "a" + std::to_string(int(t.answer)); break;
        case ReplayToken::Kind::Tap: out += "tap"; break;
        case ReplayToken::Kind::ScreenPress: out += "press"; break;
        case ReplayToken::Kind::ScreenRelease: out += "release"; break;
        }
        // The time closes each token, and the space after it also follows the last one, hence the
        // trailing space in the expected strings.
        out += "@" + std::to_string(t.at) + " ";
    }
    return out;
}

TEST(ReplayScript, TokensAndTheirTimes) {
    struct Case {
        const char* keys;
        const char* tokens;
    };
    // Tokens are 250 ms apart by default. After a hold the gap counts from its release, so the
    // next token comes at 600 + 250 = 850. `<EXE>` and `<ACTION>` name the same key.
    const Case cases[] = {
        {"", ""},
        {"2+3<EXE>", "2@0 +@250 3@500 k16@750 "},
        {"<ACTION><STAR><POUND>", "k16@0 k10@250 k11@500 "},
        {"<UP><DOWN><LEFT><RIGHT>", "k12@0 k13@250 k14@500 k15@750 "},
        {"<BACK><VOLUP><VOLDOWN><RECORD>", "k17@0 k18@250 k19@500 k20@750 "},
        {"<CMD:40084><TAP>", "c40084@0 tap@250 "},
        {"<YES><NO><OK><CANCEL>", "a2@0 a3@250 a0@500 a1@750 "},
        // A wait replaces the gap before the next token; waits add up.
        {"<BACK><WAIT:100><BACK>", "k17@0 k17@100 "},
        {"<BACK><WAIT:100><WAIT:50><BACK>", "k17@0 k17@150 "},
        {"<WAIT:40>1<WAIT:0>2", "1@40 2@40 "},
        {"<LT>>", "<@0 >@250 "},
        // A hold is a press and, 600 ms later, its release.
        {"<PRESS><RELEASE>", "press@0 release@250 "},
        {"<HOLD>1", "press@0 release@600 1@850 "},
        {"\xC3\xA9", "\xC3\xA9@0 "},  // UTF-8 "é" is one character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ReplayScript script = parseReplayScript(c.keys);
        EXPECT_EQ(script.error, "");
        EXPECT_EQ(describe(script), c.tokens);
    }
}

TEST(ReplayScript, BadTokensAreNamed) {
    struct Case {
        const char* keys;
        const char* error;
    };
    // Names are case-sensitive, and a number must be complete and in range: 3600001 is one
    // millisecond over an hour. Control character 10 is the newline.
    const Case cases[] = {
        {"1<ENTER>2", "unknown replay token <ENTER>"},
        {"<exe>", "unknown replay token <exe>"},
        {"<CMD:>", "unknown replay token <CMD:>"},
        {"<CMD:0>", "unknown replay token <CMD:0>"},
        {"<CMD:12x>", "unknown replay token <CMD:12x>"},
        {"<WAIT:-5>", "unknown replay token <WAIT:-5>"},
        {"<WAIT:3600001>", "unknown replay token <WAIT:3600001>"},
        {"12<EXE", "unfinished replay token \"<EXE\""},
        {"1\n", "the replay keys hold control character 10 (name keys as <EXE>, <BACK> ...)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ReplayScript script = parseReplayScript(c.keys);
        EXPECT_FALSE(script.ok());
        EXPECT_EQ(script.error, c.error);
    }
}

}  // namespace

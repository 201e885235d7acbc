// The Program with the bundled Libraries, found as a fresh start finds them:
// the program directory of an empty root unioned with the build folder.
#include <gtest/gtest.h>

#include <sstream>

#include "language/Errors.h"
#include "platform/Text.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"

namespace {

struct LibrariesFixture : ::testing::Test {
    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), SUMORA_BUILD_DIR), &ui};
    std::ostringstream log;

    // A commit leaves an open block at the end of the list, so the line just typed is the one
    // before it: with a count of 2 it is at index 0.
    const Block& type(const char16_t* line) {
        program.editLine().setText(line);
        program.commitEditLine(0);
        return *program.blockList().at(program.blockList().count() - 2);
    }
};

TEST_F(LibrariesFixture, BundledLibrariesAnswerInBlocks) {
    ASSERT_GE(program.loadLibraries(log), 2) << log.str();
    // The cases also pin operator precedence: 3!^2 is 6^2 = 36, and -2^2 is -(2^2) = -4. sqrt(-1)
    // must answer with an imaginary part instead of an error.
    struct { const char16_t* line; double re, im; } cases[] = {
        {u"sin(pi/2)+2^10", 1025, 0}, {u"3!^2", 36, 0}, {u"-2^2", -4, 0},
        {u"sqrt(-1)", 0, 1}, {u"and(0xFF,0x0F)", 15, 0},
    };
    for (auto& c : cases) {
        const Block& b = type(c.line);
        SCOPED_TRACE(toUtf8(c.line));
        ASSERT_EQ(b.state, 0);
        EXPECT_NEAR(b.answer->re[0], c.re, 1e-12);
        EXPECT_NEAR(b.answer->im[0], c.im, 1e-12);
    }
}

TEST_F(LibrariesFixture, LibraryErrorsShowTheLibrarysMessage) {
    ASSERT_GE(program.loadLibraries(log), 2);
    const Block& b = type(u"ln(0)");
    // One state value holds both the number of the library that failed and its message number.
    // Both parts are checked before the text, which must not be one of the two fallback messages.
    ASSERT_GE(err::libraryOf(b.state), 1u);
    EXPECT_GE(err::messageNumber(b.state), 100u);
    const std::u16string text = errorMessage(program, b.state);
    EXPECT_NE(text, u"Unknown library error");
    EXPECT_NE(text, u"Unknown error");
}

TEST_F(LibrariesFixture, WithoutLibrariesTheNamesAreUnknown) {
    // Nothing is loaded here, which shows that sin comes from a library and not from the language
    // itself.
    EXPECT_EQ(type(u"sin(1)").state, err::UnrecognizedSymbol);
}

// The first program is destroyed at the closing brace, before the fixture's own program loads the
// same libraries.
TEST_F(LibrariesFixture, ALaterProgramGetsTheHostTable) {
    { Program first{DeviceFileSystem::withRoot(root.path(), SUMORA_BUILD_DIR), &ui};
      ASSERT_GE(first.loadLibraries(log), 2); }
    ASSERT_GE(program.loadLibraries(log), 2);
    // Scientific's functions reach variables through the host table.
    type(u"q=0.5");
    // asin has to read q from the program now running; 2*asin(0.5) is pi/3, about 1.0472.
    const Block& b = type(u"asin(q)*2");
    ASSERT_EQ(b.state, 0);
    EXPECT_NEAR(b.answer->re[0], 1.0471975511965976, 1e-12);
}

}  // namespace

// The bundled Libraries' key pages and legends: what each key of levels 2-4
// types in algebraic and in RPN entry, and the 176 x 111 legend.
#include "FakeEditControl.h"
#include "LibraryFixture.h"

namespace libtest {
namespace {

// Sends key codes to the current Library and checks the text, caret and result that come back,
// then examines the pixels of its legend. SetUp loads both Libraries; a test picks one with use()
// before it calls typed() or legend(), which act on the current one. The line itself selects the
// kind of entry: "@" stands for the RPN operand, other text gets the algebraic form.
constexpr char KeyChars[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '.'};

// Level in the upper 16 bits, character in the lower: level 2 with '1' gives 0x20031.
uint32_t keyCode(int level, char key) { return (uint32_t(level) << 16) | uint32_t(key); }

class KeyPagesTest : public LibraryTest {
protected:
    void SetUp() override {
        install("Programmer.dll");
        install("Scientific.dll");
        // A fatal failure here keeps the test body from running, so the tests can count on both
        // Libraries.
        ASSERT_EQ(load(), 2) << log.str();
    }
    void use(const char16_t* name) { libraries.setCurrent(libraries.indexOf(name)); }

    // What a key types into a line holding `text` (caret at the end).
    std::string typed(int level, char key, const std::u16string& text, uint32_t* result = nullptr) {
        FakeEditControl edit(text);
        uint32_t r = libraries.keyboard(keyCode(level, key), edit.control);
        if (result) *result = r;
        return toUtf8(edit.text);
    }

    std::vector<uint32_t> legend() {
        // Starts at zero, so a colour other than 0 found later was drawn by the call.
        std::vector<uint32_t> pixels(176 * 111, 0);
        SumoraPixelBuffer buffer{176, 111, 176, pixels.data()};
        EXPECT_TRUE(libraries.legend(buffer));
        return pixels;
    }
};

TEST_F(KeyPagesTest, AlgebraicEntryTypesNamesWithTheirParenthesis) {
    use(u"Scientific");
    struct K {
        int level;
        char key;
        const char* text;
    };
    for (K k : std::initializer_list<K>{{2, '1', "2+sin("}, {2, '8', "2+^"},   {2, '.', "2+pi"},   {2, '0', "2+!"},
                                         {3, '7', "2+10^"},  {3, '.', "2+<"},   {4, '7', "2+floor("}, {4, '0', "2+max("}}) {
        uint32_t result = 99;
        EXPECT_EQ(typed(k.level, k.key, u"2+", &result), k.text) << k.level << " " << k.key;
        EXPECT_EQ(result, 0u);
    }
    FakeEditControl edit(u"abc");
    edit.start = 1;
    edit.end = 2;
    libraries.keyboard(keyCode(3, '1'), edit.control);
    // The selected "b" gives way to the five characters of "asin(", which moves the caret from 1
    // to 6.
    EXPECT_EQ(toUtf8(edit.text), "aasin(c");
    EXPECT_EQ(edit.start, 6);
}

TEST_F(KeyPagesTest, RpnEntryTypesTheBareNameOrAnExpressionAroundTheOperand) {
    use(u"Scientific");
    uint32_t result = 99;
    EXPECT_EQ(typed(2, '1', u"@", &result), "@sin");
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(typed(2, '8', u"@", &result), "@^");
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(typed(2, '9', u"@", &result), "(@)^2");
    // Text that wraps the operand is a finished expression and asks for a commit in the low four
    // bits; a bare name returns 0.
    EXPECT_EQ(result & 0xFu, unsigned(SUMORA_KEY_COMMIT));
    EXPECT_EQ(typed(3, '8', u"@", &result), "1/(@)");
    EXPECT_EQ(result & 0xFu, unsigned(SUMORA_KEY_COMMIT));
    use(u"Programmer");
    EXPECT_EQ(typed(4, '1', u"@", &result), "and(@,0xFFFF)");
    EXPECT_EQ(result & 0xFu, unsigned(SUMORA_KEY_COMMIT));
    EXPECT_EQ(typed(3, '1', u"@", &result), "@A");
}

TEST_F(KeyPagesTest, EveryScientificKeyNamesSomethingTheLibraryClaims) {
    use(u"Scientific");
    int keys = 0;
    for (int level = 2; level <= 4; ++level)
        for (char key : KeyChars) {
            std::string aos = typed(level, key, u"");
            if (aos.empty()) continue;
            ++keys;
            // The RPN text goes to the expression builder: a claimed name or
            // operator, or a template the program fills in.
            std::string rpn = typed(level, key, u"@").substr(1);
            // Dropping the first character turns "@sin" into "sin", a name to look up. A template
            // still contains its "@" afterwards, as "(@)^2" becomes "@)^2", and is passed over.
            if (rpn.find('@') == std::string::npos) {
                EXPECT_NE(codeOf(rpn), 0u) << "level " << level << " key " << key << ": " << rpn;
            }
            // Algebraic text finished with its arguments is a valid line.
            std::string line = aos;
            if (line.back() == '(') {
                // The argument count comes from the claimed code without the parenthesis: "max("
                // becomes "max(0.5,2)" and "sin(" becomes "sin(0.5)".
                bool two = tc::argCount(codeOf(line.substr(0, line.size() - 1))) == 2;
                line += two ? "0.5,2)" : "0.5)";
            } else if (line == "pi") {
                line = "2" + line;
            } else if (line.back() == '!') {
                line = "3" + line;
            } else {
                // What remains is taken as an infix operator and needs an operand on both sides:
                // "^" becomes "2^2".
                line = "2" + line + "2";
            }
            EXPECT_EQ(evaluateLine(line).error, 0) << line;
        }
    // Three levels of eleven keys: with this count, a key that went missing cannot slip through
    // the continue above.
    EXPECT_EQ(keys, 33);
}

TEST_F(KeyPagesTest, KeysAPageLacksTypeNothing) {
    use(u"Programmer");
    uint32_t result = 99;
    EXPECT_EQ(typed(3, '7', u"12", &result), "12");
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(typed(1, '1', u"12"), "12");
    EXPECT_EQ(typed(2, '#', u"12"), "12");
    // A key this page does have, on the same level as the missing '7'.
    EXPECT_EQ(typed(3, '4', u"0x"), "0xD");
}

TEST_F(KeyPagesTest, LegendsShowTheThreeLevelsInTheirColours) {
    for (const char16_t* name : {u"Scientific", u"Programmer"}) {
        use(name);
        std::vector<uint32_t> pixels = legend();
        std::set<uint32_t> colours(pixels.begin(), pixels.end());
        EXPECT_TRUE(colours.count(0xFFFFFFu)) << toUtf8(name);
        EXPECT_TRUE(colours.count(0x00AC00u)) << toUtf8(name);  // level 2
        EXPECT_TRUE(colours.count(0x800000u)) << toUtf8(name);  // level 3
        // Pure blue is the program's transparent colour: never drawn.
        EXPECT_FALSE(colours.count(0x0000FFu)) << toUtf8(name);
        // The first cell's level 2 label is drawn in its top line.
        int green = 0;
        // The sum counts green pixels in rows 3 to 9 and columns 11 to 56; more than 10 of these
        // 322 must be green.
        for (int y = 3; y < 10; ++y)
            for (int x = 11; x < 57; ++x) green += pixels[size_t(y) * 176 + size_t(x)] == 0x00AC00u;
        EXPECT_GT(green, 10) << toUtf8(name);
    }
    use(u"Scientific");
    std::vector<uint32_t> sci = legend();
    EXPECT_TRUE(std::set<uint32_t>(sci.begin(), sci.end()).count(0x3366CCu));  // level 4
    use(u"Programmer");
    // The legend must follow the current Library, so the two pictures differ.
    EXPECT_NE(legend(), sci);
}

TEST_F(KeyPagesTest, TheLegendStaysInsideABufferWithALongerStride) {
    use(u"Scientific");
    // Each row has 24 spare pixels after the 176 visible ones, filled with a marker value. A
    // Library that took the width for the stride would start row 1 at index 176, inside the spare
    // part of row 0, instead of at 200.
    std::vector<uint32_t> pixels(200 * 111, 0x123456u);
    SumoraPixelBuffer buffer{176, 111, 200, pixels.data()};
    ASSERT_TRUE(libraries.legend(buffer));
    for (int y = 0; y < 111; ++y)
        for (int x = 176; x < 200; ++x) ASSERT_EQ(pixels[size_t(y) * 200 + size_t(x)], 0x123456u) << x << "," << y;
}

}  // namespace
}  // namespace libtest

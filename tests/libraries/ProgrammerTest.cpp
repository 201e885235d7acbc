// The Programmer Library: bitwise operations on unsigned 32-bit values,
// binary and octal digits, its errors and help texts.
#include "LibraryFixture.h"

namespace libtest {
namespace {

// Scientific is loaded as well because some lines need its functions, such as 2^40 and sqrt(16).
class ProgrammerTest : public LibraryTest {
protected:
    void SetUp() override {
        install("Programmer.dll");
        install("Scientific.dll");
        ASSERT_EQ(load(), 2) << log.str();  // Programmer is Library 1
    }
    static std::string libError(unsigned code) { return "error " + std::to_string(0x0100 | code); }
    // Returns the real part of the first element. On an error it gives -1, which no unsigned
    // result can equal, so the comparison fails too.
    double value(const std::string& line) {
        Evaluated r = evaluateLine(line);
        EXPECT_EQ(r.error, 0) << line;
        return r.error ? -1 : r.m().re[0];
    }
};

TEST_F(ProgrammerTest, BitwiseOperationsOnUnsigned32BitValues) {
    struct B {
        const char* line;
        double expected;
    };
    // 12 is 1100 and 10 is 1010 in binary, hence 1000 = 8, 1110 = 14 and 0110 = 6. Shifts by 32 or
    // more must give 0, where the C++ operator would be undefined, and fractions are cut off
    // before the operation.
    for (B b : std::initializer_list<B>{{"and(12,10)", 8},
                                         {"or(12,10)", 14},
                                         {"xor(12,10)", 6},
                                         {"not(0)", 4294967295.0},
                                         {"not(0xFFFFFFFF)", 0},
                                         {"not(0x0F0F0F0F)", double(0xF0F0F0F0u)},
                                         {"shl(1,31)", 2147483648.0},
                                         {"shl(0xFFFFFFFF,4)", double(0xFFFFFFF0u)},
                                         {"shl(1,32)", 0},
                                         {"shr(0x80000000,31)", 1},
                                         {"shr(255,100)", 0},
                                         {"and(0xDEADBEEF,0xFFFF)", double(0xBEEF)},
                                         {"and(12.9,10.2)", 8},
                                         {"or(0,0)", 0}})
        EXPECT_EQ(value(b.line), b.expected) << b.line;
}

TEST_F(ProgrammerTest, ElementByElementOnMatrices) {
    // A single number is paired with every element of the other operand; two matrices must agree
    // in shape.
    expectAll({
        {"and({12,7},10)", "{8,2}"},
        {"shl(1,{0,1,2,3})", "{1,2,4,8}"},
        {"xor({1,2|3,4},{1,1|1,1})", "{0,3|2,5}"},
        {"or({1,2},{1,2,3})", libError(51)},
    });
}

TEST_F(ProgrammerTest, BinaryAndOctalDigitsAsText) {
    // 511 is 7*64 + 7*8 + 7, hence 777. Leading zeros are dropped, but 0 keeps one digit.
    expectAll({
        {"bin(10)", "1010"},
        {"bin(0)", "0"},
        {"bin(0xFFFFFFFF)", "11111111111111111111111111111111"},
        {"oct(8)", "10"},
        {"oct(511)", "777"},
        {"bin(5.9)", "101"},
        {"bin({1,2})", libError(104)},
    });
}

TEST_F(ProgrammerTest, ValuesOutsideUnsigned32BitsAreRefused) {
    // 4294967296 is 2^32, one past the largest value allowed. The "error 6" of and(1) lacks the
    // Library's 0x0100: the program itself reports the missing argument.
    expectAll({
        {"and(-1,1)", libError(101)},
        {"not(4294967296)", libError(101)},
        {"or(1,2^40)", libError(101)},
        {"xor(i,1)", libError(103)},
        {"shl(1,-1)", libError(102)},
        {"not(\"a\")", libError(100)},
        {"and(1)", "error 6"},
    });
    Evaluated r = evaluateLine("not(-5)");
    EXPECT_EQ(toUtf8(errorMessage(host, r.error)), "Not an unsigned 32-bit value");
}

TEST_F(ProgrammerTest, CodesAndHelpTexts) {
    for (const char* name : {"and", "or", "xor", "not", "shl", "shr", "bin", "oct"}) {
        TokenCode code = codeOf(name);
        EXPECT_EQ(tc::libraryNumber(code), 1u) << name;
        EXPECT_EQ(tc::tokenClass(code), 5u) << name;
        // not, bin and oct take one operand, the other five take two.
        EXPECT_EQ(tc::argCount(code), std::string(name) == "not" || std::string(name) == "bin" ||
                                              std::string(name) == "oct"
                                          ? 1u
                                          : 2u)
            << name;
        EXPECT_TRUE(libraries.string(1, SUMORA_HELP_STRING(code & 0xFFFFu)).has_value()) << name;
    }
    // Scientific, loaded second, answers for the names Programmer leaves.
    EXPECT_EQ(tc::libraryNumber(codeOf("sin")), 2u);
    // 4 is 0100 and 12 is 1100, so their common bit gives 4.
    EXPECT_EQ(run("and(sqrt(16),12)"), "4");
}

}  // namespace
}  // namespace libtest

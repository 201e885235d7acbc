// The Data Library: statistics of data vectors as text in and text out, the
// plotting functions' values outside the graph, errors with their messages,
// Scientific's min and max of a vector, codes, help texts, keys and legend.
#include <iterator>
#include <map>
#include <set>

#include "FakeEditControl.h"
#include "LibraryFixture.h"

namespace libtest {
namespace {

// Checks the Data Library by evaluating calculator lines and comparing the text or error code that
// comes back. SetUp copies the Library files into a temporary root and loads them; Data must come
// out first, because its place gives it number 1, on which the expected error and token codes are
// built. Some tests run tables of lines through expectAll, while others ask the loaded set
// directly for names, help strings, key presses and the legend picture. A second fixture loads
// four Libraries together to look for clashes between their names.
class DataTest : public LibraryTest {
protected:
    void SetUp() override {
        install("Data.dll");
        install("Scientific.dll");
        install("Linear.dll");
        ASSERT_EQ(load(), 3) << log.str();
        ASSERT_EQ(names().front(), "Data");
    }
    // The Library's number goes above the low byte and its own code into it: 101 gives 256+101,
    // which run() shows as "error 357".
    static std::string dataError(unsigned code) { return "error " + std::to_string(0x0100 | code); }
    // Scientific holds number 3 among the three Libraries loaded here, so its code 108 becomes
    // 768+108, "error 876".
    static std::string scientificError(unsigned code) { return "error " + std::to_string(0x0300 | code); }
};

TEST_F(DataTest, StatisticsOfRowsAndColumns) {
    // var divides by n-1: {0,2,4} has mean 2 and squared deviations 4+0+4 = 8, and 8/2 = 4, so std
    // is 2. linfit answers the slope before the constant: for {1,2,3,4} and {2,1,4,3} the slope is
    // 3/5 = 0.6 and the constant 2.5-0.6*2.5 = 1.
    expectAll({
        {"sum({1,2,3,4})", "10"},
        {"sum({1|2|3})", "6"},
        {"sum(5)", "5"},
        {"sum({1+i,2})", "3+1i"},
        {"mean({1,2,3,4})", "2.5"},
        {"mean({2i,4})", "2+1i"},
        {"median({3,1,2})", "2"},
        {"median({4,1,3,2})", "2.5"},
        {"median({7})", "7"},
        {"var({0,2,4})", "4"},
        {"std({0,2,4})", "2"},
        {"std({1,1,1})", "0"},
        {"var({1E9+1,1E9+2,1E9+3})", "1"},  // deviations, not squares of large values
        {"sort({3,-1,2})", "{-1,2,3}"},
        {"sort({3|1|2})", "{1|2|3}"},
        {"sort(4)", "4"},
        {"cumsum({1,2,3})", "{1,3,6}"},
        {"cumsum({1|i})", "{1|1+1i}"},
        {"linfit({0,1,2},{1,3,5})", "{2,1}"},
        {"linfit({1,2,3,4},{2,1,4,3})", "{0.6,1}"},
        {"polyval(linfit({0,1},{1,3}),10)", "21"},  // the row is the line's coefficients
    });
}

TEST_F(DataTest, ErrorsHaveTheirCodesAndMessages) {
    struct E {
        const char* line;
        unsigned code;
        const char* message;
    };
    // A single number after one vector is read as the marker, so scatter({1,i},5) fails with 107,
    // but a vector in second place makes the first one x, which must be real, hence 104 for
    // {1,i},{2,3}. The sum of 1E308 twice passes the largest double, about 1.8E308.
    for (E e : std::initializer_list<E>{
             {"sum(\"abc\")", 100, "Needs a numeric value"},
             {"mean({1,2|3,4})", 101, "Needs a row or column of values"},
             {"linfit({1,2},{1,2,3})", 102, "x and y differ in length"},
             {"scatter({1,2},{1,2,3})", 102, "x and y differ in length"},
             {"lines({1,2},{1,2},{1})", 102, "x and y differ in length"},
             {"median({1,i})", 104, "Needs real values"},
             {"sort({2,i})", 104, "Needs real values"},
             {"scatter({1,2},{i,2})", 104, "Needs real values"},
             {"scatter({1,i},{2,3},2)", 104, "Needs real values"},
             {"scatter({1,i},5)", 107, "Marker is 1, 2, 3 or 4"},
             {"var(5)", 105, "Needs at least 2 values"},
             {"linfit(1,2)", 105, "Needs at least 2 values"},
             {"linfit({3,3},{1,2})", 106, "Needs x values that differ"},
             {"scatter({1},{2},5)", 107, "Marker is 1, 2, 3 or 4"},
             {"scatter({1},{2},1.5)", 107, "Marker is 1, 2, 3 or 4"},
             {"label(1,2,3)", 108, "Needs a text in quotes"},
             {"scatter()", 109, "Wrong number of arguments"},
             {"scatter(1,2,3,4)", 109, "Wrong number of arguments"},
             {"rescale(1)", 109, "Wrong number of arguments"},
             {"sum({1E308,1E308})", 110, "Result too large"},
             {"note({1,2},3,\"a\")", 111, "Needs a single number"},
         }) {
        Evaluated r = evaluateLine(e.line);
        EXPECT_EQ(r.error, 0x0100 | e.code) << e.line;
        EXPECT_EQ(toUtf8(errorMessage(host, r.error)), e.message) << e.line;
    }
}

// Each point becomes a row x,y. A lone complex vector supplies x from its real and y from its
// imaginary parts, so 1+2i gives the row 1,2. With several y vectors, lines answers the points of
// the first one.
TEST_F(DataTest, OutsideTheGraphThePlotsGiveTheirData) {
    expectAll({
        {"scatter({1,2,3},{1,4,9})", "{1,1|2,4|3,9}"},
        {"scatter({1,2},{5,6},3)", "{1,5|2,6}"},
        {"scatter({1+2i,3})", "{1,2|3,0}"},
        {"scatter({1+2i,3},2)", "{1,2|3,0}"},  // complex: the points with their marker
        {"lines({0|1},{2|3})", "{0,2|1,3}"},
        {"lines({0,1,2},{0,1,0},{1,0,1})", "{0,0|1,1|2,0}"},
        {"label(1,2,\"peak\")", "peak"},
        {"note(10,20,\"hello\")", "hello"},
        {"rescale()", "1"},
        {"2*sum(scatter({1,2},{3,4}))", dataError(101)},  // a 2x2 answer is no vector
    });
}

// One argument is searched whole, rows and columns alike, while two are compared element by
// element: max({1,5},{4,2}) is {4,5}.
TEST_F(DataTest, ScientificMinAndMaxTakeOneVector) {
    expectAll({
        {"min({3,-1,2})", "-1"},
        {"max({3|-1|2})", "3"},
        {"min(5)", "5"},
        {"max({1,2|7,4})", "7"},
        {"min(3,-2)", "-2"},
        {"max({1,5},{4,2})", "{4,5}"},
        {"min({1,i})", scientificError(108)},
        {"min(\"ab\")", scientificError(100)},
        {"min(1,2,3)", scientificError(6)},
    });
    // 0x0306 is code 6 under Library number 3, the same error that min(1,2,3) gives above.
    EXPECT_EQ(toUtf8(errorMessage(host, 0x0306)), "Wrong # of parameters");
}

// The order counts: the list is compared element by element with the names the Library claims. A
// new function needs its name here at the matching place.
const char* const DataNames[] = {"scatter", "lines", "label", "note", "rescale", "linfit", "sum",
                                  "mean", "median", "std", "var", "sort", "cumsum"};

class DataAmongOthersTest : public LibraryTest {
protected:
    void SetUp() override {
        for (const char* file : {"Data.dll", "Linear.dll", "Programmer.dll", "Scientific.dll"}) install(file);
        ASSERT_EQ(load(), 4) << log.str();
        ASSERT_EQ(names().front(), "Data");  // asked first: it must not hide another's names
    }
};

TEST_F(DataAmongOthersTest, NoBundledLibraryClaimsAnothersName) {
    for (int i = 0; i < libraries.count(); ++i)
        for (const std::u16string& name : libraries.claimedNames(i)) {
            // The upper half of a token code is the Library's number counted from 1, so index i
            // must answer i+1. A smaller number would mean that an earlier Library took the name.
            EXPECT_EQ(host.libraryName(name.c_str()) >> 16, unsigned(i + 1)) << toUtf8(name);
            for (int j = 0; j < libraries.count(); ++j) {
                if (j == i) continue;
                // Asking the other Libraries directly finds a double claim even where the host's
                // lookup already gives the right owner.
                EXPECT_EQ(libraries.library(j)->getStrOperator(reinterpret_cast<const uint16_t*>(name.c_str())), 0)
                    << toUtf8(name) << " is claimed twice";
            }
        }
    std::vector<std::string> claimed;
    for (const std::u16string& name : libraries.claimedNames(0)) claimed.push_back(toUtf8(name));
    EXPECT_EQ(claimed, std::vector<std::string>(std::begin(DataNames), std::end(DataNames)));
    // mean({0,1}) is 0.5 and max({1,2}) is 2, so functions of two Libraries meet in one line.
    EXPECT_EQ(run("mean({sin(0),cos(0)})+max({1,2})"), "2.5");  // the Libraries work together
}

TEST_F(DataTest, EveryNameHasAHelpTextNamingIt) {
    for (const char* name : DataNames) {
        const TokenCode code = codeOf(name);
        ASSERT_EQ(code >> 16, 1u) << name;
        EXPECT_EQ(tc::tokenClass(code), 5u) << name;
        const auto help = libraries.string(1, SUMORA_HELP_STRING(code & 0xFFFF));
        ASSERT_TRUE(help.has_value()) << name;
        // rfind with start position 0 can match at the beginning alone, so the help text has to
        // open with the name and its bracket, such as "sum(".
        EXPECT_EQ(toUtf8(*help).rfind(std::string(name) + "(", 0), 0u) << toUtf8(*help);
    }
    // This also covers 103, which no line of the error table produces.
    for (unsigned code = 100; code <= 111; ++code) EXPECT_TRUE(libraries.string(1, code).has_value()) << code;
}

TEST_F(DataTest, EveryFunctionKeyTypesSomethingThatEvaluates) {
    // An operand for each function the keys type, in algebraic entry.
    const std::map<std::string, std::string> calls = {
        {"scatter(", "scatter({1,2},{3,4})"}, {"lines(", "lines({1,2},{3,4})"}, {"label(", "label(1,2,\"a\")"},
        {"note(", "note(1,2,\"a\")"},       {"rescale(", "rescale()"},          {"linfit(", "linfit({1,2},{3,5})"},
        {"min(", "min({1,2})"},               {"max(", "max({1,2})"},
    };
    int functionKeys = 0;
    std::set<std::string> characters;
    for (int level = 2; level <= 4; ++level)
        for (char key : {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '.'}) {
            FakeEditControl aos(u"");
            // The level travels in the upper 16 bits and the key's character in the lower ones. A
            // fresh control for each press keeps the typed text apart from that of the key before.
            libraries.keyboard((uint32_t(level) << 16) | uint32_t(key), aos.control);
            const std::string typed = toUtf8(aos.text);
            if (typed.empty()) continue;
            // Text that ends in an opening bracket counts as a function; anything else is gathered
            // as a plain character, and the set drops repeats.
            if (typed.back() != '(') {
                characters.insert(typed);
                continue;
            }
            ++functionKeys;
            const auto call = calls.find(typed);
            // Functions without an entry in the map take one real vector, so "mean(" is completed
            // to mean({3,1,2}).
            const std::string line = call != calls.end() ? call->second : typed + "{3,1,2})";
            EXPECT_EQ(evaluateLine(line).error, 0) << "level " << level << " key " << key << ": " << line;
        }
    // The 13 names of Data plus Scientific's min and max make 15.
    EXPECT_EQ(functionKeys, 15);
    EXPECT_EQ(characters, (std::set<std::string>{"{", "}", "|", ":"}));
}

TEST_F(DataTest, TheLegendShowsTheThreeLevels) {
    // Starting from white means that any other colour found afterwards was drawn by the legend.
    std::vector<uint32_t> pixels(176 * 111, 0xFFFFFF);
    SumoraPixelBuffer buffer{176, 111, 176, pixels.data()};
    ASSERT_TRUE(libraries.legend(buffer));
    const std::set<uint32_t> colours(pixels.begin(), pixels.end());
    for (uint32_t level : {0x00AC00u, 0x800000u, 0x3366CCu}) EXPECT_TRUE(colours.count(level)) << std::hex << level;
    EXPECT_FALSE(colours.count(0x0000FFu));  // the program's transparent colour
}

}  // namespace
}  // namespace libtest

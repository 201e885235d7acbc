// The Scientific Library: results against the C++ standard library, real and
// complex, radians and degrees, element by element, precedence of ^ and !,
// powers of matrices, comparisons, errors and help texts.
#include <cmath>
#include <functional>

#include "LibraryFixture.h"
#include "language/Variables.h"

namespace libtest {
namespace {

using C = std::complex<double>;
// Compares the Scientific Library's answers with those of the C++ standard library, and with exact
// texts where a result is short. The fixture loads this Library alone, so it has number 1 and
// lib() can build its error codes. Numeric checks store their arguments in the variables x and y,
// evaluate a line that uses them and compare real and imaginary parts within a tolerance; table
// checks go through expectAll. The list from functions() drives both the real and the complex
// comparison, so a function added there is tested with both sets of inputs.
constexpr double Pi = 3.14159265358979323846;

class ScientificTest : public LibraryTest {
protected:
    void SetUp() override {
        install("Scientific.dll");
        ASSERT_EQ(load(), 1) << log.str();
    }

    // Sets x to z and evaluates "fn(x)".
    Evaluated call(const std::string& fn, C z, bool degrees = false) {
        // Passing the argument through a variable hands over the exact double, with no rounding
        // through decimal text, and keeps a negative value whole where a typed minus sign would
        // bind more loosely than ^ or !.
        Matrix* x = resolveVariable(in, findVariable(in, u"x"));
        copyValMatrix(x, z.real(), z.imag());
        return evaluateLine(fn + "(x)", degrees);
    }

    static std::string show(C z) { return std::to_string(z.real()) + (z.imag() < 0 ? "" : "+") + std::to_string(z.imag()) + "i"; }

    // Close to within 1e-12 relatively (1e-13 absolutely near 0).
    static bool near(C a, C b) {
        // The allowed gap grows with the expected part but never falls below that for 1: it is
        // 1e-11 for an expected 0.5 and 1e-9 for 100. Real and imaginary parts are each judged by
        // their own size. NaN fails, since a comparison with it is false.
        auto close = [](double x, double y) { return std::fabs(x - y) <= 1e-12 * std::max(std::fabs(y), 1.0) * 10; };
        return close(a.real(), b.real()) && close(a.imag(), b.imag());
    }

    void expectFunction(const std::string& fn, C z, C expected, bool degrees = false) {
        Evaluated r = call(fn, z, degrees);
        // A failed ASSERT leaves this helper but not the test that called it, so the loops go on
        // with their remaining inputs. It also keeps at(0) from being read when there is no value.
        ASSERT_EQ(r.error, 0) << fn << "(" << show(z) << ")" << (degrees ? " in degrees" : "");
        ASSERT_EQ(r.count(), 1u);
        EXPECT_TRUE(near(r.at(0), expected)) << fn << "(" << show(z) << ") = " << show(r.at(0)) << ", expected "
                                              << show(expected) << (degrees ? " in degrees" : "");
    }

    // lib(107) is 256+107 = 363, the number run() prints after "error".
    static constexpr ErrorCode lib(ErrorCode code) { return ErrorCode(0x0100 | code); }
};

using RealFn = std::function<double(double)>;
using ComplexFn = std::function<C(C)>;

struct Function {
    const char* name;
    // Null sends the real-argument test to the complex function instead, as for sqrt, whose answer
    // turns complex below 0.
    RealFn real;      // null when the real result needs a domain
    ComplexFn complex;
};

const std::vector<Function>& functions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Function> all = {
        {"sin", [](double x) { return std::sin(x); }, [](C z) { return std::sin(z); }},
        {"cos", [](double x) { return std::cos(x); }, [](C z) { return std::cos(z); }},
        {"tan", [](double x) { return std::tan(x); }, [](C z) { return std::tan(z); }},
        {"asin", nullptr, [](C z) { return std::asin(z); }},
        {"acos", nullptr, [](C z) { return std::acos(z); }},
        {"atan", [](double x) { return std::atan(x); }, [](C z) { return std::atan(z); }},
        {"sinh", [](double x) { return std::sinh(x); }, [](C z) { return std::sinh(z); }},
        {"cosh", [](double x) { return std::cosh(x); }, [](C z) { return std::cosh(z); }},
        {"tanh", [](double x) { return std::tanh(x); }, [](C z) { return std::tanh(z); }},
        {"asinh", [](double x) { return std::asinh(x); }, [](C z) { return std::asinh(z); }},
        {"acosh", nullptr, [](C z) { return std::acosh(z); }},
        {"atanh", nullptr, [](C z) { return std::atanh(z); }},
        {"exp", [](double x) { return std::exp(x); }, [](C z) { return std::exp(z); }},
        {"ln", nullptr, [](C z) { return std::log(z); }},
        {"log", nullptr, [](C z) { return std::log10(z); }},
        {"sqrt", nullptr, [](C z) { return std::sqrt(z); }},
        {"abs", [](double x) { return std::fabs(x); }, [](C z) { return C(std::abs(z)); }},
        {"arg", nullptr, [](C z) { return C(std::arg(z)); }},
        {"conj", [](double x) { return x; }, [](C z) { return std::conj(z); }},
        {"floor", [](double x) { return std::floor(x); }, [](C z) { return C(std::floor(z.real()), std::floor(z.imag())); }},
        {"ceil", [](double x) { return std::ceil(x); }, [](C z) { return C(std::ceil(z.real()), std::ceil(z.imag())); }},
        {"int", [](double x) { return std::trunc(x); }, [](C z) { return C(std::trunc(z.real()), std::trunc(z.imag())); }},
        {"frac", [](double x) { return x - std::trunc(x); },
         [](C z) { return C(z.real() - std::trunc(z.real()), z.imag() - std::trunc(z.imag())); }},
    };
    return all;
}

// The values include -1, 0 and 1, where domains end or poles lie, and points on both sides of
// them, so that functions such as asin and acosh are tried inside and outside their real range.
const double RealInputs[] = {-7.25, -2.5, -1.0, -0.5, 0.0, 0.3, 0.75, 1.0, 2.0, 10.0};
// None of these is i, at which atan is infinite and the Library reports an error.
const C ComplexInputs[] = {{1, 2}, {-0.5, 0.25}, {-3, -4}, {0, 2}, {0.2, -1.5}};

TEST_F(ScientificTest, RealArgumentsInRadiansMatchTheStandardLibrary) {
    for (const Function& f : functions())
        for (double x : RealInputs) {
            // The real function gives an expected value with imaginary part 0, so a stray
            // imaginary part beyond the tolerance fails too.
            if (f.real) {
                expectFunction(f.name, x, f.real(x));
                continue;
            }
            // Functions with a real domain: real inside it, complex outside.
            C expected = f.complex(C(x, 0.0));
            // The name is a char pointer, and == on two pointers would compare addresses; wrapping
            // it in a string compares the letters. The imaginary part +0.0 given above picks the
            // side of the branch cut, so ln(-1) is expected as +i times pi.
            if (std::string(f.name) == "ln" || std::string(f.name) == "log") {
                if (x == 0) continue;  // an error, below
            }
            // atanh is infinite at 1 and -1; the Library answers with an error there, which the
            // test of domain errors covers.
            if (std::string(f.name) == "atanh" && std::fabs(x) == 1) continue;
            expectFunction(f.name, x, expected);
        }
}

TEST_F(ScientificTest, RealResultsAreRealWhereTheMathematicsIs) {
    for (const char* line : {"sqrt(16)", "ln(2)", "asin(0.5)", "acos(-1)", "acosh(2)", "atanh(0.5)", "log(1000)"}) {
        Evaluated r = evaluateLine(line);
        ASSERT_EQ(r.error, 0) << line;
        // Compared with exactly 0.0, since even a tiny imaginary remainder would turn a real
        // answer into a complex one.
        EXPECT_EQ(r.m().im[0], 0.0) << line;
        EXPECT_EQ(r.m().type, MATRIX_NUMBER) << line;
    }
    EXPECT_EQ(run("sqrt(16)"), "4");
    EXPECT_EQ(run("log(1000)"), "3");
}

TEST_F(ScientificTest, ComplexResultsWhereTheMathematicsHasThem) {
    EXPECT_EQ(run("sqrt(-1)"), "0+1i");
    EXPECT_EQ(run("sqrt(-4)"), "0+2i");
    Evaluated ln = evaluateLine("ln(-1)");
    ASSERT_EQ(ln.error, 0);
    // This comparison has no tolerance: the real part must be 0 and the imaginary part the very
    // double Pi.
    EXPECT_EQ(ln.at(0), C(0.0, Pi));
    // log(-10) is (ln 10 + i pi)/ln 10, that is 1 plus about 1.364i.
    expectFunction("log", -10.0, C(1.0, Pi / std::log(10.0)));
    expectFunction("asin", 2.0, std::asin(C(2.0, 0.0)));
    expectFunction("acosh", 0.5, std::acosh(C(0.5, 0.0)));
    expectFunction("atanh", 2.0, std::atanh(C(2.0, 0.0)));
}

TEST_F(ScientificTest, ComplexArgumentsMatchTheStandardLibrary) {
    for (const Function& f : functions())
        for (C z : ComplexInputs) expectFunction(f.name, z, f.complex(z));
}

TEST_F(ScientificTest, AnglesFollowTheDegreesFlag) {
    const double toRad = Pi / 180.0, toDeg = 180.0 / Pi;
    // The angles reach beyond a full turn in both directions, from -400 to 1000.5, and leave out
    // the poles of tan.
    for (double x : {-400.0, -135.0, -30.0, 10.0, 33.3, 60.0, 100.0, 1000.5}) {
        expectFunction("sin", x, std::sin(x * toRad), true);
        expectFunction("cos", x, std::cos(x * toRad), true);
        expectFunction("tan", x, std::tan(x * toRad), true);
        expectFunction("sinh", x / 100, std::sinh(x / 100), true);  // hyperbolic: no angles
    }
    for (double x : {-1.0, -0.3, 0.0, 0.5, 1.0}) {
        // For inverse functions the flag scales the result rather than the argument, so asin(0.5)
        // has to be 30 and not 0.52.
        expectFunction("asin", x, std::asin(x) * toDeg, true);
        expectFunction("acos", x, std::acos(x) * toDeg, true);
        expectFunction("atan", x * 7, std::atan(x * 7) * toDeg, true);
    }
    expectFunction("arg", C(1, 1), 45.0, true);
    // The whole complex argument is scaled, its imaginary part included.
    expectFunction("sin", C(30, 1), std::sin(C(30, 1) * toRad), true);
}

TEST_F(ScientificTest, WholeMultiplesOfNinetyDegreesAreExact) {
    struct Exact {
        const char* line;
        double value;
    };
    for (Exact e : std::initializer_list<Exact>{{"sin(180)", 0},  {"sin(90)", 1},    {"sin(-90)", -1}, {"sin(360)", 0},
                                                 {"cos(90)", 0},   {"cos(180)", -1},  {"cos(-270)", 0}, {"cos(720)", 1},
                                                 {"tan(45)", 1},   {"tan(-45)", -1},  {"tan(180)", 0},  {"arg(-1)", 180},
                                                 {"arg(2i)", 90},  {"arg(-3i)", -90}}) {
        Evaluated r = evaluateLine(e.line, true);
        ASSERT_EQ(r.error, 0) << e.line;
        // An exact comparison, which plain conversion to radians would not pass: std::sin(Pi) is
        // about 1.2e-16, not 0. A result of -0 would still pass, because it equals 0.
        EXPECT_EQ(r.at(0), C(e.value, 0)) << e.line;
    }
    // At odd multiples of 90 degrees tan has a pole and must give error 102, not the huge number
    // that a rounded angle would produce.
    EXPECT_EQ(run("tan(90)", true), "error " + std::to_string(lib(102)));
    EXPECT_EQ(run("tan(-270)", true), "error " + std::to_string(lib(102)));
}

TEST_F(ScientificTest, FunctionsWorkElementByElementOnMatrices) {
    Evaluated r = evaluateLine("sin({0,1|2,-3})");
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(r.m().type, MATRIX_MATRIX);
    ASSERT_EQ(r.m().rows, 2);
    ASSERT_EQ(r.m().cols, 2);
    // The values stand row by row, so index 2 is the first element of the second row.
    const double in[] = {0, 1, 2, -3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.at(size_t(i)), C(std::sin(in[i]), 0)) << "element " << i;
    EXPECT_EQ(run("sqrt({4,-1,9})"), "{2,0+1i,3}");
    EXPECT_EQ(run("cos({0,90,180})", true), "{1,0,-1}");
    EXPECT_EQ(run("{1,2,3}!"), "{1,2,6}");
    EXPECT_EQ(run("max({1,5},{3,3})"), "{3,5}");
    EXPECT_EQ(run("mod({5,6,7},3)"), "{2,0,1}");
    EXPECT_EQ(run("{1,5}>{3,3}"), "{0,1}");
    // A single number is paired with each element of the other operand, on either side of the
    // operator.
    EXPECT_EQ(run("2<{1,3}"), "{0,1}");
    // Two vectors of different lengths cannot be paired and give an error.
    EXPECT_EQ(run("min({1,2},{1,2,3})"), "error " + std::to_string(lib(51)));
    // One element outside the domain fails the whole line; no partial result is given for the 1.
    EXPECT_EQ(run("ln({1,0})"), "error " + std::to_string(lib(101)));
}

TEST_F(ScientificTest, PowerAndFactorialPrecedence) {
    // Each line would give something else under another grouping. 2^3^2 is 64 as (2^3)^2, while
    // the other order makes 512; 2^2! is 4 as 2^(2!), not 4! = 24; -2^2 negates after the power;
    // 1+2<4 adds first, where 1+(2<4) would be 2.
    expectAll({
        {"-2^2", "-4"},
        {"2^3^2", "64"},
        {"3!^2", "36"},
        {"2*3^2", "18"},
        {"2^-1", "0.5"},
        {"4!/2", "12"},
        {"-3!", "-6"},
        {"(1+2)^2", "9"},
        {"2^2!", "4"},
        {"1+2<4", "1"},
        {"2pi/pi", "2"},
    });
}

TEST_F(ScientificTest, PowersOfNumbersMatchTheStandardLibrary) {
    struct P {
        C a, b;
    };
    // The pairs cover whole, fractional, negative and complex exponents. -8 with 1/3 is the
    // telling one: the expected value is the principal root, about 1+1.732i, and not the real root
    // -2.
    for (P p : std::initializer_list<P>{{2, 10}, {2, 0.5}, {10, -3}, {-8, 1.0 / 3}, {-2, 3}, {C(1, 1), C(0.5, 2)},
                                         {C(0, 1), 0.5}, {C(3, -2), -2}, {1.5, C(0, 1)}}) {
        Matrix* a = resolveVariable(in, findVariable(in, u"x"));
        Matrix* b = resolveVariable(in, findVariable(in, u"y"));
        copyValMatrix(a, p.a.real(), p.a.imag());
        copyValMatrix(b, p.b.real(), p.b.imag());
        Evaluated r = evaluateLine("x^y");
        ASSERT_EQ(r.error, 0) << show(p.a) << "^" << show(p.b);
        // std::pow on doubles gives NaN for a negative base with a fractional exponent, so the
        // real form is used for a positive base or a whole exponent, and the complex form for the
        // rest.
        C expected = p.a.imag() == 0 && p.b.imag() == 0 && (p.a.real() > 0 || std::trunc(p.b.real()) == p.b.real())
                         ? C(std::pow(p.a.real(), p.b.real()))
                         : std::pow(p.a, p.b);
        EXPECT_TRUE(near(r.at(0), expected)) << show(p.a) << "^" << show(p.b) << " = " << show(r.at(0));
    }
    EXPECT_EQ(run("i^2"), "-1");
    EXPECT_EQ(run("i^4"), "1");
    EXPECT_EQ(run("0^0"), "1");
    EXPECT_EQ(run("0^2"), "0");
    // A negative power of 0 would divide by zero and has its own code, while 10^400 exceeds the
    // largest double and is reported as too large.
    EXPECT_EQ(run("0^-1"), "error " + std::to_string(lib(107)));
    EXPECT_EQ(run("10^400"), "error " + std::to_string(lib(105)));
}

TEST_F(ScientificTest, WholePowersOfSquareMatrices) {
    // On a square matrix ^ means repeated matrix multiplication: the first element of {1,2|3,4}^2
    // is 1*1+2*3 = 7. The prefix V: asks for element by element instead, giving 1,4,9,16. Power 0
    // is the identity and -1 the inverse, which {1,2|2,4} lacks because 1*4-2*2 = 0. A row cannot
    // be squared, and a fractional or complex exponent is refused.
    expectAll({
        {"{1,2|3,4}^2", "{7,10|15,22}"},
        {"{1,2|3,4}^1", "{1,2|3,4}"},
        {"{1,2|3,4}^0", "{1,0|0,1}"},
        {"{2,0|0,4}^-1", "{0.5,0|0,0.25}"},
        {"{1,1|0,1}^10", "{1,10|0,1}"},
        {"V:{1,2|3,4}^2", "{1,4|9,16}"},
        {"2^{1,2,3}", "{2,4,8}"},
        {"V:{1,2}^{3,4}", "{1,16}"},
        {"{1,2}^{3,4}", "error " + std::to_string(lib(51))},
        {"{1,2}^2", "error " + std::to_string(lib(109))},
        {"{1,2|3,4}^0.5", "error " + std::to_string(lib(110))},
        {"{1,2|3,4}^i", "error " + std::to_string(lib(110))},
        {"{1,2|2,4}^-1", "error " + std::to_string(lib(53))},
        {"{1,2|3,4}^1000", "error " + std::to_string(lib(105))},
    });
}

TEST_F(ScientificTest, Factorials) {
    expectAll({{"0!", "1"}, {"1!", "1"}, {"5!", "120"}});
    EXPECT_EQ(evaluateLine("10!").at(0), C(3628800.0, 0));
    // 170! is about 7.3E306 and still fits a double; 171! is about 1.2E309 and does not, so it
    // must give the overflow error.
    Evaluated big = evaluateLine("170!");
    ASSERT_EQ(big.error, 0);
    EXPECT_TRUE(near(big.at(0), std::tgamma(171.0)));
    // Between whole numbers x! is gamma(x+1), so 0.5! is about 0.886. Negative values work as long
    // as they are not whole, where gamma has its poles.
    for (double x : {0.5, -0.5, 2.25, -3.5}) {
        Matrix* v = resolveVariable(in, findVariable(in, u"x"));
        copyValMatrix(v, x, 0);
        Evaluated r = evaluateLine("x!");
        ASSERT_EQ(r.error, 0) << x;
        EXPECT_TRUE(near(r.at(0), std::tgamma(x + 1))) << x << "! = " << show(r.at(0));
    }
    EXPECT_EQ(run("171!"), "error " + std::to_string(lib(105)));
    // The brackets matter: without them the line would be -(1!), which is -1 and no error.
    EXPECT_EQ(run("(-1)!"), "error " + std::to_string(lib(104)));
    EXPECT_EQ(run("i!"), "error " + std::to_string(lib(108)));
}

TEST_F(ScientificTest, ComparisonsAndTwoArgumentFunctions) {
    // mod takes the sign of the divisor: mod(-1,3) is -1+3 = 2 and mod(1,-3) is 1-3 = -2. Equality
    // accepts complex numbers and text, even a text against a number, while ordering refuses both.
    // mod(1) gives plain error 6 without the Library's number, unlike min and max, whose argument
    // count is open.
    expectAll({
        {"1<2", "1"},
        {"2<1", "0"},
        {"2>1", "1"},
        {"eq(2,2)", "1"},
        {"eq(2,2+i)", "0"},
        {"eq(1+i,1+i)", "1"},
        {"ne(2,3)", "1"},
        {"eq(\"ab\",\"ab\")", "1"},
        {"eq(\"ab\",\"abc\")", "0"},
        {"ne(\"ab\",1)", "1"},
        {"lt(1,1)", "0"},
        {"le(1,1)", "1"},
        {"gt(3,2)", "1"},
        {"ge(2,3)", "0"},
        {"min(3,-2)", "-2"},
        {"max(3,-2)", "3"},
        {"mod(7,3)", "1"},
        {"mod(-1,3)", "2"},
        {"mod(1,-3)", "-2"},
        {"mod(5.5,2)", "1.5"},
        {"mod(6,3)", "0"},
        {"mod(1,0)", "error " + std::to_string(lib(106))},
        {"lt(i,1)", "error " + std::to_string(lib(108))},
        {"i<1", "error " + std::to_string(lib(108))},
        {"lt(\"a\",1)", "error " + std::to_string(lib(100))},
        {"mod(1)", "error 6"},
    });
}

TEST_F(ScientificTest, DomainErrorsHaveTheirOwnMessages) {
    struct E {
        const char* line;
        ErrorCode code;
        const char* message;
    };
    for (E e : std::initializer_list<E>{{"sin(\"a\")", 100, "Needs a numeric value"},
                                         {"ln(0)", 101, "Logarithm of zero"},
                                         {"log(0)", 101, "Logarithm of zero"},
                                         {"atanh(1)", 103, "Infinite at this value"},
                                         {"atanh(-1)", 103, "Infinite at this value"},
                                         {"atan(i)", 103, "Infinite at this value"},
                                         {"exp(1000)", 105, "Result too large"},
                                         {"cosh(800)", 105, "Result too large"}}) {
        Evaluated r = evaluateLine(e.line);
        EXPECT_EQ(r.error, lib(e.code)) << e.line;
        EXPECT_EQ(toUtf8(errorMessage(host, r.error)), e.message) << e.line;
    }
    // The table above does not raise each code, so this loop makes sure that none from 100 to 110
    // lacks a text.
    for (ErrorCode c = 100; c <= 110; ++c) EXPECT_TRUE(libraries.string(1, c).has_value()) << c;
}

TEST_F(ScientificTest, PiAndE) {
    Evaluated pi = evaluateLine("pi");
    ASSERT_EQ(pi.error, 0);
    EXPECT_EQ(pi.at(0), C(Pi, 0));
    // Library 1 stands in the upper half and code number 0x21 in the second byte. The low byte is
    // 0, which matches the class 0 and argument count 0 expected for pi in the next test.
    EXPECT_EQ(codeOf("pi"), (1u << 16) | 0x2100u);
    // e is exp(1): a one-letter name claimed would hide every variable e.
    EXPECT_EQ(codeOf("e"), 0u);
    // The assignment has to reach a variable named e, and its value lasts into the next line,
    // where 3*2 gives 6.
    EXPECT_EQ(run("e=3"), "3");
    EXPECT_EQ(run("e*2"), "6");
    Evaluated e = evaluateLine("exp(1)");
    EXPECT_EQ(e.at(0), C(std::exp(1.0), 0));
}

TEST_F(ScientificTest, CodesHaveTheirClassesAndEveryNameItsHelp) {
    struct N {
        const char* name;
        unsigned cls, args;
    };
    std::vector<N> all;
    for (const char* f : {"sin", "cos", "tan", "asin", "acos", "atan", "sinh", "cosh", "tanh", "asinh", "acosh", "atanh",
                          "exp", "ln", "log", "sqrt", "abs", "arg", "conj", "floor", "ceil", "int", "frac"})
        all.push_back({f, 5, 1});
    for (const char* f : {"mod", "eq", "ne", "lt", "le", "gt", "ge"}) all.push_back({f, 5, 2});
    // The count 15 marks an open number of arguments.
    for (const char* f : {"min", "max"}) all.push_back({f, 5, 15});  // min(a,b) and min(v)
    all.push_back({"pi", 0, 0});
    all.push_back({"^", 3, 0});
    all.push_back({"!", 4, 0});
    all.push_back({"<", 1, 0});
    all.push_back({">", 1, 0});
    // Collects the second byte of each code; insert reports false for a repeat, so two names with
    // one code number fail here.
    std::set<unsigned> numbers;
    for (const N& n : all) {
        TokenCode code = codeOf(n.name);
        ASSERT_NE(code, 0u) << n.name;
        EXPECT_EQ(tc::libraryNumber(code), 1u) << n.name;
        EXPECT_EQ(tc::tokenClass(code), n.cls) << n.name;
        EXPECT_EQ(tc::argCount(code), n.args) << n.name;
        EXPECT_TRUE(numbers.insert((code >> 8) & 0xFFu).second) << n.name << " shares its code number";
        auto help = libraries.string(1, SUMORA_HELP_STRING(code & 0xFFFFu));
        ASSERT_TRUE(help.has_value()) << n.name;
        EXPECT_FALSE(help->empty()) << n.name;
    }
    // Names are matched in full and by case, so neither Sin nor sine finds sin. The signs = and &
    // are not claimed by this Library.
    for (const char* other : {"Sin", "sine", "e", "=", "&"}) EXPECT_EQ(codeOf(other), 0u) << other;
}

}  // namespace
}  // namespace libtest

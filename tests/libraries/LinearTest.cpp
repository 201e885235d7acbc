// The Linear Library: residuals of its decompositions and solvers on random
// complex matrices of 50 x 50 and 200 x 200 (to 1e-10 relative), small cases
// with known answers, the examples a new user tries (through sumora-cli),
// errors with their messages, help texts, keys, and the one numeric thread.
#include <dirent.h>

#include <cstdio>
#include <functional>

#include "DenseCheck.h"
#include "FakeEditControl.h"
#include "LibraryFixture.h"
#include "language/Variables.h"

namespace libtest {
namespace {

// Bound for residuals that are already divided by the norms of their operands, so one number
// serves 50 x 50 and 200 x 200 matrices and the polynomial test alike.
constexpr double Tolerance = 1e-10;

// Loads Linear.dll alone, which makes it Library 1. libError and the calls of libraries.string(1,
// ...) below depend on that number.
class LinearTest : public LibraryTest {
protected:
    void SetUp() override {
        install("Linear.dll");
        ASSERT_EQ(load(), 1) << log.str();
    }

    // Overwrites the variable when it exists and adds it otherwise, so a test can set the same
    // name again for the next size. The local copy gives addVariable a writable buffer, and the
    // index is resolved after the adding.
    void set(const char16_t* name, const Plain& value) {
        std::u16string n(name);
        int index = findVariable(in, n.c_str());
        if (index == var::NotFound) index = addVariable(in, n.data(), nullptr);
        toRecord(value, *resolveVariable(in, index));
    }

    // A failing line is recorded with EXPECT, since ASSERT needs a function returning void. The
    // caller then goes on with an empty Plain, so later failures in the same test can be
    // consequences of the first.
    Plain value(const std::string& line) {
        Evaluated r = evaluateLine(line);
        EXPECT_EQ(r.error, 0) << line;
        return r.error ? Plain() : fromRecord(r.m());
    }

    // The Library's number stands in the bits above its own code: 0x0100 | 101 is 256 + 101, so
    // code 101 reads "error 357".
    static std::string libError(unsigned code) { return "error " + std::to_string(0x0100 | code); }
};

// The relative residual of one function on the n x n operand A (set in the
// variable A), and a Hermitian positive definite H.
struct Residual {
    // Printed when the check fails, together with n.
    const char* what;
    // Returns a value to compare with Tolerance. A broken exact condition, such as an order or a
    // zero that must hold, is returned as 1.0, which is far above the bound.
    std::function<double(LinearTest&, const Plain& a, const Plain& h)> check;
};

// Opens the protected set and value to the lambdas of residuals(), which are not members of the
// fixture. The lambdas cast their LinearTest& down to this class, so the table may be run from
// tests of this fixture alone.
class LinearResiduals : public LinearTest {
public:
    Plain valueOf(const std::string& line) { return value(line); }
    void setVariable(const char16_t* name, const Plain& v) { set(name, v); }
};

const std::vector<Residual>& residuals() {
    using T = LinearResiduals;
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<Residual> all = {
        {"A*V - V*diag(eig)",
         [](LinearTest& t, const Plain& a, const Plain&) {
             auto& r = static_cast<T&>(t);
             // Vectors and values come from two separate calls. The residual is small only if
             // column i of V belongs to entry i of the eigenvalues, so this also checks that both
             // functions use the same order.
             const Plain v = r.valueOf("eigv(A)"), l = r.valueOf("eig(A)");
             return frobenius(a * v - v * diagonal(l)) / (frobenius(a) * frobenius(v));
         }},
        {"H*V - V*diag(eigh), ascending real values",
         [](LinearTest& t, const Plain&, const Plain& h) {
             auto& r = static_cast<T&>(t);
             // The vectors come from eigv, the values from eigh. For a Hermitian operand eigv must
             // therefore put its columns in the ascending order eigh uses, or the product below
             // does not vanish.
             const Plain v = r.valueOf("eigv(H)"), l = r.valueOf("eigh(H)");
             for (size_t i = 0; i < l.a.size(); ++i) {
                 // Compared exactly: even a rounding-sized imaginary part counts as a failure.
                 if (l.a[i].imag() != 0.0) return 1.0;
                 if (i > 0 && l.a[i].real() < l.a[i - 1].real()) return 1.0;
             }
             return frobenius(h * v - v * diagonal(l)) / (frobenius(h) * frobenius(v));
         }},
        {"U*S*V' - A, U'*U - I",
         [](LinearTest& t, const Plain& a, const Plain&) {
             auto& r = static_cast<T&>(t);
             const Plain u = r.valueOf("svdu(A)"), v = r.valueOf("svdv(A)"), s = r.valueOf("svd(A)");
             // The singular values come as a column, so diagonal() makes them the middle factor,
             // and V is returned untransposed, hence the adjoint.
             const double product = frobenius(u * diagonal(s) * adjoint(v) - a) / frobenius(a);
             // The square root of the column count is the Frobenius norm of the identity of that
             // size, which makes this a relative error too.
             const double orthonormal = frobenius(adjoint(u) * u - identityPlain(u.cols)) / std::sqrt(u.cols);
             return std::max(product, orthonormal);
         }},
        {"A*x - b",
         [](LinearTest& t, const Plain& a, const Plain&) {
             auto& r = static_cast<T&>(t);
             const Plain b = randomPlain(a.rows, 1, 7);
             r.setVariable(u"b", b);
             const Plain x = r.valueOf("solve(A,b)");
             // Dividing by |A||x| + |b| measures the error against the sizes that enter the
             // product. A badly conditioned A, whose x may be inaccurate, does not fail the check
             // for that reason.
             return frobenius(a * x - b) / (frobenius(a) * frobenius(x) + frobenius(b));
         }},
        {"B'*(B*x - c) for a tall B (least squares)",
         [](LinearTest& t, const Plain& a, const Plain&) {
             auto& r = static_cast<T&>(t);
             // Twice as many rows as columns, 50 x 25 or 200 x 100, so B*x = c has in general no
             // exact solution.
             const Plain b = randomPlain(a.rows, a.rows / 2, 8), c = randomPlain(a.rows, 1, 9);
             r.setVariable(u"B", b);
             r.setVariable(u"c", c);
             // solve has to take the least squares way by itself for a matrix that is not square,
             // so both answers are compared.
             const Plain x = r.valueOf("lstsq(B,c)"), y = r.valueOf("solve(B,c)");
             const double nb = frobenius(b);
             // B*x - c itself stays large here. At the minimum it is orthogonal to the columns of
             // B, so the product with B' is what must vanish, scaled by the norms of its terms.
             const double normal = frobenius(adjoint(b) * (b * x - c)) / (nb * nb * frobenius(x) + nb * frobenius(c));
             return std::max(normal, frobenius(x - y) / frobenius(x));
         }},
        {"Q*R - A, Q'*Q - I",
         [](LinearTest& t, const Plain& a, const Plain&) {
             auto& r = static_cast<T&>(t);
             const Plain q = r.valueOf("qrq(A)"), rr = r.valueOf("qrr(A)");
             // Below the diagonal R must hold exact zeros, not small remainders of the
             // elimination.
             for (int i = 0; i < rr.rows; ++i)
                 for (int j = 0; j < i; ++j)
                     if (rr(i, j) != 0.0) return 1.0;
             return std::max(frobenius(q * rr - a) / frobenius(a),
                             frobenius(adjoint(q) * q - identityPlain(q.cols)) / std::sqrt(q.cols));
         }},
        {"L*U - P*A",
         [](LinearTest& t, const Plain& a, const Plain&) {
             auto& r = static_cast<T&>(t);
             const Plain l = r.valueOf("luL(A)"), u = r.valueOf("luU(A)"), p = r.valueOf("luP(A)");
             // The permutation is applied to the rows of A, on the left, so luP must return P
             // itself and not its transpose.
             return frobenius(l * u - p * a) / frobenius(a);
         }},
        {"L*L' - H",
         [](LinearTest& t, const Plain&, const Plain& h) {
             auto& r = static_cast<T&>(t);
             // The factor is the lower one; an upper factor would give L'*L = H and fail here.
             const Plain l = r.valueOf("chol(H)");
             return frobenius(l * adjoint(l) - h) / frobenius(h);
         }},
        {"A*pinv(A)*A - A",
         [](LinearTest& t, const Plain& a, const Plain&) {
             const Plain p = static_cast<T&>(t).valueOf("pinv(A)");
             return frobenius(a * p * a - a) / frobenius(a);
         }},
        {"expm(S)*expm(-S) - I",
         [](LinearTest& t, const Plain& a, const Plain&) {
             auto& r = static_cast<T&>(t);
             Plain s = a;
             // The norm of a random matrix grows with n. Dividing by sqrt(n) keeps both
             // exponentials moderate, so that rounding in their product does not swamp the
             // identity.
             for (Cx& z : s.a) z /= std::sqrt(double(a.rows));
             r.setVariable(u"S", s);
             return frobenius(r.valueOf("expm(S)") * r.valueOf("expm(-S)") - identityPlain(a.rows)) /
                    std::sqrt(a.rows);
         }},
    };
    return all;
}

TEST_F(LinearResiduals, DecompositionsAndSolversOfRandomComplexMatrices) {
    // A and H are set once per size and read by every check, so a new check must store its own
    // operands under other names, as b, B, c and S do.
    for (int n : {50, 200}) {
        const Plain a = randomPlain(n, n, unsigned(n));
        const Plain b = randomPlain(n, n, unsigned(n) + 1);
        Plain h = b * adjoint(b);
        // B*B' has no negative eigenvalues, and adding n to the diagonal lifts them all to n or
        // more, so H is clearly positive definite and chol cannot fail by rounding.
        for (int i = 0; i < n; ++i) h(i, i) += n;
        set(u"A", a);
        set(u"H", h);
        for (const Residual& r : residuals()) EXPECT_LE(r.check(*this, a, h), Tolerance) << r.what << ", n = " << n;
    }
}

TEST_F(LinearTest, RootsMakeTheirPolynomialVanish) {
    for (int n : {3, 20, 50}) {
        // n + 1 coefficients, the highest power first, give degree n.
        const Plain p = randomPlain(1, n + 1, unsigned(n));
        set(u"p", p);
        const Plain roots = value("roots(p)");
        ASSERT_EQ(roots.a.size(), size_t(n));
        for (const Cx& r : roots.a) {
            // |p(r)| against the size of the terms it sums.
            Cx y = 0;
            // Runs the same Horner steps on absolute values, which bounds the rounding error of y.
            // For {1,-3,2} at r = 2, y goes 1, -1, 0 while scale goes 1, 5, 12.
            double scale = 0;
            for (const Cx& c : p.a) {
                y = y * r + c;
                scale = scale * std::abs(r) + std::abs(c);
            }
            EXPECT_LE(std::abs(y) / scale, Tolerance) << "degree " << n << ", root " << r;
        }
    }
}

// Results are compared as displayed text, so 1/3 is expected as 0.333333. Commas separate columns
// and bars separate rows.
TEST_F(LinearTest, SmallCasesWithKnownAnswers) {
    // Two cases by hand: solve({2,1|1,3},{3|5}) has determinant 5, so x = (9 - 5)/5 = 0.8 and (10
    // - 3)/5 = 1.4. The LU of {1,2|3,4} takes 3 as its pivot, so the rows swap, the factor is 1/3
    // and the last entry is 2 - 4/3 = 0.666667.
    expectAll({
        {"eig({2,1|1,2})", "{1|3}"},
        {"eig({1,2|0,3})", "{1|3}"},
        {"eig({0,-1|1,0})", "{0-1i|0+1i}"},  // real input: an exact conjugate pair
        {"eig({3,0|0,-1+i})", "{-1+1i|3}"},  // by real part
        {"eig(4)", "4"},
        {"eigh({2,1|1,2})", "{1|3}"},
        {"solve({2,1|1,3},{3|5})", "{0.8|1.4}"},
        {"solve({1,0|0,2},{1,2|3,4})", "{1,2|1.5,2}"},
        {"solve({1|1},{1|3})", "2"},  // not square: least squares
        {"lstsq({1,1},{2})", "{1|1}"},  // the shortest solution
        {"roots({1,-3,2})", "{1|2}"},
        {"roots({1,0,1})", "{0-1i|0+1i}"},
        {"roots({0,2,-4,0})", "{2|0}"},  // leading zeros dropped, a trailing one is a root 0
        {"polyval({1,-3,2},{0,1,2,3})", "{2,0,0,2}"},
        {"polyval({1,0,1},i)", "0"},
        {"svd({3,0|0,-4})", "{4|3}"},
        {"rank({1,2|2,4})", "1"},
        {"rank({1,2|3,4})", "2"},
        {"cond({1,0|0,4})", "4"},
        {"pinv({2,0|0,4})", "{0.5,0|0,0.25}"},
        {"norm({3,4})", "5"},
        {"norm({3|4},1)", "7"},
        {"norm({3,-4},\"inf\")", "4"},
        {"norm({1,2|3,4},1)", "6"},
        {"norm({1,2|3,4},\"inf\")", "7"},
        {"norm({3,0|0,4},\"fro\")", "5"},
        {"norm({3,0|0,-4})", "4"},
        {"trace({1,2|3,4})", "5"},
        {"trace({i,0|0,i})", "0+2i"},
        {"kron({1,2},{1|10})", "{1,2|10,20}"},
        {"expm(zero(2,2))", "{1,0|0,1}"},
        {"chol({4,2|2,5})", "{2,0|1,2}"},
        {"luP({1,2|3,4})", "{0,1|1,0}"},
        {"luL({1,2|3,4})", "{1,0|0.333333,1}"},
        {"luU({1,2|3,4})", "{3,4|0,0.666667}"},
    });
}

TEST_F(LinearTest, ExpmIsARotationForEveryDegreeOfItsApproximant) {
    // The 1-norm t picks the degree 3, 5, 7, 9 or 13, and past 5.4 the squarings.
    for (double t : {0.005, 0.1, 0.5, 1.5, 4.0, 20.0}) {
        // For {0,t|-t,0} each column sums to t in absolute value, so the 1-norm is exactly the t
        // of the loop. The value 20 has to be halved twice, to 5, to come under 5.4.
        Plain a(2, 2);
        a(0, 1) = t;
        a(1, 0) = -t;
        set(u"R", a);
        const Plain e = value("expm(R)");
        Plain expected(2, 2);
        expected(0, 0) = expected(1, 1) = std::cos(t);
        expected(0, 1) = std::sin(t);
        expected(1, 0) = -std::sin(t);
        // An absolute bound is enough: a 2 x 2 rotation has Frobenius norm sqrt(2) whatever t is.
        EXPECT_LE(frobenius(e - expected), 1e-12) << "t = " << t;
    }
}

TEST_F(LinearTest, FactorsOfNonSquareMatricesHaveTheThinShapes) {
    // With k the smaller of rows and columns, here 3, the factors keep k columns or rows instead
    // of a full square. For W that gives a 5 x 3 U where a full one would be 5 x 5; luP stays
    // square because it permutes all rows.
    struct S {
        const char* line;
        int rows, cols;
    };
    set(u"W", randomPlain(5, 3, 1));  // tall
    set(u"F", randomPlain(3, 5, 2));  // wide
    // null(F) has two columns because F has 5 columns and rank 3. kron multiplies the sizes: 5 * 3
    // rows and 3 * 5 columns.
    for (S s : std::initializer_list<S>{{"svdu(W)", 5, 3}, {"svdv(W)", 3, 3}, {"svd(F)", 3, 1}, {"svdv(F)", 5, 3},
                                         {"qrq(W)", 5, 3}, {"qrr(W)", 3, 3}, {"qrq(F)", 3, 3}, {"qrr(F)", 3, 5},
                                         {"luL(W)", 5, 3}, {"luU(W)", 3, 3}, {"luP(W)", 5, 5}, {"luU(F)", 3, 5},
                                         {"pinv(W)", 3, 5}, {"null(F)", 5, 2}, {"kron(W,F)", 15, 15}}) {
        Plain p = value(s.line);
        EXPECT_EQ(p.rows, s.rows) << s.line;
        EXPECT_EQ(p.cols, s.cols) << s.line;
    }
    // The same arguments as for F above must give the same matrix, which lets the basis be checked
    // against its operand.
    const Plain f = randomPlain(3, 5, 2), basis = value("null(F)");
    EXPECT_LE(frobenius(f * basis) / frobenius(f), Tolerance);
}

TEST_F(LinearTest, ErrorsHaveTheirCodesAndMessages) {
    // {1,2|2,1} is symmetric with eigenvalues 3 and -1, so chol refuses it as not positive
    // definite, while {2,1|0,2} is not even Hermitian. 1+2E-16 rounds to the next double above 1,
    // so that solve meets a tiny pivot rather than a zero one. {0,5} loses its leading zero and
    // leaves a constant without roots.
    expectAll({
        {"eig({1,2,3})", libError(101)},
        {"trace({1,2})", libError(101)},
        {"expm({1|2})", libError(101)},
        {"chol({1,2|2,1})", libError(102)},
        {"chol({2,1|0,2})", libError(103)},
        {"eigh({1,2|3,4})", libError(103)},
        {"solve({1,2|3,4},{1|2|3})", libError(105)},
        {"norm({1,2},3)", libError(106)},
        {"norm({1,2},\"max\")", libError(106)},
        {"norm({1,2},1,2)", libError(112)},
        {"roots({1,2|3,4})", libError(107)},
        {"roots({0,5})", libError(109)},
        {"null({1,0|0,1})", libError(110)},
        {"expm({1000,0|0,1000})", libError(111)},
        {"eig(\"abc\")", libError(100)},
        {"eig({1,1E999|0,1})", libError(108)},
        {"solve({1,2|2,4},{1|2})", libError(53)},  // the program's "Matrix singular" message
        {"solve({1,1|1,1+2E-16},{1|2})", libError(53)},  // near singular, as inv says
        {"cond({1,0|0,0})", libError(53)},
        {"kron(zero(300,300),zero(300,300))", libError(56)},
    });
    // Every code has its message in the Library's string table.
    for (unsigned code = 100; code <= 112; ++code)
        EXPECT_TRUE(libraries.string(1, code).has_value()) << code;
}

TEST_F(LinearTest, EveryFunctionHasAHelpTextNamingIt) {
    for (const char* name : {"eig", "eigv", "eigh", "solve", "lstsq", "pinv", "svd", "svdu", "svdv", "rank", "null",
                             "cond", "qrq", "qrr", "chol", "luL", "luU", "luP", "norm", "trace", "kron", "expm",
                             "roots", "polyval"}) {
        // The upper 16 bits of the code hold the Library's number; the help string is keyed by the
        // lower 16 alone.
        const TokenCode code = codeOf(name);
        ASSERT_NE(code, 0u) << name;
        const auto help = libraries.string(1, SUMORA_HELP_STRING(code & 0xFFFF));
        ASSERT_TRUE(help.has_value()) << name;
        // rfind from position 0 tests for a prefix. The bracket belongs to it, so the text of eigv
        // cannot pass for that of eig.
        EXPECT_EQ(toUtf8(*help).rfind(std::string(name) + "(", 0), 0u) << toUtf8(*help);
    }
}

class LinearAmongOthersTest : public LibraryTest {
protected:
    void SetUp() override {
        install("Linear.dll");
        install("Scientific.dll");
        install("Programmer.dll");
        ASSERT_EQ(load(), 3) << log.str();
        // Linear must be Library 1 here too, because the test below reads that number from the
        // codes.
        ASSERT_EQ(names().front(), "Linear");
    }
};

TEST_F(LinearAmongOthersTest, NoOtherBundledLibraryClaimsItsNames) {
    for (const char* name : {"eig", "solve", "svd", "rank", "null", "norm", "trace", "kron", "roots", "polyval"})
        EXPECT_EQ(codeOf(name) >> 16, 1u) << name;
    // sin and cos come from Scientific and norm from Linear: the norm of {0,1} is 1.
    EXPECT_EQ(run("norm({sin(0),cos(0)})"), "1");  // the Libraries work together
}

TEST_F(LinearTest, EveryKeyTypesSomethingThatEvaluates) {
    set(u"M", Plain(identityPlain(2)));
    int keys = 0;
    // Three levels of eleven keys give 33 combinations, of which 32 type something.
    for (int level = 2; level <= 4; ++level)
        for (char key : {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '.'}) {
            // The level goes above the key's character: level 2 with '1' is 0x20031.
            const uint32_t code = (uint32_t(level) << 16) | uint32_t(key);
            FakeEditControl aos(u"");
            libraries.keyboard(code, aos.control);
            // A key without an assignment types nothing and is left out of the count.
            if (aos.text.empty()) continue;
            ++keys;
            // Algebraic entry opens a call; RPN entry puts the operand in.
            EXPECT_EQ(aos.text.back(), u'(') << toUtf8(aos.text);
            // The @ marks where the operand stands, so the test can see what the key did around
            // it.
            FakeEditControl rpn(u"@");
            const uint32_t result = libraries.keyboard(code, rpn.control);
            std::string line = toUtf8(rpn.text);
            if ((result & 0xF) == SUMORA_KEY_COMMIT) {
                // A committing key has built the whole expression around the operand. It must have
                // kept the @, since replace throws when find does not meet it.
                line.replace(line.find('@'), 1, "M");
            } else {
                // Otherwise the text is the operand followed by a bare function name. Dropping the
                // @ leaves the name, whose code tells how many operands to supply.
                line = line.substr(1);
                const unsigned args = tc::argCount(codeOf(line));
                line += args == 2 ? "(M,M)" : "(M)";
                // The 2 x 2 matrix M is no coefficient vector, so these two get one of their own.
                if (line.starts_with("roots") || line.starts_with("polyval")) line = line.starts_with("roots") ? "roots({1,-1})" : "polyval({1,2},M)";
                // M is the identity, whose null space is empty and gives an error; {1,1|1,1} has
                // one dimension of it.
                if (line.starts_with("null")) line = "null({1,1|1,1})";
            }
            EXPECT_EQ(evaluateLine(line).error, 0) << "level " << level << " key " << key << ": " << line;
        }
    // Without this count, a keyboard that typed nothing would pass the loop.
    EXPECT_EQ(keys, 32);
}

TEST_F(LinearTest, TheLegendShowsTheThreeLevels) {
    std::vector<uint32_t> pixels(176 * 111, 0);
    SumoraPixelBuffer buffer{176, 111, 176, pixels.data()};
    ASSERT_TRUE(libraries.legend(buffer));
    // Collects the distinct colours, so the checks ask whether a colour occurs anywhere, not
    // where.
    const std::set<uint32_t> colours(pixels.begin(), pixels.end());
    for (uint32_t level : {0x00AC00u, 0x800000u, 0x3366CCu}) EXPECT_TRUE(colours.count(level)) << std::hex << level;
    EXPECT_FALSE(colours.count(0x0000FFu));  // the program's transparent colour
}

// Threads of this process, from /proc.
int threadCount() {
    // The kernel keeps one directory here for each thread of the process.
    DIR* d = opendir("/proc/self/task");
    if (!d) return -1;
    // Thread directories have numeric names, so skipping a leading dot leaves out "." and "..".
    int n = 0;
    while (dirent* e = readdir(d)) n += e->d_name[0] != '.';
    closedir(d);
    return n;
}

TEST_F(LinearTest, TheNumericsStayOnTheProgramsOneThread) {
    // Taken after SetUp has loaded the Library, so threads started by loading would already be
    // counted.
    const int before = threadCount();
    set(u"A", randomPlain(200, 200, 3));
    ASSERT_EQ(evaluateLine("eig(A)").error, 0);
    ASSERT_EQ(evaluateLine("solve(A,A)").error, 0);
    // A pool of workers left waiting after the calls would raise the count.
    EXPECT_EQ(threadCount(), before);
}

// The examples a new user tries, as sumora-cli reports them.
TEST_F(LinearTest, TheFirstExamplesThroughTheCommandLine) {
    // The quoted 'EOF' keeps the shell from expanding the expressions. 2>&1 brings error output
    // into the same pipe, where the message of the last example is looked for.
    const std::string command = std::string(SUMORA_BUILD_DIR) + "/sumora-cli eval --root " + root.path().string() +
                                " 2>&1 <<'EOF'\neig({2,1|1,2})\nsolve({2,1|1,3},{3|5})\nroots({1,-3,2})\n"
                                "chol({1,2|2,1})\nEOF";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // The exit status must be 0 although the last expression fails: an error in a line is not a
    // failure of the program.
    EXPECT_EQ(pclose(pipe), 0) << out;
    for (const char* shown : {"eig({2,1|1,2})\n    \t 1.0000\n    \t 3.0000\n",
                              "solve({2,1|1,3},{3|5})\n    \t 0.80000\n    \t 1.4000\n",
                              "roots({1,-3,2})\n    \t 1.0000\n    \t 2.0000\n",
                              "Matrix is not positive definite"})
        EXPECT_NE(out.find(shown), std::string::npos) << shown << " not in:\n" << out;
}

}  // namespace
}  // namespace libtest

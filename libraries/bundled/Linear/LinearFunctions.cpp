// The Linear Library: eigenvalues, decompositions, solvers, norms and
// polynomial roots on complex matrices, with LAPACK's drivers doing the
// numerics (LAPACKE over OpenBLAS, on the program's one thread). Each
// function reads its operands into column-major complex matrices (Dense.h),
// calls the routine of its concept's file and writes the result back; it is
// claimed, dispatched, explained and put on a key by its row of the table
// below.
#include <exception>
#include <utility>

#include <vector>

#include "Dense.h"
#include "Eigenvalues.h"
#include "Factorizations.h"
#include "LibraryTable.h"
#include "LinearErrors.h"
#include "MatrixFunctions.h"
#include "Polynomials.h"
#include "Singular.h"
#include "Solve.h"

namespace linear {
namespace {

using bundled::Function;
using bundled::functionCode;
using bundled::Operands;

// Runs f, reporting a failed allocation as a code: nothing throws across the
// Library's entry points.
template <class F>
uint16_t guarded(F f) {
    // A matrix too big for memory makes a Dense or vector constructor throw. That, like other
    // standard exceptions, ends here as OutOfBounds.
    try {
        return f();
    } catch (const std::exception&) {
        return OutOfBounds;
    }
}

// Wraps a single number as a 1 x 1 matrix, so that functions with a scalar result can share the
// matrix signature onOne expects.
Dense scalar(Complex z) {
    Dense d(1, 1);
    d(0, 0) = z;
    return d;
}

// Turns real values, such as singular values, into an n x 1 complex matrix with zero imaginary
// parts, keeping their order.
Dense column(const std::vector<double>& values) {
    Dense d(int(values.size()), 1);
    for (size_t i = 0; i < values.size(); ++i) d.a[i] = values[i];
    return d;
}

// One matrix in, one value out: replaces the top of the stack.
template <uint16_t (*F)(const Dense&, Dense&)>
uint16_t onOne(const Operands& o) {
    // This test has to come before the stack is indexed, since the slot at top is meaningful only
    // when a value is there.
    if (!bundled::hasValues(o.top, 1)) return bundled::NotEnoughValues;
    // The same slot is operand and result. The top index does not move, because one value goes in
    // and one comes out.
    Matrix& m = o.stack[*o.top];
    return guarded([&]() -> uint16_t {
        Dense a, out;
        // The operand is read into its own Dense before anything is written, and writeDense runs
        // last. If reading or F fails, the slot still holds the operand.
        if (uint16_t e = readDense(m, a)) return e;
        if (uint16_t e = F(a, out)) return e;
        return writeDense(m, out);
    });
}

// Two matrices in, one value out, in place of the first. Read reads the
// first (readDense, or readTransposed for a function that takes A^T).
template <class First, uint16_t (*F)(First, const Dense&, Dense&),
          uint16_t (*Read)(const Matrix&, Dense&) = readDense>
uint16_t onTwo(const Operands& o) {
    if (!bundled::hasValues(o.top, 2)) return bundled::NotEnoughValues;
    // The first argument was pushed first, so it lies just below the top. For solve(A,b), left is
    // A and right is b.
    Matrix& left = o.stack[*o.top - 1];
    const Matrix& right = o.stack[*o.top];
    const uint16_t error = guarded([&]() -> uint16_t {
        Dense a, b, out;
        // The left operand is read first, so when both are unreadable the error reported is the
        // one for the left.
        if (uint16_t e = Read(left, a)) return e;
        if (uint16_t e = readDense(right, b)) return e;
        // The move matters when First is Dense, as for solve, which takes its matrix by value and
        // gets the storage without a copy. With First a const reference it merely binds and a
        // stays intact.
        if (uint16_t e = F(std::move(a), b, out)) return e;
        return writeDense(left, out);
    });
    // Popping the second operand happens after success alone. On an error the depth is unchanged
    // and both slots still count as occupied.
    if (!error) --*o.top;
    return error;
}

uint16_t fnEig(const Dense& a, Dense& out) { return eigen(a, out, nullptr); }
// eigen needs somewhere to put the eigenvalues even when just the vectors are wanted, so they go
// into a local that is dropped on return.
uint16_t fnEigv(const Dense& a, Dense& out) {
    Dense values;
    return eigen(a, values, &out);
}
// Goes to eigenHermitian, so a matrix that is not Hermitian to within rounding gives NotHermitian
// here, where eig would accept it.
uint16_t fnEigh(const Dense& a, Dense& out) { return eigenHermitian(a, out, nullptr); }

// The values arrive in descending order from LAPACK and the column keeps that order.
uint16_t fnSvd(const Dense& a, Dense& out) {
    std::vector<double> s;
    if (uint16_t e = singularValues(a, s)) return e;
    out = column(s);
    return 0;
}
uint16_t fnSvdu(const Dense& a, Dense& out) {
    std::vector<double> s;
    return singularFactors(a, s, &out, nullptr);
}
// The decomposition yields the conjugate transpose of V, with one row per singular value. Taking
// the adjoint turns those rows into the columns of V that the user expects.
uint16_t fnSvdv(const Dense& a, Dense& out) {
    std::vector<double> s;
    Dense vt;
    if (uint16_t e = singularFactors(a, s, nullptr, &vt)) return e;
    out = adjoint(vt);
    return 0;
}
uint16_t fnRank(const Dense& a, Dense& out) {
    int r = 0;
    if (uint16_t e = rank(a, r)) return e;
    // The rank is a count, but a value on the stack is a complex matrix, so it goes through
    // double.
    out = scalar(double(r));
    return 0;
}
uint16_t fnCond(const Dense& a, Dense& out) {
    double c = 0;
    if (uint16_t e = conditionNumber(a, c)) return e;
    out = scalar(c);
    return 0;
}

uint16_t fnQrq(const Dense& a, Dense& out) { return qr(a, &out, nullptr); }
// With q null, qr returns right after unpacking R and never forms Q.
uint16_t fnQrr(const Dense& a, Dense& out) { return qr(a, nullptr, &out); }
// Each of the three lu functions factors A anew and unpacks one factor. They belong together
// because all three run the same factorization on the same input.
uint16_t fnLuL(const Dense& a, Dense& out) { return lu(a, &out, nullptr, nullptr); }
uint16_t fnLuU(const Dense& a, Dense& out) { return lu(a, nullptr, &out, nullptr); }
uint16_t fnLuP(const Dense& a, Dense& out) { return lu(a, nullptr, nullptr, &out); }

uint16_t fnTrace(const Dense& a, Dense& out) {
    Complex t;
    if (uint16_t e = trace(a, t)) return e;
    out = scalar(t);
    return 0;
}

// For {1,-3,2} the companion matrix has rows 3,-2 and 1,0, whose eigenvalues are 1 and 2. A p that
// is neither a row nor a column stops at coefficients with NeedsVector.
uint16_t fnRoots(const Dense& p, Dense& out) {
    std::vector<Complex> c;
    if (uint16_t e = coefficients(p, c)) return e;
    return roots(c, out);
}

// The norm type: the numbers 1 and 2, the strings "fro" and "inf".
uint16_t normType(const Matrix& m, NormType& out) {
    // A string value keeps its 16-bit characters in the memory re points to, hence the cast before
    // comparing names.
    if (m.type == MATRIX_STRING && m.re) {
        const auto* text = reinterpret_cast<const uint16_t*>(m.re);
        // The comma expression stores the type first and then returns 0 for success. The number
        // cases below work the same way.
        if (bundled::sameName(text, u"fro")) return out = NormType::Frobenius, 0;
        if (bundled::sameName(text, u"inf")) return out = NormType::Infinity, 0;
        return BadNormType;
    }
    Dense d;
    // Whatever made the type argument unreadable is reported as BadNormType, as is any matrix that
    // is not 1 x 1.
    if (readDense(m, d) || d.size() != 1) return BadNormType;
    // The comparison is exact and complex: 1.5 is refused, and so is 1 with a nonzero imaginary
    // part.
    if (d.a[0] == 1.0) return out = NormType::One, 0;
    if (d.a[0] == 2.0) return out = NormType::Two, 0;
    return BadNormType;
}

// norm(A) or norm(A, type): any number of arguments, the count on top.
uint16_t fnNorm(const Operands& o) {
    if (!bundled::hasValues(o.top, 1)) return bundled::NotEnoughValues;
    const Matrix& count = o.stack[*o.top];
    // A count that is not a number becomes 0, which the next test turns into WrongArgumentCount.
    const int n = count.type == MATRIX_NUMBER && count.re ? int(count.re[0]) : 0;
    if (n != 1 && n != 2) return WrongArgumentCount;
    // The count itself occupies a slot, so n arguments need n + 1 values.
    if (!bundled::hasValues(o.top, n + 1)) return bundled::NotEnoughValues;
    // For norm(A, type) the count is at top, the type at top - 1 and A at top - 2. For norm(A) the
    // matrix is at top - 1. In both cases A is n below the top, and its slot receives the result.
    Matrix& target = o.stack[*o.top - n];
    NormType type = NormType::Two;
    if (n == 2)
        if (uint16_t e = normType(o.stack[*o.top - 1], type)) return e;
    const uint16_t error = guarded([&]() -> uint16_t {
        Dense a;
        double value = 0;
        if (uint16_t e = readDense(target, a)) return e;
        if (uint16_t e = norm(a, type, value)) return e;
        return writeDense(target, scalar(value));
    });
    // Drops the count and, when given, the type. For n = 2 the top moves down two slots and lands
    // on the result.
    if (!error) *o.top = uint16_t(*o.top - n);
    return error;
}

// polyval(p, x): p at each element of x, in x's shape.
uint16_t fnPolyval(const Operands& o) {
    if (!bundled::hasValues(o.top, 2)) return bundled::NotEnoughValues;
    Matrix& left = o.stack[*o.top - 1];
    const Matrix& x = o.stack[*o.top];
    const uint16_t error = guarded([&]() -> uint16_t {
        // checkedX is there for the error code of readDense: x must prove readable before the
        // first operand's slot is overwritten. The evaluation itself works on the copy made below.
        Dense p, checkedX;
        std::vector<Complex> c;
        if (uint16_t e = readDense(left, p)) return e;
        if (uint16_t e = coefficients(p, c)) return e;
        if (uint16_t e = readDense(x, checkedX)) return e;
        // Copying x over p gives the result the shape of x. This has to follow coefficients,
        // because from here on p survives only in c.
        if (uint16_t e = copyMatMatrix(&left, &x)) return e;
        // Replaces the elements in place, one Horner evaluation each. For p = {1,-3,2} and x = 3
        // the running value goes 1, 0, 2. TooLarge is the code handed over for a value that is not
        // finite.
        return bundled::mapUnary(left, NeedsNumber,
                                 [&c](Complex z) { return bundled::finite(polyval(c, z), TooLarge); });
    });
    // The result sits in the lower slot, so removing x leaves it on top.
    if (!error) --*o.top;
    return error;
}

// Keys: level 2 eigenvalues, solving and the numbers of a matrix; level 3
// the decompositions and polynomial values; level 4 the Kronecker product,
// the exponential and the program's own matrix functions (below).
const Function Functions[] = {
    {u"eig", 0, functionCode(0x01, 1), onOne<fnEig>, {2, '1'},
     u"eig(A) the eigenvalues of the square matrix A as a column, by ascending real part; real when A is Hermitian"},
    {u"eigv", 0, functionCode(0x02, 1), onOne<fnEigv>, {2, '2'},
     u"eigv(A) the eigenvectors of A as columns of length 1, in the order of eig(A)"},
    {u"eigh", 0, functionCode(0x03, 1), onOne<fnEigh>, {2, '3'},
     u"eigh(A) the real eigenvalues of the Hermitian matrix A, ascending, as a column"},
    {u"solve", 0, functionCode(0x04, 2), onTwo<Dense, solve, readTransposed>, {2, '4'},
     u"solve(A,b) x with A*x = b; for a non-square A the least-squares x"},
    {u"lstsq", 0, functionCode(0x05, 2), onTwo<const Dense&, leastSquares>, {2, '5'},
     u"lstsq(A,b) the least-squares x of A*x = b: A*x - b as small as can be, and of those x the shortest"},
    {u"pinv", 0, functionCode(0x06, 1), onOne<pseudoInverse>, {2, '6'},
     u"pinv(A) the pseudo-inverse of A; the same as inv(A) for an invertible A"},
    {u"norm", 0, functionCode(0x07, 15), fnNorm, {2, '7'},
     u"norm(A) the 2-norm of A; norm(A,1), norm(A,\"inf\"), norm(A,\"fro\") the others. A row or column is a vector"},
    {u"trace", 0, functionCode(0x08, 1), onOne<fnTrace>, {2, '8'},
     u"trace(A) the sum of the diagonal of the square matrix A"},
    {u"cond", 0, functionCode(0x09, 1), onOne<fnCond>, {2, '9'},
     u"cond(A) the condition number of A: its largest singular value over its smallest"},
    {u"rank", 0, functionCode(0x0A, 1), onOne<fnRank>, {2, '0'},
     u"rank(A) the number of independent columns of A"},
    {u"roots", 0, functionCode(0x0B, 1), onOne<fnRoots>, {2, '.'},
     u"roots(p) the roots of the polynomial with coefficients p, highest power first: roots({1,-3,2}) is 1 and 2"},
    {u"svd", 0, functionCode(0x0C, 1), onOne<fnSvd>, {3, '1'},
     u"svd(A) the singular values of A, largest first, as a column"},
    {u"svdu", 0, functionCode(0x0D, 1), onOne<fnSvdu>, {3, '2'},
     u"svdu(A) U of A = U*S*conj(T(V)), S the diagonal of svd(A): a column for each singular value"},
    {u"svdv", 0, functionCode(0x0E, 1), onOne<fnSvdv>, {3, '3'},
     u"svdv(A) V of A = U*S*conj(T(V)), S the diagonal of svd(A): a column for each singular value"},
    {u"qrq", 0, functionCode(0x0F, 1), onOne<fnQrq>, {3, '4'},
     u"qrq(A) Q of A = Q*R: orthonormal columns"},
    {u"qrr", 0, functionCode(0x10, 1), onOne<fnQrr>, {3, '5'},
     u"qrr(A) R of A = Q*R: upper triangular"},
    {u"chol", 0, functionCode(0x11, 1), onOne<cholesky>, {3, '6'},
     u"chol(A) the lower triangular L with A = L*conj(T(L)), for a Hermitian positive definite A"},
    {u"luL", 0, functionCode(0x12, 1), onOne<fnLuL>, {3, '7'},
     u"luL(A) L of P*A = L*U: lower triangular with ones on the diagonal"},
    {u"luU", 0, functionCode(0x13, 1), onOne<fnLuU>, {3, '8'},
     u"luU(A) U of P*A = L*U: upper triangular"},
    {u"luP", 0, functionCode(0x14, 1), onOne<fnLuP>, {3, '9'},
     u"luP(A) P of P*A = L*U: the row permutation"},
    {u"null", 0, functionCode(0x15, 1), onOne<nullSpace>, {3, '0'},
     u"null(A) the null space of A: orthonormal columns x with A*x = 0"},
    {u"polyval", 0, functionCode(0x16, 2), fnPolyval, {3, '.'},
     u"polyval(p,x) the polynomial with coefficients p (highest power first) at x, at each element of x"},
    {u"kron", 0, functionCode(0x17, 2), onTwo<const Dense&, kron>, {4, '1'},
     u"kron(A,B) the Kronecker product: each element of A times B"},
    {u"expm", 0, functionCode(0x18, 1), onOne<expm>, {4, '2'},
     u"expm(A) the matrix exponential e^A of the square matrix A"},
};

// Keys that type the program's own matrix functions and the other norms.
const bundled::KeyDef OtherKeys[] = {
    {4, '3', "det", u"det(", u"det(@)"},
    {4, '4', "inv", u"inv(", u"inv(@)"},
    {4, '5', "T", u"T(", u"T(@)"},
    {4, '6', "rref", u"rref(", u"rref(@)"},
    {4, '7', "norm1", u"norm(", u"norm(@,1)"},
    {4, '8', "normF", u"norm(", u"norm(@,\"fro\")"},
    {4, '9', "normI", u"norm(", u"norm(@,\"inf\")"},
    {4, '0', "I(n)", u"I(", u"I(@)"},
};

}  // namespace
}  // namespace linear

const bundled::LibraryTable& bundled::thisLibrary() {
    // Built once, on the first call, and shared by later ones. Returning a reference is valid
    // because the static table lives until the program ends.
    static const LibraryTable table(linear::Functions, linear::ErrorMessages, linear::OtherKeys, "Lin", "Linear");
    return table;
}

// LAPACKE over OpenBLAS, with std::complex<double> as its complex type, and
// the mapping of a driver's info to the Library's codes.
#pragma once
#include <complex>

#define lapack_complex_float std::complex<float>
#define lapack_complex_double std::complex<double>
#include <lapacke.h>

#include <cstdint>

#include "LinearErrors.h"

namespace linear {

// A driver's info: 0 success, > 0 `onFailure` (the driver's own failure,
// such as no convergence), < 0 a bad argument (a fault of ours, reported as
// no convergence rather than trusted).
inline uint16_t checked(lapack_int info, uint16_t onFailure) {
    if (info == 0) return 0;
    return info > 0 ? onFailure : uint16_t(NoConvergence);
}

// The size a workspace query reported (LAPACK returns it as a double).
inline lapack_int querySize(double reported) { return reported < 1.0 ? 1 : lapack_int(reported); }
inline lapack_int querySize(std::complex<double> reported) { return querySize(reported.real()); }

}  // namespace linear

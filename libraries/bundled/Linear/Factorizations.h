// QR, Cholesky and LU factorizations, each as the factors the language
// returns one by one. With k = min(m,n):
//   qr:   A = Q * R, Q m x k with orthonormal columns, R k x n upper
//         triangular (zgeqrf, zungqr);
//   chol: A = L * L^H, L lower triangular, for Hermitian positive definite A
//         (zpotrf); NotHermitian, NotPositiveDefinite otherwise;
//   lu:   P * A = L * U, L m x k unit lower triangular, U k x n upper, P the
//         m x m row permutation (zgetrf, partial pivoting; a singular A
//         still has its factors).
#pragma once
#include "Dense.h"

namespace linear {

uint16_t qr(const Dense& a, Dense* q, Dense* r);
uint16_t cholesky(const Dense& a, Dense& l);
uint16_t lu(const Dense& a, Dense* l, Dense* u, Dense* p);

}  // namespace linear

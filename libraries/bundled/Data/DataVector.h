// The Data Library's operands: data vectors (a row or a column of numbers;
// a single number is a vector of one), single numbers and texts, and the
// values it writes back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Elements.h"
#include "sumora_library.h"

namespace data {

using bundled::Complex;

// The elements of m in order. NeedsNumber for a string, EmptyData for an
// empty value, NeedsVector for a matrix of more than one row and column.
uint16_t readVector(const Matrix& m, std::vector<Complex>& out);
// As readVector; NeedsReal when an element has an imaginary part.
uint16_t readRealVector(const Matrix& m, std::vector<double>& out);
// One real number: NeedsScalar for more than one element, NeedsReal for a
// complex one.
uint16_t readRealScalar(const Matrix& m, double& out);
// The text of a string value; NeedsText for anything else.
uint16_t readText(const Matrix& m, std::u16string& out);

// m becomes rows x cols of values (a matrix, or a number when 1 x 1 and
// `number`). 56 when the storage cannot be had.
uint16_t writeValues(Matrix& m, uint16_t rows, uint16_t cols, const std::vector<Complex>& values, bool number);
uint16_t writeNumber(Matrix& m, Complex value);

}  // namespace data

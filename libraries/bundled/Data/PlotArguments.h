// The arguments of the plotting functions, read alike for their value
// (doOperation) and for their drawing (doGraph):
//   scatter(xs, ys), scatter(xs, ys, marker 1-4), scatter(z), scatter(z, marker)
//   lines(xs, ys), lines(xs, ys, joins), lines(z), lines(z, joins)
// where z holds a complex value (its points are on the Argand plane).
//   label(xs, ys, "text"), note(px, py, "text")
// scatter and lines take any number of arguments (the count on top).
#pragma once
#include <cstdint>

#include "LibraryTable.h"
#include "PointRecords.h"

namespace data {

enum class Plot { Scatter, Lines, Label, Note };

struct PlotCall {
    Points points;
    PointStyle style;
    int operands = 0;  // stack values the call takes, its count included
};

// Reads the call from the stack (nothing is popped). 0, or an error code.
uint16_t readPlot(Plot kind, const bundled::Operands& o, PlotCall& out);

// The argument count on top of the stack of a function taking any number;
// NotEnoughValues when the values below are missing.
uint16_t readCount(const bundled::Operands& o, int& n);

}  // namespace data

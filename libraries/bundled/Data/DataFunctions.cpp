// The Data Library: point data drawn on the graph by the Library itself
// (scatter, lines, label, note, rescale) and statistics of data vectors
// (sum, mean, median, std, var, sort, cumsum, linfit). Each function is
// claimed, dispatched, explained and put on a key by its row of the table
// below; the plotting ones also have a graph hook.
//
// Outside the graph the plotting functions give their data as the answer:
// scatter and lines the points as rows x, y (an n x 2 matrix), label and
// note their text, rescale() 1. In the graph they fill plot records and the
// block is not sampled; a call whose arguments are wrong draws nothing, and
// the block shows the error.
#include <cmath>
#include <vector>

#include "DataErrors.h"
#include "DataVector.h"
#include "Elements.h"
#include "LibraryTable.h"
#include "PlotArguments.h"
#include "PointRecords.h"
#include "Statistics.h"

namespace data {
namespace {

using bundled::Function;
using bundled::functionCode;
using bundled::GraphCall;
using bundled::Operands;

bool finite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// The result of a call that took `operands` stack values goes where the
// first of them was.
Matrix& resultSlot(const Operands& o, int operands) { return o.stack[*o.top - (operands - 1)]; }
void popTo(const Operands& o, int operands) { *o.top = uint16_t(*o.top - (operands - 1)); }

// ---- plotting ----

template <Plot Kind>
uint16_t plotValue(const Operands& o) {
    PlotCall call;
    if (uint16_t e = readPlot(Kind, o, call)) return e;
    Matrix& out = resultSlot(o, call.operands);
    uint16_t e = 0;
    if (Kind == Plot::Label || Kind == Plot::Note) {
        e = copyStrMatrix(&out, reinterpret_cast<const MatrixChar*>(call.style.label.c_str()));
    } else {
        const size_t n = call.points.xs.size();
        std::vector<Complex> rows(2 * n);
        for (size_t i = 0; i < n; ++i) rows[2 * i] = call.points.xs[i], rows[2 * i + 1] = call.points.ys[i];
        e = writeValues(out, uint16_t(n), 2, rows, false);
    }
    if (!e) popTo(o, call.operands);
    return e;
}

template <Plot Kind>
uint16_t plotGraph(const GraphCall& graph, const Operands& o) {
    PlotCall call;
    if (!readPlot(Kind, o, call)) addPointRecord(graph, call.points, call.style);
    return 1;
}

uint16_t rescaleValue(const Operands& o) {
    int n = 0;
    if (uint16_t e = readCount(o, n)) return e;
    if (n != 0) return WrongArgumentCount;
    return writeNumber(o.stack[*o.top], 1.0);
}

uint16_t rescaleGraph(const GraphCall& graph, const Operands& o) {
    int n = 0;
    if (!readCount(o, n) && n == 0) requestRescale(graph);
    return 1;
}

// ---- statistics: one data vector in, a value out in its place ----

template <Complex (*F)(const std::vector<Complex>&)>
uint16_t ofComplex(const Operands& o) {
    if (!bundled::hasValues(o.top, 1)) return bundled::NotEnoughValues;
    Matrix& m = o.stack[*o.top];
    std::vector<Complex> v;
    if (uint16_t e = readVector(m, v)) return e;
    const Complex r = F(v);
    if (!finite(r)) return TooLarge;
    return writeNumber(m, r);
}

template <uint16_t (*F)(const std::vector<double>&, double&)>
uint16_t ofReal(const Operands& o) {
    if (!bundled::hasValues(o.top, 1)) return bundled::NotEnoughValues;
    Matrix& m = o.stack[*o.top];
    std::vector<double> v;
    if (uint16_t e = readRealVector(m, v)) return e;
    double r = 0;
    if (uint16_t e = F(v, r)) return e;
    if (!std::isfinite(r)) return TooLarge;
    return writeNumber(m, r);
}

uint16_t medianOf(const std::vector<double>& v, double& out) {
    out = median(v);
    return 0;
}
uint16_t stdOf(const std::vector<double>& v, double& out) {
    const uint16_t e = variance(v, out);
    out = std::sqrt(out);
    return e;
}

// The vector keeps its shape: a row stays a row.
uint16_t sortValues(const Operands& o) {
    if (!bundled::hasValues(o.top, 1)) return bundled::NotEnoughValues;
    Matrix& m = o.stack[*o.top];
    std::vector<double> v;
    if (uint16_t e = readRealVector(m, v)) return e;
    sortAscending(v);
    return writeValues(m, m.rows, m.cols, std::vector<Complex>(v.begin(), v.end()), m.type == MATRIX_NUMBER);
}

uint16_t cumsumValues(const Operands& o) {
    if (!bundled::hasValues(o.top, 1)) return bundled::NotEnoughValues;
    Matrix& m = o.stack[*o.top];
    std::vector<Complex> v;
    if (uint16_t e = readVector(m, v)) return e;
    runningSums(v);
    for (Complex z : v)
        if (!finite(z)) return TooLarge;
    return writeValues(m, m.rows, m.cols, v, m.type == MATRIX_NUMBER);
}

// linfit(xs, ys): the row {slope, intercept}, which polyval takes as the
// line's coefficients.
uint16_t linfitValues(const Operands& o) {
    if (!bundled::hasValues(o.top, 2)) return bundled::NotEnoughValues;
    Matrix& left = o.stack[*o.top - 1];
    std::vector<double> xs, ys;
    if (uint16_t e = readRealVector(left, xs)) return e;
    if (uint16_t e = readRealVector(o.stack[*o.top], ys)) return e;
    if (xs.size() != ys.size()) return LengthsDiffer;
    Line line;
    if (uint16_t e = fitLine(xs, ys, line)) return e;
    if (!std::isfinite(line.slope) || !std::isfinite(line.intercept)) return TooLarge;
    if (uint16_t e = writeValues(left, 1, 2, {line.slope, line.intercept}, false)) return e;
    --*o.top;
    return 0;
}

constexpr uint16_t ScatterCode = functionCode(0x01, 15);
constexpr uint16_t LinesCode = functionCode(0x02, 15);
constexpr uint16_t LabelCode = functionCode(0x03, 3);
constexpr uint16_t NoteCode = functionCode(0x04, 3);
constexpr uint16_t RescaleCode = functionCode(0x05, 15);

// Keys: level 2 the graph, level 3 the statistics (with Scientific's min
// and max of a vector), level 4 the characters of vector literals.
const Function Functions[] = {
    {u"scatter", 0, ScatterCode, plotValue<Plot::Scatter>, {2, '1'},
     u"scatter(xs,ys) draws the points as crosses; scatter(xs,ys,m) with marker m: 1 cross, 2 circle, 3 square, "
     u"4 dot; scatter(z) or scatter(z,m) the complex numbers z. Gives the points as rows x,y"},
    {u"lines", 0, LinesCode, plotValue<Plot::Lines>, {2, '2'},
     u"lines(xs,ys) draws the points joined by lines; lines(xs,ys,j) joins a point to the one before only where j "
     u"is not 0; lines(z) and lines(z,j) for complex z. Gives the points as rows x,y"},
    {u"label", 0, LabelCode, plotValue<Plot::Label>, {2, '3'},
     u"label(x,y,\"text\") writes the text on the graph at each point x,y. Gives the text"},
    {u"note", 0, NoteCode, plotValue<Plot::Note>, {2, '4'},
     u"note(px,py,\"text\") writes the text on the graph at pixel px across, py down. Gives the text"},
    {u"rescale", 0, RescaleCode, rescaleValue, {2, '5'},
     u"rescale() in a graphed block fits the graph's ranges to the data drawn. Gives 1"},
    {u"linfit", 0, functionCode(0x0D, 2), linfitValues, {2, '6'},
     u"linfit(xs,ys) the least-squares line through the points as the row {slope, intercept}; polyval takes it"},
    {u"sum", 0, functionCode(0x06, 1), ofComplex<sum>, {3, '1'},
     u"sum(v) the sum of the values of the row or column v"},
    {u"mean", 0, functionCode(0x07, 1), ofComplex<mean>, {3, '2'},
     u"mean(v) the mean (average) of the values of v"},
    {u"median", 0, functionCode(0x08, 1), ofReal<medianOf>, {3, '3'},
     u"median(v) the middle value of v; of an even count the mean of the two middle ones"},
    {u"std", 0, functionCode(0x09, 1), ofReal<stdOf>, {3, '4'},
     u"std(v) the sample standard deviation of v (divided by n-1)"},
    {u"var", 0, functionCode(0x0A, 1), ofReal<variance>, {3, '5'},
     u"var(v) the sample variance of v (divided by n-1)"},
    {u"sort", 0, functionCode(0x0B, 1), sortValues, {3, '6'},
     u"sort(v) the values of v in ascending order"},
    {u"cumsum", 0, functionCode(0x0C, 1), cumsumValues, {3, '7'},
     u"cumsum(v) the running sums of v: each value plus all before it"},
};

const bundled::GraphRow Graphs[] = {
    {ScatterCode, plotGraph<Plot::Scatter>},
    {LinesCode, plotGraph<Plot::Lines>},
    {LabelCode, plotGraph<Plot::Label>},
    {NoteCode, plotGraph<Plot::Note>},
    {RescaleCode, rescaleGraph},
};

const bundled::KeyDef OtherKeys[] = {
    {3, '8', "min", u"min(", u"min(@)"},
    {3, '9', "max", u"max(", u"max(@)"},
    {4, '1', "{", u"{", u"{}"},
    {4, '2', "}", u"}", u"{}"},
    {4, '3', "|", u"|", u"|"},
    {4, '4', ":", u":", u":"},
};

}  // namespace
}  // namespace data

const bundled::LibraryTable& bundled::thisLibrary() {
    static const LibraryTable table(data::Functions, data::ErrorMessages, data::OtherKeys, "Data", "Data",
                                    data::Graphs);
    return table;
}

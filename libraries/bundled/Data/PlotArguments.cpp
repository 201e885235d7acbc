/*
 * Turns the operands of a plotting call into points and a style without changing the stack. The
 * call kind picks one of two paths: series calls carry an argument count on top of the stack, text
 * calls have exactly three operands. Both record how many stack values the call takes, so that the
 * caller can find the result slot and pop. The first error ends the reading, and the partly filled
 * output is then not meant for use.
 */
#include "PlotArguments.h"

#include <cmath>
#include <vector>

#include "DataErrors.h"
#include "DataVector.h"

namespace data {
namespace {

// Cross and Dot bound the markers a caller may pass; the two label values lie outside that range,
// so a marker argument cannot select them.
constexpr uint16_t Cross = 1, Dot = 4, LabelAtPoints = 10, LabelAtPixel = 11;

// The equal-length real vectors xs and ys.
uint16_t readPair(const Matrix& x, const Matrix& y, Points& p) {
    if (uint16_t e = readRealVector(x, p.xs)) return e;
    if (uint16_t e = readRealVector(y, p.ys)) return e;
    return p.xs.size() == p.ys.size() ? 0 : LengthsDiffer;
}

// One complex vector: its points on the Argand plane.
uint16_t readComplex(const Matrix& z, Points& p) {
    std::vector<Complex> values;
    if (uint16_t e = readVector(z, values)) return e;
    for (Complex v : values) {
        p.xs.push_back(v.real());
        p.ys.push_back(v.imag());
    }
    return 0;
}

uint16_t readMarker(const Matrix& m, uint16_t& marker) {
    double v = 0;
    // Every failure, a wrong type included, becomes BadMarker. 2.5 fails the whole-number test,
    // and so does NaN, which is unequal to itself.
    if (readRealScalar(m, v) || v != std::trunc(v) || v < Cross || v > Dot) return BadMarker;
    marker = uint16_t(v);
    return 0;
}

uint16_t readJoins(const Matrix& m, Points& p) {
    std::vector<double> joins;
    if (uint16_t e = readRealVector(m, joins)) return e;
    // Needs the points to be read already, since there must be one join value per point.
    if (joins.size() != p.xs.size()) return LengthsDiffer;
    for (double j : joins) p.joins.push_back(j != 0 ? 1 : 0);
    return 0;
}

uint16_t readSeries(Plot kind, const bundled::Operands& o, PlotCall& out) {
    int n = 0;
    if (uint16_t e = readCount(o, n)) return e;
    if (n < 1 || n > 3) return WrongArgumentCount;
    out.operands = n + 1;
    // The count is on top with the arguments below it: with top 8 and n 2, the arguments are at 6
    // and 7.
    const Matrix* arg = &o.stack[*o.top - n];
    const bool lines = kind == Plot::Lines;
    out.style.connect = lines;
    out.style.marker = lines ? 0 : Cross;
    // A first argument with a complex value is z, the points themselves.
    std::vector<double> reals;
    // A lone argument is taken as z even when real, which puts its points at y = 0. Errors other
    // than NeedsReal fall through to readPair, which reports them.
    const bool complexPoints = n == 1 || readRealVector(arg[0], reals) == NeedsReal;
    if (complexPoints) {
        if (n == 3) return NeedsReal;  // xs, ys, style with a complex x
        if (uint16_t e = readComplex(arg[0], out.points)) return e;
    } else if (uint16_t e = readPair(arg[0], arg[1], out.points)) {
        return e;
    }
    // Index of the optional last argument: with z and a marker n is 2 and the index 1, so it is
    // read; with xs and ys both are 2, so there is none.
    const int styleArgument = complexPoints ? 1 : 2;
    if (n == styleArgument) return 0;
    return lines ? readJoins(arg[styleArgument], out.points) : readMarker(arg[styleArgument], out.style.marker);
}

uint16_t readLabelText(const Matrix& m, PointStyle& style) {
    if (uint16_t e = readText(m, style.label)) return e;
    if (style.label.size() > LabelUnits) style.label.resize(LabelUnits);
    return 0;
}

uint16_t readLabel(Plot kind, const bundled::Operands& o, PlotCall& out) {
    if (!bundled::hasValues(o.top, 3)) return bundled::NotEnoughValues;
    out.operands = 3;
    const Matrix* arg = &o.stack[*o.top - 2];
    if (kind == Plot::Label) {
        if (uint16_t e = readPair(arg[0], arg[1], out.points)) return e;
        out.style.marker = LabelAtPoints;
    } else {
        double px = 0, py = 0;
        if (uint16_t e = readRealScalar(arg[0], px)) return e;
        if (uint16_t e = readRealScalar(arg[1], py)) return e;
        out.points.xs = {px};
        out.points.ys = {py};
        out.style.marker = LabelAtPixel;
    }
    return readLabelText(arg[2], out.style);
}

}  // namespace

uint16_t readCount(const bundled::Operands& o, int& n) {
    if (!bundled::hasValues(o.top, 1)) return bundled::NotEnoughValues;
    const Matrix& count = o.stack[*o.top];
    if (!bundled::isScalar(count)) return WrongArgumentCount;
    const double c = count.re[0];
    // Tested before the conversion to int, which is undefined for values an int cannot hold.
    if (!(c >= 0 && c < 90)) return bundled::NotEnoughValues;  // also NaN: no stack holds that many
    n = int(c);
    if (!bundled::hasValues(o.top, n + 1)) return bundled::NotEnoughValues;
    return 0;
}

uint16_t readPlot(Plot kind, const bundled::Operands& o, PlotCall& out) {
    // Starts from an empty call because the complex points and the joins are appended.
    out = PlotCall{};
    return kind == Plot::Scatter || kind == Plot::Lines ? readSeries(kind, o, out) : readLabel(kind, o, out);
}

}  // namespace data

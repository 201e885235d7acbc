/*
 * Reduces data vectors to single figures or a fitted line, and sorts or accumulates them in place.
 * Functions that can fail return 0 or an error code and write their result only on success; mean
 * and median have no check for an empty vector.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>

#include "DataErrors.h"

namespace data {
namespace {

double meanOf(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s / double(v.size());
}

}  // namespace

Complex sum(const std::vector<Complex>& v) {
    Complex s = 0;
    for (Complex z : v) s += z;
    return s;
}

Complex mean(const std::vector<Complex>& v) { return sum(v) / double(v.size()); }

double median(std::vector<double> v) {
    sortAscending(v);
    const size_t n = v.size(), half = n / 2;
    // {4,1,3,2} sorts to {1,2,3,4}, half = 2, giving (2 + 3) / 2 = 2.5.
    return n % 2 ? v[half] : (v[half - 1] + v[half]) / 2;
}

uint16_t variance(const std::vector<double>& v, double& out) {
    if (v.size() < 2) return NeedsTwoValues;
    // Two passes: the squares of the deviations, not of the values, so that
    // data far from 0 keeps its digits.
    const double m = meanOf(v);
    double s = 0;
    for (double x : v) s += (x - m) * (x - m);
    out = s / double(v.size() - 1);
    return 0;
}

void sortAscending(std::vector<double>& v) {
    // Plain < is false both ways for a NaN, which breaks the strict weak ordering std::sort
    // requires; the second test ranks numbers before NaNs.
    std::sort(v.begin(), v.end(), [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
}

void runningSums(std::vector<Complex>& v) {
    for (size_t i = 1; i < v.size(); ++i) v[i] += v[i - 1];
}

uint16_t fitLine(const std::vector<double>& xs, const std::vector<double>& ys, Line& out) {
    if (xs.size() < 2) return NeedsTwoValues;
    const double mx = meanOf(xs), my = meanOf(ys);
    double sxx = 0, sxy = 0;
    // ys must be at least as long as xs, whose size alone bounds the loop.
    for (size_t i = 0; i < xs.size(); ++i) {
        sxx += (xs[i] - mx) * (xs[i] - mx);
        sxy += (xs[i] - mx) * (ys[i] - my);
    }
    if (sxx == 0) return EqualXs;
    out.slope = sxy / sxx;
    out.intercept = my - out.slope * mx;
    return 0;
}

}  // namespace data

// Statistics of data vectors, on plain arrays. Each takes at least one
// value (the callers refuse empty data); what else it needs it says.
#pragma once
#include <cstdint>
#include <vector>

#include "Elements.h"

namespace data {

using bundled::Complex;

Complex sum(const std::vector<Complex>& v);
Complex mean(const std::vector<Complex>& v);
// The middle value; of an even count the mean of the two middle ones.
double median(std::vector<double> v);
// The sample variance (divided by n - 1): NeedsTwoValues for one value.
uint16_t variance(const std::vector<double>& v, double& out);
// Ascending; a NaN sorts last.
void sortAscending(std::vector<double>& v);
// Each element becomes the sum of it and every one before it.
void runningSums(std::vector<Complex>& v);

// The least-squares line y = slope * x + intercept. NeedsTwoValues for fewer
// than two points, EqualXs when every x is the same.
struct Line {
    double slope = 0, intercept = 0;
};
uint16_t fitLine(const std::vector<double>& xs, const std::vector<double>& ys, Line& out);

}  // namespace data

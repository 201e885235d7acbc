// The graph's plot records (the SDK's layout, so Libraries fill them), the
// sample x array handed to the Libraries, and the flags of the last sampling
// pass. Records own their arrays (malloc'd, released with free()).
#pragma once
#include <array>
#include <cstdint>
#include <cstring>

#include "sumora_library.h"

namespace graph {
constexpr int MaxRecords = 20;
constexpr int Columns = 176;
// A sample whose evaluation failed; recognised by exact equality.
inline const double UndefinedSample = [] {
    const uint64_t bits = 0xBAE0143E71A87A6Eull;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}();
inline bool isUndefined(double y) { return y == UndefinedSample; }
// Marker codes of the text records, which take part in no range or trace.
constexpr uint16_t LabelAtPoints = 10, LabelAtPixel = 11;
}  // namespace graph

struct PlotSet {
    std::array<SumoraPlotRecord, graph::MaxRecords> records{};
    int recordCount = 0;
    // The count (176.0) stands before the first x, as Libraries read it.
    std::array<double, graph::Columns + 1> sampleStorage{};
    bool imagIgnored = false;
    uint16_t rescaleRequest = 0;

    // Every record empty, of kind 1, with inverted extents.
    PlotSet();
    ~PlotSet();
    PlotSet(const PlotSet&) = delete;
    PlotSet& operator=(const PlotSet&) = delete;

    double* sampleX() { return sampleStorage.data() + 1; }
    const double* sampleX() const { return sampleStorage.data() + 1; }
    // Frees the record's arrays and empties its counts and label.
    void clearRecord(int index);
};

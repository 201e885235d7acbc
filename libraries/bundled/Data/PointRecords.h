// Point data hung on the graph's plot records (sumora_library.h): the
// points, how they are joined, their marker and label text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "LibraryTable.h"
#include "sumora_library.h"

namespace data {

// The graph's records (SumoraPlotRecord), and the longest label text.
constexpr int GraphRecords = 20;
constexpr size_t LabelUnits = 59;

struct Points {
    std::vector<double> xs, ys;
    // Per point: non-zero joins it to the point before. Empty: all joined.
    std::vector<uint8_t> joins;
};

struct PointStyle {
    uint16_t marker = 0;  // the record's marker code
    bool connect = false;
    std::u16string label;  // cut to LabelUnits
};

// Fills the next free record with the finite points: a point whose x or y
// is not finite is left out and the line breaks there. The record's own
// arrays are released first. False (no record added) when no record is
// free, no point is finite or the storage cannot be had.
bool addPointRecord(const bundled::GraphCall& call, const Points& points, const PointStyle& style);

// Asks for the view to be set to the data extents after this pass.
void requestRescale(const bundled::GraphCall& call);

}  // namespace data

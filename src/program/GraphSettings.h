// The graph part of a workspace's settings, kept by the Program between a
// load and the next save until the graph view takes them over: grids, the
// autoscale and aspect options, the pen width, the default ranges and the
// pixel mapping of those ranges. Values are stored as the file gave them so
// that a load followed by a save writes them back unchanged.
#pragma once
#include <cstdint>

#include "workspace/files/WorkspaceRecord.h"

struct GraphView;

struct GraphSettings {
    double xGrid = 0;  // 0 no grid, negative automatic, positive fixed x spacing
    double yGrid = 0;
    uint16_t alwaysAutoscale = 0;
    uint16_t squareAspect = 0;
    uint16_t penWidthIndex = 0;  // 0..2; the graph makes its curve pens for it
    double defaultXMin = 0;
    double defaultXMax = 0;
    double defaultYMin = 0;
    double defaultYMax = 0;
    double yScale = 0;  // pixels per y unit (negative)
    double xScale = 0;  // pixels per x unit
    double yOffset = 0;  // pixel row of y = 0
    double xOffset = 0;  // pixel column of x = 0

    // The settings of a new workspace (the default ranges and their mapping).
    GraphSettings() { takeFrom(WorkspaceSettings{}); }

    // Takes each graph field among the first `fieldsRead` fields of the
    // file's settings (the leading fields a file delivered); the others keep
    // their values.
    void takeFrom(const WorkspaceSettings& s, int fieldsRead = wsfield::Count);
    // Puts every graph field into the file's settings.
    void putInto(WorkspaceSettings& s) const;

    // The graph view takes these over (an unsound mapping falls back to the
    // default ranges); and gives its own back, so the next save writes the
    // view as it stands.
    void applyTo(GraphView& view) const;
    void takeFrom(const GraphView& view);
};

// The two range operations that read the plotted data.
#pragma once

#include "graph/GraphView.h"
#include "graph/PlotSet.h"

// Saves the undo copy, shows the data extents (then the aspect step with
// autoscale allowed). Returns whether the curves must be resampled: the
// samples were not taken at the columns of the new x mapping.
bool autoscale(GraphView& view, const PlotSet& plots);

// Saves the undo copy and fits the y range, with a 5 % margin, to the data
// inside columns 0..174 of the current x range; undefined samples and text
// records are skipped. The x mapping stays; nothing needs resampling.
void scaleY(GraphView& view, const PlotSet& plots);

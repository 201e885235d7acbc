/*
 * Builds the text rows of the trace read-out and paints them with the cross-hair. traceRows
 * converts the cursor pixel to graph values and asks curveText for each curve's reading: sampled
 * records are looked up by column, while point records are searched for the best point or joined
 * segment. drawTrace only paints the finished rows, so the two steps can run separately.
 */
#include "graph/GraphTrace.h"

#include <cmath>
#include <optional>

#include "format/ValueText.h"
#include "graph/GraphCurves.h"
#include "graph/GraphGrid.h"

namespace {
const std::u16string NoValue = u" --  ";

struct Candidate {
    double x, y;
    bool interpolated;
};

bool joinedToPrevious(const SumoraPlotRecord& r, int i) {
    return i >= 1 && r.connect == 1 && (!r.connectFlags || r.connectFlags[i] == 1);
}

// The point or interpolated value of a point-data record nearest the
// cursor's y, within 1.5 columns of the cursor's x.
std::optional<Candidate> nearestCandidate(const SumoraPlotRecord& r, double xc, double yc, double tol) {
    std::optional<Candidate> best;
    if (!r.xs || !r.ys) return best;
    for (int i = 0; i < r.pointCount; ++i) {
        const double qx = r.xs[i], qy = r.ys[i];
        // Strict comparisons leave a point exactly tol away out of reach.
        const bool nearQ = qx > xc - tol && qx < xc + tol;
        std::optional<Candidate> c;
        if (joinedToPrevious(r, i)) {
            const double px = r.xs[i - 1], py = r.ys[i - 1];
            const double dx0 = xc - px, dx = qx - px;
            // True when the cursor lies past the previous point and no further than this one, in
            // either x direction. A vertical segment has dx = 0 and fails, which also keeps the
            // division below from dividing by zero.
            if (dx * dx0 > 0 && std::fabs(dx0) <= std::fabs(dx)) {
                if (nearQ) c = Candidate{qx, qy, false};
                else if (!graph::isUndefined(py)) c = Candidate{xc, py + (qy - py) / dx * dx0, true};
            }
        } else if (nearQ) {
            c = Candidate{qx, qy, false};
        }
        if (!c || graph::isUndefined(c->y)) continue;
        // On equal distance the earlier candidate stays.
        if (!best || std::fabs(c->y - yc) < std::fabs(best->y - yc)) best = c;
    }
    return best;
}

std::u16string number(const FormatSettings& format, double v) {
    return formatNumber(format, v, 0, false, false);
}

std::u16string curveText(const SumoraPlotRecord& r, const GraphView& v, const FormatSettings& format) {
    const double xc = v.xAt(v.cursorX), yc = v.yAt(v.cursorY);
    if (r.kind == 1) {
        // The cursor column indexes ys directly, so it is checked against both ends first.
        if (!r.ys || v.cursorX < 0 || v.cursorX >= r.pointCount || graph::isUndefined(r.ys[v.cursorX]))
            return NoValue;
        return number(format, r.ys[v.cursorX]);
    }
    // Dividing by xScale turns 1.5 columns into x units: 0.15 at 10 pixels per unit.
    const auto c = nearestCandidate(r, xc, yc, 1.5 / v.xScale);
    if (!c) return NoValue;
    if (c->interpolated) return number(format, c->y) + u" (I)";
    return number(format, c->x) + u", " + number(format, c->y);
}
}  // namespace

std::vector<TraceRow> traceRows(const GraphView& v, const PlotSet& plots, const FormatSettings& format) {
    std::vector<TraceRow> rows;
    rows.push_back({0, u"x=" + rangeLabelText(v.xAt(v.cursorX))});
    rows.push_back({0, u"y=" + rangeLabelText(v.yAt(v.cursorY))});
    // The 2 stands for the x and y rows already added; skipped text records do not use up a
    // curve's place.
    for (int i = plots.recordCount - 1; i >= 0 && rows.size() < 2 + graph::MaxTraceCurves; --i) {
        const SumoraPlotRecord& r = plots.records[i];
        if (r.marker >= graph::LabelAtPoints) continue;
        std::u16string text = curveText(r, v, format);
        if (text.size() > graph::TraceRowChars) text.resize(graph::TraceRowChars);
        rows.push_back({r.colour, std::move(text)});
    }
    return rows;
}

void drawTrace(Painter& p, const GraphView& v, const std::vector<TraceRow>& rows) {
    p.fillRect(v.cursorX, 0, 1, v.plotHeight, graph::CrossHairRgb);
    p.fillRect(0, v.cursorY, graph::PlotWidth, 1, graph::CrossHairRgb);
    int y = 12;
    for (const TraceRow& row : rows) {
        // An empty text ends the list, so rows after it are not drawn.
        if (row.text.empty()) break;
        const uint32_t rgb = row.colour ? graph::curveRgb(row.colour) : 0x000000;
        p.drawTextOnBackground(FontId::Label, 5, y, row.text, rgb, graph::BackgroundRgb);
        y += 13;
    }
}

/*
 * Copies the graph settings between three structures: this one, the workspace file's settings and
 * the graph view. Tables of member pointers pair the fields, and forEachField() and
 * forEachViewField() walk them, so both directions of a copy share one table. A new field needs a
 * row in the file tables and in the view tables, or it is lost on one side.
 */
#include "program/GraphSettings.h"

#include <algorithm>

#include "graph/GraphView.h"

namespace {

// A graph field beside the field of the file's settings it is kept as.
template <class T>
struct GraphField {
    int index;  // in file order
    T GraphSettings::*graph;
    T WorkspaceSettings::*file;
};

using G = GraphSettings;
using W = WorkspaceSettings;

constexpr GraphField<double> Reals[] = {
    {wsfield::XGrid, &G::xGrid, &W::xGrid},
    {wsfield::YGrid, &G::yGrid, &W::yGrid},
    {wsfield::DefaultXMin, &G::defaultXMin, &W::defaultXMin},
    {wsfield::DefaultXMax, &G::defaultXMax, &W::defaultXMax},
    {wsfield::DefaultYMin, &G::defaultYMin, &W::defaultYMin},
    {wsfield::DefaultYMax, &G::defaultYMax, &W::defaultYMax},
    {wsfield::YScale, &G::yScale, &W::yScale},
    {wsfield::XScale, &G::xScale, &W::xScale},
    {wsfield::YOffset, &G::yOffset, &W::yOffset},
    {wsfield::XOffset, &G::xOffset, &W::xOffset},
};

// Kept apart from Reals because a member pointer carries its field's type; the visitors are
// generic lambdas, compiled once for double and once for uint16_t.
constexpr GraphField<uint16_t> Words[] = {
    {wsfield::AlwaysAutoscale, &G::alwaysAutoscale, &W::alwaysAutoscale},
    {wsfield::SquareAspect, &G::squareAspect, &W::squareAspect},
    {wsfield::PenWidthIndex, &G::penWidthIndex, &W::penWidthIndex},
};

// The same fields in the graph view.
template <class T>
struct ViewField {
    T GraphSettings::*graph;
    T GraphView::*view;
};
using V = GraphView;

constexpr ViewField<double> ViewReals[] = {
    {&G::xGrid, &V::xGrid},
    {&G::yGrid, &V::yGrid},
    {&G::defaultXMin, &V::defaultXMin},
    {&G::defaultXMax, &V::defaultXMax},
    {&G::defaultYMin, &V::defaultYMin},
    {&G::defaultYMax, &V::defaultYMax},
    {&G::yScale, &V::yScale},
    {&G::xScale, &V::xScale},
    {&G::yOffset, &V::yOffset},
    {&G::xOffset, &V::xOffset},
};

constexpr ViewField<uint16_t> ViewWords[] = {
    {&G::alwaysAutoscale, &V::alwaysAutoscale},
    {&G::squareAspect, &V::squareAspect},
    {&G::penWidthIndex, &V::penWidthIndex},
};

template <class Visit>
void forEachViewField(Visit visit) {
    for (const auto& f : ViewReals) visit(f);
    for (const auto& f : ViewWords) visit(f);
}

template <class Visit>
void forEachField(Visit visit) {
    for (const auto& f : Reals) visit(f);
    for (const auto& f : Words) visit(f);
}

}  // namespace

void GraphSettings::takeFrom(const WorkspaceSettings& s, int fieldsRead) {
    forEachField([&](const auto& f) {
        // The index is zero-based: with fieldsRead 6 the field of index 5 is taken, with 5 it
        // keeps its value.
        if (f.index < fieldsRead) this->*f.graph = s.*f.file;
    });
}

void GraphSettings::putInto(WorkspaceSettings& s) const {
    forEachField([&](const auto& f) { s.*f.file = this->*f.graph; });
}

void GraphSettings::applyTo(GraphView& view) const {
    forEachViewField([&](const auto& f) { view.*f.view = this->*f.graph; });
    // Only the view's copy is limited: a stored 7 becomes 2 there, while this object still holds 7
    // until takeFrom(view) brings the 2 back.
    view.penWidthIndex = std::min<uint16_t>(view.penWidthIndex, 2);
    // Comes after the copy, since it has to judge the new scales and offsets against the new
    // default ranges.
    view.repairMapping();
    view.needsRedraw = true;
}

void GraphSettings::takeFrom(const GraphView& view) {
    forEachViewField([&](const auto& f) { this->*f.graph = view.*f.view; });
}

#include "input/RpnUndo.h"

#include <algorithm>

#include "input/RpnStack.h"

namespace {

// Kind 1: the pushed block goes and the one before it is the entry again.
void unpush(ListContext& cx) {
    BlockList& list = cx.list;
    if (list.count() < 2) return;
    const int last = list.count() - 1;
    const bool wasActive = list.activeIndex == last;
    list.blocks.pop_back();
    if (wasActive) --list.activeIndex;
    Block& before = *list.blocks.back();
    before.state = 0;
    releaseText(before);
    if (list.activeIndex <= list.firstVisible) list.firstVisible = int16_t(std::max(0, list.activeIndex - 1));
    if (list.activeIndex == list.count() - 1) cx.editLine.setText(cx.undo.text);
}

// Kind 2: the merged block is split back into S and T above a fresh entry.
void unmerge(ListContext& cx) {
    BlockList& list = cx.list;
    const int remembered = list.activeIndex;
    list.activeIndex = int16_t(list.count() - 1);
    commitEditLine(cx, CommitExecute);
    const int a = list.activeIndex;
    if (a < 2) return;
    setAndEvaluate(cx, a - 2, cx.undo.text2);
    setAndEvaluate(cx, a - 1, cx.undo.text);
    if (remembered + 1 != a) list.activeIndex = int16_t(remembered);
}

void unconsume(ListContext& cx) {
    BlockList& list = cx.list;
    const int t = list.count() - 2;
    if (t < 0) return;
    setAndEvaluate(cx, t, cx.undo.text2);
    if (list.activeIndex == t + 1)
        cx.editLine.setText(cx.undo.text);
    else
        setAndEvaluate(cx, t + 1, cx.undo.text);
}

// A negative kind: block i had its text replaced. Its answer follows the
// text given back, also on the active block (which the entry line shows).
void unreplace(ListContext& cx, int i) {
    if (!cx.list.at(i)) return;
    setAndEvaluate(cx, i, cx.undo.text);
    if (i == cx.list.activeIndex) cx.editLine.setText(cx.undo.text);
}

}  // namespace

void undoLastOperation(ListContext& cx) {
    switch (cx.undo.kind) {
    case 0: return;
    case 1: unpush(cx); break;
    case 2: unmerge(cx); break;
    case 3: setAndEvaluate(cx, cx.list.count() - 2, cx.undo.text); break;
    case 4: unconsume(cx); break;
    default:
        if (cx.undo.kind < 0) unreplace(cx, -cx.undo.kind - 1);
        break;
    }
    cx.undo.clear();
    cx.metrics.updateScrollBar();
    cx.ui.requestRepaint();
}

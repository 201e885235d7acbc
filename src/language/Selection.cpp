/*
 * Refuses or widens a selection in place; with length 0 the widened columns are 1..0, reversed yet
 * accepted.
 */
#include "language/Selection.h"

namespace eval {

ErrorCode fitToText(Selection& s, int length) {
    if (s.firstRow != 1 || s.lastRow != 1) return err::InvalidParameter;
    if (s.firstCol < 1) {
        s.firstCol = 1;
        s.lastCol = length;
    } else if (s.lastCol > length || s.firstCol > s.lastCol) {
        return err::InvalidParameter;
    }
    return err::None;
}

}  // namespace eval

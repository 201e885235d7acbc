// Renumbering the ANS(n) references of a block's text when blocks are
// combined or moved (the RPN builder): a reference to the block n back must
// name n-1 or n+1 blocks back afterwards.
#pragma once
#include <string>

#include "values/Matrix.h"

// delta is +1 or -1. Every "ANS(d)" and "ANS(dd)" with decimal digits is
// renumbered by delta on 16-bit character codes:
//   one digit:  d+delta, a result above 9 wraps to 0; a result of 0 with a
//               removedAnswer (the answer of a block that goes away) replaces
//               the whole reference by that answer's first element, written
//               "(%0.8G)" or "(%0.8G%+0.8Gi)"; the text is then cut to 99
//               characters. A numeric answer is needed; with a string or
//               empty answer the reference stays ANS(0).
//   two digits: the second digit moves by delta and carries into the first,
//               the first held within 0..9 (ANS(10)-1 is ANS(09), ANS(99)+1
//               is ANS(90)).
// Anything else (no digit, a digit that would fall below 0, three digits)
// is left alone. Returns false for a null text or one without "ANS(", true
// otherwise whatever changed.
bool renumberAnsReferences(std::u16string* text, int delta, const Matrix* removedAnswer);

// The text of a string value (type 3): the characters in its real array up
// to the terminator, never read past the record's capacity. Empty for
// anything that is not a string.
#pragma once
#include <string>

#include "values/Matrix.h"

std::u16string matrixString(const Matrix* value);

/*
 * Classifies characters by plain range comparisons, so no locale affects the result.
 */
#include "language/CharClass.h"

bool isNumberChar(char16_t ch) { return (ch >= u'0' && ch <= u'9') || ch == u'.'; }

bool isLetter(char16_t ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); }

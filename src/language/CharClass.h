// Character classes of the expression language. Only ASCII counts: the
// language's letters and digits are the plain Latin ones.
#pragma once

// "0"-"9" and ".".
bool isNumberChar(char16_t ch);
// "a"-"z" and "A"-"Z" only.
bool isLetter(char16_t ch);

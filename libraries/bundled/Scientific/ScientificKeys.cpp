/*
 * Holds a constant table of 33 key definitions, eleven for each of shift levels 2 to 4, and hands
 * it out as one page object labelled "Sci". The entry points pass that same page both to the
 * routine that types a key's text and to the one that draws the legend, so a changed row affects
 * the two together. Nothing here is modified at run time.
 */
#include "ScientificKeys.h"

namespace scientific {
namespace {

using bundled::KeyDef;

// Level 2: everyday functions; level 3: inverse trigonometry and complex
// parts; level 4: hyperbolic functions and rounding.
const KeyDef Keys[] = {
    {2, '1', "sin", u"sin(", u"sin"},
    {2, '2', "cos", u"cos(", u"cos"},
    {2, '3', "tan", u"tan(", u"tan"},
    {2, '4', "ln", u"ln(", u"ln"},
    {2, '5', "log", u"log(", u"log"},
    {2, '6', "exp", u"exp(", u"exp"},
    {2, '7', "sqrt", u"sqrt(", u"sqrt"},
    {2, '8', "x^y", u"^", u"^"},
    {2, '9', "x^2", u"^2", u"(@)^2"},
    {2, '.', "pi", u"pi", u"pi"},
    {2, '0', "x!", u"!", u"!"},

    {3, '1', "asin", u"asin(", u"asin"},
    {3, '2', "acos", u"acos(", u"acos"},
    {3, '3', "atan", u"atan(", u"atan"},
    {3, '4', "abs", u"abs(", u"abs"},
    {3, '5', "arg", u"arg(", u"arg"},
    {3, '6', "conj", u"conj(", u"conj"},
    {3, '7', "10^x", u"10^", u"10^(@)"},
    {3, '8', "1/x", u"1/", u"1/(@)"},
    {3, '9', "mod", u"mod(", u"mod"},
    {3, '.', "<", u"<", u"<"},
    {3, '0', ">", u">", u">"},

    {4, '1', "sinh", u"sinh(", u"sinh"},
    {4, '2', "cosh", u"cosh(", u"cosh"},
    {4, '3', "tanh", u"tanh(", u"tanh"},
    {4, '4', "asinh", u"asinh(", u"asinh"},
    {4, '5', "acosh", u"acosh(", u"acosh"},
    {4, '6', "atanh", u"atanh(", u"atanh"},
    {4, '7', "floor", u"floor(", u"floor"},
    {4, '8', "ceil", u"ceil(", u"ceil"},
    {4, '9', "int", u"int(", u"int"},
    {4, '.', "min", u"min(", u"min"},
    {4, '0', "max", u"max(", u"max"},
};

// The row count is worked out from the array, so adding or removing a key needs no second edit
// here.
const bundled::KeyPage Page{Keys, sizeof Keys / sizeof Keys[0], "Sci"};

}  // namespace

// The reference is to an object that lives as long as the Library is loaded, so callers may keep
// it and have nothing to release.
const bundled::KeyPage& keyPage() { return Page; }

}  // namespace scientific

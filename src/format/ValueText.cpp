// formatNumber: one complex number in the display format.
#include "format/ValueText.h"

#include <cmath>
#include <numbers>

#include "format/DecimalText.h"
#include "format/FractionText.h"
#include "format/HexText.h"
#include "format/NumberPrinter.h"
#include "platform/Text.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr char kDegreeSign = '\xB0';  // U+00B0 in Latin-1
constexpr double kFixedLimit = 100000000.0;  // above this Fixed switches to E

// The template as it is printed for one call, and what it tells.
struct Template {
    std::string text;  // "% #0.05G"; position 7 is E where the notation is K
    char conversion = 0;
    int precision = 0;
    bool autoDigits = false;
    double lim = 1;  // Fixed prints |x| below this in exponent form
};

bool readTemplate(const FormatSettings& settings, Template& t) {
    t.text = toLatin1(settings.displayFormatText());
    std::string& s = t.text;
    if (s.size() < 8 || s[0] != '%' || s[5] < '0' || s[5] > '9' || s[6] < '0' || s[6] > '9')
        return false;
    s.resize(8);
    if (s[5] == '0' && s[6] == '0') {
        t.autoDigits = true;
        s[5] = '1';
        s[6] = '4';
    }
    t.conversion = s[7];
    t.precision = (s[5] - '0') * 10 + (s[6] - '0');
    if (t.conversion == 'K') s[7] = 'E';
    t.lim = std::pow(10.0, -t.precision);
    return true;
}

// Fixed shows 0 and lim <= |x| <= 1e8 as decimals, everything else in
// exponent form with the same precision.
std::string fixedOrScientific(const Template& t, double x) {
    if (t.conversion != 'f') return printNumber(std::string_view(t.text), x);
    double ax = std::fabs(x);
    if (x == 0 || (t.lim <= ax && ax <= kFixedLimit))
        return printNumber(std::string_view(t.text), x);
    std::string scientific = t.text;
    scientific[7] = 'E';
    return printNumber(std::string_view(scientific), x);
}

std::string decimal(const Template& t, double x) {
    std::string text = fixedOrScientific(t, x);
    if (t.conversion == 'K') engineering(text);
    if (t.conversion != 'G' && t.autoDigits) trimZeros(text);
    return text;
}

std::string decimalNotation(Template& t, double re, double im, bool degrees, bool polar) {
    int angleDigits = t.conversion == 'G' ? t.precision : t.precision + 1;
    if (im == 0) return decimal(t, re);
    if (re == 0 && !polar) return decimal(t, im) + "i";
    // A complex number shows at most 7 significant digits.
    if (t.precision >= 7) {
        int reduced = t.conversion == 'G' ? 7 : 6;
        t.text.replace(3, 4, reduced == 7 ? "0.07" : "0.06");
        t.precision = reduced;
        t.lim = std::pow(10.0, -reduced);
        angleDigits = 5;
    }
    std::string text = decimal(t, re);
    if (polar) {
        text += "@" + printNumber("%0." + std::to_string(angleDigits) + "G", im);
        if (degrees) text += kDegreeSign;
        return text;
    }
    t.text[1] = '+';
    return text + decimal(t, im) + "i";
}

std::string fractionNotation(const Template& t, double re, double im) {
    double tolerance = std::ldexp(1.0, -t.precision);
    if (im == 0) return fractionText(re, tolerance);
    if (re == 0) return fractionText(im, tolerance) + "i";
    std::string imaginary = fractionText(im, tolerance);
    if (!imaginary.empty() && imaginary[0] == ' ') imaginary[0] = '+';
    return fractionText(re, tolerance) + imaginary + "i";
}

}  // namespace

std::u16string formatNumber(const FormatSettings& settings, double re, double im, bool degrees,
                            bool polar) {
    if (!std::isfinite(re) || !std::isfinite(im)) return u"Inf";
    Template t;
    if (!readTemplate(settings, t)) return {};
    // A negative zero shows as 0, not "-0.0000".
    re += 0.0;
    im += 0.0;
    char c = t.conversion;
    bool decimalKind = c == 'G' || c == 'E' || c == 'K' || c == 'f' || c < 'X';
    // Polar form belongs to the decimal notations: a magnitude and an angle
    // written as a fraction or hexadecimal pair would read as re + im*i.
    if (decimalKind && polar && im != 0) {
        double r, a;
        if (re == 0) {
            r = std::fabs(im);
            a = im > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
        } else {
            r = std::hypot(re, im);
            a = std::atan2(im, re);
        }
        if (degrees) a *= kDegreesPerRadian;
        re = r;
        im = a;
    } else {
        polar = false;
    }
    std::string text;
    if (decimalKind) text = decimalNotation(t, re, im, degrees, polar);
    else if (c == 'Y') text = fractionNotation(t, re, im);
    else if (c == 'X') text = hexText(re, im);
    return fromLatin1(text);
}

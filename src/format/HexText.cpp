#include "format/HexText.h"

#include <cmath>

#include "format/NumberPrinter.h"

namespace {

struct HexPart {
    double value;
    double truncated;
    bool big;
    bool zero;  // truncates to 0 and is not big
};

HexPart hexPart(double x) {
    double t = std::trunc(x);
    // Decided on x, not t: 4294967295.5 is big though its truncation fits.
    bool big = !(t >= 0 && x <= 4294967295.0);
    return {x, t, big, !big && t == 0};
}

std::string hex(double truncated) { return printNumber(std::string_view("%#8.8X"), truncated); }
std::string big(std::string_view pattern, double x) { return printNumber(pattern, x); }

// Every prefix reads "0x" while the digits stay upper case.
void lowerPrefixes(std::string& text) {
    int turned = 0;
    for (char& ch : text) {
        if (turned == 2) break;
        if (ch == 'X') {
            ch = 'x';
            ++turned;
        }
    }
}

}  // namespace

std::string hexText(double re, double im) {
    HexPart r = hexPart(re);
    HexPart i = hexPart(im);
    std::string text;
    if (i.zero) {
        if (r.zero) text = "0x00000000";
        else if (r.big) text = big("%#0.6G", r.value);
        else text = hex(r.truncated);
    } else if (r.zero) {
        text = i.big ? big("%#0.6G", i.value) + "i" : hex(i.truncated) + "i";
    } else if (!r.big && !i.big) {
        text = hex(r.truncated) + "+" + hex(i.truncated) + "i";
    } else {
        text = big("%#0.6G", r.value) + big("%+#0.6G", i.value) + "i";
    }
    lowerPrefixes(text);
    return text;
}

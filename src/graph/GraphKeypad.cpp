/*
 * Holds one table of the graph's digit keys and derives the clickable keypad's faces from it, so a
 * label or arrow changed in Keys shows up both in keys() and in faces().
 */
#include "graph/GraphKeypad.h"

namespace graphkeypad {
namespace {

constexpr std::array<Key, 10> Keys = {{
    {u'1', 0, 0, u"Zoom", u"In", Arrow::None},
    {u'2', 1, 0, {}, {}, Arrow::Up},
    {u'3', 2, 0, u"Zoom", u"Out", Arrow::None},
    {u'4', 0, 1, {}, {}, Arrow::Left},
    {u'5', 1, 1, u"Auto", u"scale", Arrow::None},
    {u'6', 2, 1, {}, {}, Arrow::Right},
    {u'7', 0, 2, u"Scale", u"Y", Arrow::None},
    {u'8', 1, 2, {}, {}, Arrow::Down},
    {u'9', 2, 2, u"Default", u"View", Arrow::None},
    {u'0', 1, 3, u"Grids", {}, Arrow::None},
}};

std::u16string_view arrowGlyph(Arrow a) {
    switch (a) {
    case Arrow::Up: return u"\u2191";
    case Arrow::Down: return u"\u2193";
    case Arrow::Left: return u"\u2190";
    case Arrow::Right: return u"\u2192";
    case Arrow::None: break;
    }
    return {};
}

// An arrow takes precedence: the two text lines are ignored for a pan key.
std::u16string faceOf(const Key& k) {
    if (k.arrow != Arrow::None) return u"Pan\n" + std::u16string(arrowGlyph(k.arrow));
    std::u16string face(k.line1);
    if (!k.line2.empty()) face += u"\n" + std::u16string(k.line2);
    return face;
}

}  // namespace

const std::array<Key, 10>& keys() { return Keys; }

KeypadFaces faces() {
    KeypadFaces out;
    // Relies on the digit entries of HandheldKey being consecutive from Digit0: u'7' lands seven
    // places after it, with the face "Scale" over "Y".
    for (const Key& k : Keys) out[size_t(HandheldKey::Digit0) + size_t(k.digit - u'0')] = faceOf(k);
    out[size_t(HandheldKey::Action)] = u"Trace";
    out[size_t(HandheldKey::Star)] = u"";
    out[size_t(HandheldKey::Pound)] = u"";
    return out;
}

}  // namespace graphkeypad

// Hand-built workspace files of every version with the same content, laid out
// by the version's own rules, for the decoder tests and the fuzz seeds.
#pragma once
#include <string>

#include "workspace/files/FileBuilder.h"

namespace sample {

inline const std::u16string Description = u"Sample";

// Settings of the sample: version 1 stores the two origin offsets as int16.
inline FileBuilder& settings(FileBuilder& b, unsigned version) {
    b.f64(3).f64(4);                                  // grids (dropped by versions 1, 2)
    b.u16(1).u16(0).u16(1);                           // autoscale, square, pen width
    b.u16(0x0203).u16(2).u16(5).u16(11).u16(12);      // format, rows, layout (read as 1), rpn
    b.f64(-5).f64(5).f64(-6).f64(6).f64(-15).f64(17.5);
    if (version == 1)
        b.u16(uint16_t(-7)).u16(33);
    else
        b.f64(90.5).f64(88.25);
    return b;
}

// Versions 1-4 and 6: 29 letter records; a, c set, record 8 (i) and 26 set
// but belonging to no variable, the rest of type 0.
inline FileBuilder& letterVariables(FileBuilder& b, unsigned version) {
    for (int k = 0; k < 29; ++k) {
        if (k == 0)
            b.number(version, 1.5, 2);
        else if (k == 2)
            b.string(version, u"text");
        else if (k == 8 || k == 26)
            b.number(version, 100 + k, 0);
        else
            b.emptyValue(version);
    }
    return b;
}

inline FileBuilder& namedVariables(FileBuilder& b) {
    b.u16(3).nameSlot(u"alpha").nameSlot(u"s").nameSlot(u"b");
    return b.number(5, 1.5, 2).string(5, u"text").number(5, 7, 0);
}

inline FileBuilder& functionsAndBlocks(FileBuilder& b) {
    b.u16(1).block(u"x^2", u"Sq", 1);
    return b.u16(2).block(u"1+1", nullptr, 0x10).block(u"", u"named", 3);
}

inline FileBuilder file(unsigned version) {
    FileBuilder b;
    b.header(version, 1, 1, 0, Description);
    if (version == 0 || version > 6) return b.zeros(200);
    settings(b, version);
    version == 5 ? namedVariables(b) : letterVariables(b, version);
    return functionsAndBlocks(b);
}

}  // namespace sample

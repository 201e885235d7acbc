// A fresh Program on a temporary root, with helpers to type blocks, reach
// variables and build workspace files byte by byte.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "language/Variables.h"
#include "platform/Text.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"
#include "workspace/MatrixString.h"
#include "workspace/files/ByteWriter.h"

struct WorkspaceFixture : ::testing::Test {
    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), root.path() / "no-libraries"), &ui};

    void type(const char16_t* line) {
        program.editLine().setText(line);
        program.commitEditLine(CommitExecute);
    }
    // A global variable's value, or null when there is none of that name.
    Matrix* global(const char16_t* name) {
        Interpreter& in = program.interpreter();
        const int index = findVariable(in, name);
        return index == var::NotFound ? nullptr : resolveVariable(in, index);
    }
    double number(const char16_t* name) {
        Matrix* m = global(name);
        return m && m->re && m->type != MATRIX_STRING ? m->re[0] : -12345.0;
    }
    std::u16string text(const char16_t* name) { return matrixString(global(name)); }
    void setNumber(const char16_t* name, double v) {
        std::u16string copy(name);
        Interpreter& in = program.interpreter();
        int index = findVariable(in, name);
        if (index == var::NotFound) index = addVariable(in, copy.data(), nullptr);
        copyValMatrix(resolveVariable(in, index), v, 0);
    }
    const Block& block(int i) { return *program.blockList().at(i); }
    std::string file(const std::string& relative) { return root.read(relative); }
};

// Little-endian file bytes written field by field, for files built by hand.
struct FileBytes {
    ByteWriter w;
    FileBytes& u16(uint16_t v) { return w.u16(v), *this; }
    FileBytes& i16(int16_t v) { return w.u16(uint16_t(v)), *this; }
    FileBytes& u32(uint32_t v) { return w.u32(v), *this; }
    FileBytes& f64(double v) { return w.f64(v), *this; }
    // Units with their terminator.
    FileBytes& text(std::u16string_view t) { return w.units(t), w.u16(0), *this; }
    // A 24-byte name slot.
    FileBytes& nameSlot(std::u16string_view name) {
        w.units(name);
        w.zeros(24 - 2 * name.size());
        return *this;
    }
    // The header of a version with an N-unit description (spare, round, polar flags).
    FileBytes& header(uint16_t version, std::u16string_view description, uint16_t spare = 1,
                      uint16_t round = 0, uint16_t polar = 0) {
        u16(version).u16(0).u16(0).u16(0).u16(spare).u16(0).u16(round).u16(polar);
        u16(uint16_t(description.size() + 1));
        return text(description);
    }
    // A settings block with the given format code and grids; version 1 has
    // 16-bit offsets.
    FileBytes& settings(uint16_t version, uint16_t formatCode, double xGrid = 0, double yGrid = 0,
                        uint16_t answerRows = 1) {
        f64(xGrid).f64(yGrid).u16(1).u16(0).u16(2).u16(formatCode).u16(answerRows).u16(7);
        u16(11).u16(12).f64(-5).f64(5).f64(-3).f64(3).f64(-30).f64(17.6);
        if (version == 1) return i16(90).i16(88);
        return f64(90).f64(88);
    }
    // A 1x1 number record (S u16 before version 4).
    FileBytes& numberRecord(uint16_t version, double re, double im = 0) {
        u16(1).u16(1).u16(1);
        if (version < 4) u16(8); else u32(8);
        return f64(re).f64(im);
    }
    FileBytes& emptyRecord(uint16_t version) {
        u16(0).u16(0).u16(0);
        return version < 4 ? u16(0) : u32(0);
    }
    FileBytes& blockRecord(std::u16string_view textUnits, std::u16string_view name, uint32_t flags) {
        if (textUnits.empty()) u16(0); else u16(uint16_t(2 * (textUnits.size() + 1))).text(textUnits);
        if (name.empty()) u16(0); else u16(uint16_t(2 * (name.size() + 1))).text(name);
        return u32(flags);
    }
    std::string bytes() const {
        const auto& d = w.data();
        return std::string(reinterpret_cast<const char*>(d.data()), d.size());
    }
};

inline std::string asString(const std::vector<uint8_t>& v) {
    return std::string(reinterpret_cast<const char*>(v.data()), v.size());
}

// Where the two strings first differ, for a readable failure.
inline std::string firstDifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "equal";
    return "differ at byte " + std::to_string(i) + " (sizes " + std::to_string(a.size()) + ", " +
           std::to_string(b.size()) + ")";
}

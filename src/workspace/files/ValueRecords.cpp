/*
 * Reads and writes the matrix and block records of a workspace file. A matrix record is a shape, a
 * type, a byte size and two arrays of that size, real parts first; a block record is two
 * length-prefixed texts and a flags word. Readers tell a short file from a record that is whole
 * but cannot be used, and change the caller's output only when the record is whole. A null output
 * skips a record while still checking it.
 */
#include "workspace/files/ValueRecords.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "values/MatrixText.h"

namespace {

double readDouble(const uint8_t* p) {
    uint64_t raw = 0;
    for (int i = 7; i >= 0; --i) raw = (raw << 8) | p[i];
    return std::bit_cast<double>(raw);
}

// A record without cells: shape and type as given, capacity 0.
Matrix* dataless(uint16_t rows, uint16_t cols, int16_t type) {
    // Made without cells and then given its shape directly, so rows * cols may exceed the
    // capacity; code reading cells has to check the capacity first.
    Matrix* m = newMatrix(0, 0);
    if (!m) return nullptr;
    m->rows = rows;
    m->cols = cols;
    m->type = type;
    return m;
}

Matrix* numeric(uint16_t rows, uint16_t cols, int16_t type, std::span<const uint8_t> re,
                std::span<const uint8_t> im) {
    size_t n = size_t(rows) * cols;
    Matrix* m = newMatrix(0, 0);
    if (!m) return nullptr;
    // A 0-element shape still gets its one cell, as the library makes them.
    if (resizeMatrix(m, n ? rows : 1, n ? cols : 1) != MATRIX_OK) {
        delMatrix(m);
        return nullptr;
    }
    for (size_t i = 0; i < n; ++i) {
        m->re[i] = readDouble(re.data() + 8 * i);
        m->im[i] = readDouble(im.data() + 8 * i);
    }
    // Puts back the shape from the file, since a 0 by 3 record was resized to 1 by 1 above.
    m->rows = rows;
    m->cols = cols;
    m->type = type;
    return m;
}

Matrix* text(std::span<const uint8_t> re) {
    std::u16string chars = textFromUnits(re, re.size() / 2);
    Matrix* m = newMatrix(0, 0);
    if (!m) return nullptr;
    if (copyStrMatrix(m, chars.c_str()) != MATRIX_OK) {
        delMatrix(m);
        return nullptr;
    }
    return m;
}

std::u16string_view upToZero(std::u16string_view s, size_t keep) {
    s = s.substr(0, s.find(u'\0'));
    return s.substr(0, keep);
}

void writeText(ByteWriter& out, const std::optional<std::u16string>& text, size_t keep) {
    if (!text) {
        out.u16(0);
        return;
    }
    // The length counts bytes including the terminator: "AB" gives 2 * (2 + 1) = 6. An empty text
    // thus has length 2 and stays distinct from an absent one, which has 0.
    auto body = upToZero(*text, keep);
    out.u16(static_cast<uint16_t>(2 * (body.size() + 1)));
    out.units(body);
    out.u16(0);
}

bool readText(ByteReader& in, size_t keep, std::optional<std::u16string>* into) {
    uint16_t bytes;
    if (!in.u16(bytes)) return false;
    auto view = in.take(bytes);
    if (view.size() != bytes) return false;
    if (into) {
        if (bytes == 0)
            into->reset();
        else
            *into = textFromUnits(view, keep);
    }
    return true;
}

}  // namespace

RecordRead readMatrixRecord(ByteReader& in, uint16_t version, OwnedMatrix* into) {
    uint16_t rows, cols, rawType;
    uint32_t size = 0;
    if (!in.u16(rows) || !in.u16(cols) || !in.u16(rawType)) return RecordRead::Short;
    // Versions below 4 store the byte size in 16 bits, later ones in 32.
    if (version < 4) {
        uint16_t small;
        if (!in.u16(small)) return RecordRead::Short;
        size = small;
    } else if (!in.u32(size)) {
        return RecordRead::Short;
    }
    // Both arrays must be in the file before anything is made for them.
    if (size > in.remaining() / 2) {
        in.endShort();
        return RecordRead::Short;
    }
    auto re = in.take(size);
    auto im = in.take(size);
    auto type = static_cast<int16_t>(rawType);
    size_t elements = size_t(rows) * cols;
    bool usable = false;
    switch (type) {
    case MATRIX_EMPTY:
        usable = true;
        break;
    case MATRIX_NUMBER:
    case MATRIX_MATRIX:
        // Size 0 means a shape without cells. Otherwise the array must cover the shape: 2 by 3
        // needs at least 48 bytes, and surplus bytes are ignored.
        usable = size == 0 || (elements <= wsfile::ValueElements && size / 8 >= elements);
        break;
    case MATRIX_STRING:
        usable = size <= 8ull * wsfile::ValueElements;
        break;
    default:
        break;
    }
    // Both arrays have been consumed by now, so the position is just past this record and the
    // caller can go on to the next one.
    if (!usable) return RecordRead::Unusable;
    if (!into) return RecordRead::Whole;

    Matrix* m = nullptr;
    if (type == MATRIX_STRING)
        m = text(re);
    else if (type == MATRIX_EMPTY || size == 0)
        m = dataless(rows, cols, type);
    else
        m = numeric(rows, cols, type, re, im);
    // Running out of memory is reported like an unusable record, and the matrix in into stays as
    // it was.
    if (!m) return RecordRead::Unusable;
    into->reset(m);
    return RecordRead::Whole;
}

void writeMatrixRecord(ByteWriter& out, const Matrix* value) {
    if (!value) {
        out.u16(0);
        out.u16(0);
        out.u16(MATRIX_EMPTY);
        // The size is written as 32 bits in every case, so these records have to be read back as
        // version 4 or above.
        out.u32(0);
        return;
    }
    const Matrix& m = *value;
    out.u16(m.rows);
    out.u16(m.cols);
    out.u16(static_cast<uint16_t>(m.type));
    bool cells = m.capacity > 0 && m.re && m.im;
    if ((m.type == MATRIX_NUMBER || m.type == MATRIX_MATRIX) && cells) {
        uint64_t n = uint64_t(m.rows) * m.cols;
        // When the shape claims more cells than exist, or the byte size does not fit 32 bits, no
        // cells are written; the reader then makes a matrix with the shape alone.
        if (n > m.capacity || 8 * n > UINT32_MAX) n = 0;
        out.u32(static_cast<uint32_t>(8 * n));
        for (uint64_t i = 0; i < n; ++i) out.f64(m.re[i]);
        for (uint64_t i = 0; i < n; ++i) out.f64(m.im[i]);
        return;
    }
    if (m.type == MATRIX_STRING && cells) {
        auto* chars = reinterpret_cast<const char16_t*>(m.re);
        const uint64_t length = textLength(m);
        // Four UTF-16 units fit one 8-byte cell, and the added cell makes room for the terminator:
        // 5 characters take 8 * (5 / 4 + 1) = 16 bytes. The capacity caps this.
        uint64_t bytes = std::min<uint64_t>(8 * (length / 4 + 1), 8ull * m.capacity);
        if (bytes > UINT32_MAX) bytes = 0;
        uint64_t written = std::min<uint64_t>(length, bytes / 2);
        // A string that fills its cells to the end has no room for the
        // terminator: the last unit becomes one.
        if (written == bytes / 2 && written > 0) --written;
        out.u32(static_cast<uint32_t>(bytes));
        out.units(std::u16string_view(chars, written));
        out.zeros(bytes - 2 * written);
        // The second array has to be there at the same size, because the reader takes two; for
        // text it is all zeros.
        out.zeros(bytes);
        return;
    }
    // An empty matrix, or one without cells, still needs its size field.
    out.u32(0);
}

RecordRead readBlockRecord(ByteReader& in, BlockRecord* into) {
    // Filled locally and moved out at the end, so a record cut off halfway leaves the caller's
    // block as it was.
    BlockRecord record;
    BlockRecord* target = into ? &record : nullptr;
    if (!readText(in, wsfile::TextChars, target ? &record.text : nullptr)) return RecordRead::Short;
    if (!readText(in, wsfile::NameChars, target ? &record.name : nullptr)) return RecordRead::Short;
    if (!in.u32(record.flags)) return RecordRead::Short;
    if (into) *into = std::move(record);
    return RecordRead::Whole;
}

void writeBlockRecord(ByteWriter& out, const BlockRecord& block) {
    writeText(out, block.text, wsfile::TextChars);
    writeText(out, block.name, wsfile::NameChars);
    out.u32(block.flags);
}

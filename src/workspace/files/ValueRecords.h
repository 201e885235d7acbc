// The two record codecs of the workspace file: a value (Matrix) record and a
// block record, each with a skip form that reads past a record without
// keeping it. Layouts in WorkspaceRecord.h.
#pragma once
#include <cstdint>

#include "values/Matrix.h"
#include "workspace/files/ByteReader.h"
#include "workspace/files/ByteWriter.h"
#include "workspace/files/OwnedMatrix.h"
#include "workspace/files/WorkspaceRecord.h"

enum class RecordRead : uint8_t {
    Whole,     // read and (unless skipping) delivered
    Unusable,  // read past, but not a value the program can hold; nothing delivered
    Short,     // the data ended inside the record; nothing delivered, reader at the end
};

// Reads one value record of a file of `version` (S is u16 before version 4).
// With `into` null the record is read past. Before anything is allocated the
// byte count is checked against what is left and the shape against the
// limits. Delivered values follow the Matrix rules:
//   type 1/2 with S >= 8 x rows x cols: rows x cols cells (bytes past them
//            are read past); S = 0: the shape and type with no data
//            (capacity 0), which readers take as 0;
//   type 3:  the text up to its terminator (or the end of the real array);
//            S = 0 gives the empty string;
//   type 0:  an empty record (capacity 0), its bytes read past.
// Unusable: any other type, numeric data shorter than its shape, more than
// wsfile::ValueElements elements, or storage that could not be had.
RecordRead readMatrixRecord(ByteReader& in, uint16_t version, OwnedMatrix* into);

// Writes `value` as a version-5 record. Numbers and matrices: S = 8 x rows x
// cols, or S = 0 when the record holds no cells for its shape. Strings:
// S = 8 x (length/4 + 1), at most 8 x capacity; the filler after the
// terminator and the whole second array are written as zeros. Empty and
// unknown records: S = 0. Null is written as an empty 0 x 0 record.
void writeMatrixRecord(ByteWriter& out, const Matrix* value);

// Reads one block record; with `into` null it is read past. The text is cut
// to wsfile::TextChars and the name to wsfile::NameChars (both at their first
// 0); an odd byte count's last byte is read past.
RecordRead readBlockRecord(ByteReader& in, BlockRecord* into);
// Writes a block record: texts up to their first 0, cut to the reader's limits
// so that what is written is read back whole.
void writeBlockRecord(ByteWriter& out, const BlockRecord& block);

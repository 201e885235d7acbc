// The content of a workspace (.suw) file as plain records: what the decoder
// delivers and the encoder writes. No blocks, Program or variable table here;
// the workspace loader applies a record to those.
//
// Byte layout (little-endian; texts UTF-16 with their terminator):
//   header 18 bytes   version, 0, 0, 0, spareFlag, 0 (ignored), roundResults,
//                     polarForm, N (description length + 1)
//   description       N units
//   settings          96 bytes, the fields of WorkspaceSettings in order
//                     (version 1: the two origin offsets are int16, 84 bytes)
//   variables         version 5: V, V 24-byte name slots, V value records;
//                     versions 1-4 and 6: 29 value records of the letters
//   functions         F, F block records
//   blocks            B, B block records
//   value record      rows u16, cols u16, type u16, S (u32; u16 in versions
//                     1-3), S bytes of real cells, S bytes of imaginary cells
//   block record      T u16, T bytes of text, M u16, M bytes of name, flags u32
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/VariableName.h"
#include "values/Matrix.h"
#include "workspace/files/OwnedMatrix.h"

namespace wsfile {
constexpr uint16_t WrittenVersion = 5;
constexpr uint16_t LastReadableVersion = 6;  // 6 is read but the load reports failure
constexpr size_t HeaderBytes = 18;
constexpr size_t SettingsBytes = 96;
constexpr size_t SettingsBytesVersion1 = 84;  // int16 origin offsets
constexpr size_t NameSlotBytes = 24;
constexpr int LetterRecords = 29;  // variable section of versions 1-4 and 6

// What the reader keeps where the file holds more than the program can:
// the surplus is read past, so everything after it is still found.
constexpr size_t DescriptionChars = 499;  // the description buffer holds 500 with its terminator
constexpr size_t TextChars = 199;         // a block text (the reader's buffer of 200)
constexpr size_t NameChars = 29;          // a block or function name (buffer of 30)
constexpr size_t VariableNameChars = MaxVariableNameChars;
// The encoder writes the variable table's name slots unit for unit.
static_assert(2 * size_t(VariableNameSlot) == NameSlotBytes,
              "a name slot of the variable table is the file's name slot");
constexpr size_t FunctionSlots = 30;
// The variable table holds 100 names, two of them the never-saved sX and sY;
// a file cannot carry more, and records past these are read past.
constexpr size_t SavedVariables = 98;
constexpr size_t FileBlocks = 101;
// A numeric value over this many elements (the largest the language builds),
// or a string of more than 8 x this many bytes, is read past and not taken.
constexpr uint32_t ValueElements = SUMORA_MAX_ELEMENTS;

// The largest file the reader takes, at the limits above: the header, the
// longest description, the settings, SavedVariables names and values of
// ValueElements complex cells (S, then real and imaginary arrays), the
// function slots and as many blocks as the count can name, each record at the
// reader's text limits. A file written by the program is never larger; a
// larger one is refused unread.
constexpr size_t LargestValueRecordBytes = 3 * 2 + 4 + 2 * 8 * size_t(ValueElements);
constexpr size_t LargestBlockRecordBytes = 2 + 2 * (TextChars + 1) + 2 + 2 * (NameChars + 1) + 4;
constexpr size_t LargestFileBytes = HeaderBytes + 2 * (DescriptionChars + 1) + SettingsBytes +
                                    2 + SavedVariables * (NameSlotBytes + LargestValueRecordBytes) +
                                    2 + FunctionSlots * LargestBlockRecordBytes +
                                    2 + 0xFFFF * LargestBlockRecordBytes;
}  // namespace wsfile

// Load option bits (the load options dialog builds them; scripts pass 3).
namespace loadopt {
constexpr uint32_t SkipEquations = 1;  // description, settings, blocks
constexpr uint32_t SkipFunctions = 2;
constexpr uint32_t SkipVariables = 4;
constexpr uint32_t DeleteVariables = 16;  // compact and clear the variables first
}  // namespace loadopt

// A variable's entry of the name table: 12 units, a name of at most 10 and
// its terminator, the units after the terminator kept as they were.
using NameSlot = std::array<char16_t, wsfile::NameSlotBytes / 2>;
NameSlot makeNameSlot(std::u16string_view name);  // cut to 10, zero-filled
std::u16string slotName(const NameSlot& slot);    // up to the first 0, at most 10

// The display and graph settings of the file, in file order.
struct WorkspaceSettings {
    double xGrid = 0;  // 0 no grid, negative automatic, positive fixed x spacing
    double yGrid = 0;
    uint16_t alwaysAutoscale = 0;
    uint16_t squareAspect = 0;
    uint16_t penWidthIndex = 0;  // 0..2
    uint16_t formatCode = 5;     // format slot 0
    uint16_t answerRows = 1;     // format slot 0, 0..3
    uint16_t layoutWord = 1;     // format slot 0
    uint16_t rpnStateA = 0;
    uint16_t rpnStateB = 0;
    double defaultXMin = -18;
    double defaultXMax = 18;
    double defaultYMin = -10;
    double defaultYMax = 10;
    // The mapping of the default ranges on the 176 x 180 plot.
    double yScale = 180.0 / (-10.0 - 10.0);
    double xScale = 176.0 / (18.0 - -18.0);
    double yOffset = -(180.0 / (-10.0 - 10.0) * 10.0);
    double xOffset = -(176.0 / (18.0 - -18.0) * -18.0);
};

// Index of each settings field in file order; WorkspaceRecord::settingsRead
// counts the leading fields that the file delivered.
namespace wsfield {
enum : int {
    XGrid, YGrid, AlwaysAutoscale, SquareAspect, PenWidthIndex, FormatCode, AnswerRows,
    LayoutWord, RpnStateA, RpnStateB, DefaultXMin, DefaultXMax, DefaultYMin, DefaultYMax,
    YScale, XScale, YOffset, XOffset, Count
};
}

// One block record: an ordinary block, or a function block whose flags are its
// parameter count. No text (T = 0) and no name (M = 0) are nullopt.
struct BlockRecord {
    std::optional<std::u16string> text;
    std::optional<std::u16string> name;
    uint32_t flags = 0;
    bool operator==(const BlockRecord&) const = default;
};

// One saved variable: its name slot and its value (owned; never null in a
// decoded record).
struct WorkspaceVariable {
    NameSlot name{};
    OwnedMatrix value;
};

// A variable as the encoder takes it, borrowed from the variable table.
struct VariableRef {
    NameSlot name{};
    const Matrix* value = nullptr;  // null is written as an empty record
};

struct WorkspaceRecord {
    uint16_t version = wsfile::WrittenVersion;  // as read; always written as 5

    // Format slot 0 flags kept in the header (0/1 in the file).
    bool spareFlag = true;
    bool roundResults = false;
    bool polarForm = false;

    std::u16string description;
    WorkspaceSettings settings;
    std::vector<WorkspaceVariable> variables;
    std::vector<BlockRecord> functions;  // at most 30, in slot order
    std::vector<BlockRecord> blocks;     // at most 101, in list order

    // Filled by the decoder: which sections the load takes (the others were
    // read past and the program keeps its own), how many leading settings
    // fields the file delivered (a field at or past this count must not be
    // applied), how many list blocks the file delivered (the empty block of a
    // file without any is not counted) and whether the data ended early somewhere.
    bool equationsLoaded = false;  // description, header flags, settings, blocks
    bool functionsLoaded = false;
    bool variablesLoaded = false;
    bool compactVariablesFirst = false;  // load option 16 of an ordinary load
    int settingsRead = 0;
    int blocksRead = 0;  // whole block records delivered from the file
    bool truncated = false;
};

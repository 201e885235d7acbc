// Encoding and decoding of whole workspace (.suw) files, byte buffers in and
// out; the file itself is read and written by the caller.
//
// The writer always writes version 5. The reader takes versions 1 to 6 with
// their differences: version 1 stores the origin offsets as int16 (an 84-byte
// settings block); versions 1 and 2 have their grids read and set to 0
// (no grid); versions 1 to 3 have u16 value byte counts; versions 1 to 4 and
// 6 store the variables as 29 value records of the letters (record k is
// letter 'a'+k; record 8, the imaginary unit, and records 26-28 belong to no
// variable; a record of type 0 leaves its variable alone). Version 6 is
// decoded but reported as a failure. Version 0 and versions 7 and above are
// refused: nothing past the header is read.
//
// A file shorter than its 18-byte header reads as version 1 with nothing in
// it. Short data ends every section where it ends: the settings deliver their
// leading whole fields, counts that cannot be read are 0, a record cut short
// is not delivered. Counts are never trusted for allocation: every record is
// read from the bytes actually present and the limits of WorkspaceRecord.h
// bound what is kept. Decoding never fails for any input; the code says what
// the load reports.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/files/WorkspaceRecord.h"

enum class WorkspaceRead : uint8_t {
    Loaded,           // versions 1-5: the load succeeds
    LoadedVersion6,   // content decoded, but the load reports failure
    Refused,          // version 0 or 7+: nothing past the header; the load fails
    VariableMissing,  // one-variable load: the file has no such variable; nothing
                      // is delivered and the load fails (the script's load reports 59)
};
inline bool loadSucceeded(WorkspaceRead r) { return r == WorkspaceRead::Loaded; }

// What a load takes from the file.
struct WorkspaceReadRequest {
    enum class Which : uint8_t {
        Workspace,     // an ordinary load governed by `options` (loadopt bits)
        AllVariables,  // load("file"): the variables only
        OneVariable,   // load("file","b"): the variable `variableName` only
    };
    Which which = Which::Workspace;
    uint32_t options = 0;  // ordinary loads only; bits other than 1, 2, 4, 16 are ignored
    std::u16string variableName;
};

// Decodes `bytes` into a fresh `out` (whatever it held is replaced).
// Ordinary load: the sections not skipped by the options are delivered and
// flagged in out (equationsLoaded ...); a block section with no blocks
// delivers one empty block, more than 101 are cut to 101; an empty text in a
// block record is delivered as no text (the block is left without text).
// Settings are delivered as the program takes them: header flags 0/1,
// answerRows above 3 as 3, layoutWord as 1, penWidthIndex above 2 as 2.
// Variable loads deliver out.variables only (variablesLoaded); for one
// variable the wanted name is cut to 10 characters and matched exactly; in a
// letter-record file its first letter picks the record, and a letter with no
// record, a type-0 record or an unusable record counts as missing.
WorkspaceRead decodeWorkspace(std::span<const uint8_t> bytes, const WorkspaceReadRequest& request,
                              WorkspaceRecord& out);
WorkspaceRead decodeWorkspace(std::string_view bytes, const WorkspaceReadRequest& request,
                              WorkspaceRecord& out);

// The description alone, for the help of a workspace function: none when the
// file has no whole header or its N is 0; otherwise the units present, up to
// the first 0 and at most wsfile::DescriptionChars (N = 1 gives an empty text).
std::optional<std::u16string> decodeDescription(std::span<const uint8_t> bytes);
std::optional<std::u16string> decodeDescription(std::string_view bytes);

// The block section alone, for a workspace function: the variables and
// function blocks are read past. Blocks as for an ordinary load, except that
// every block of the file is delivered (not only 101; at most 32767, the
// count a workspace function holds) and a file with no blocks delivers none.
// Codes as decodeWorkspace.
WorkspaceRead decodeBlockSection(std::span<const uint8_t> bytes, std::vector<BlockRecord>& out);
WorkspaceRead decodeBlockSection(std::string_view bytes, std::vector<BlockRecord>& out);

// Encodes a version-5 file. The variables are taken from `variables` (the
// table's entries from index 2 on) instead of workspace.variables. With
// variablesOnly, the function and block counts are written as 0. The
// description is cut to wsfile::DescriptionChars; header flags are written as
// 0/1.
std::vector<uint8_t> encodeWorkspace(const WorkspaceRecord& workspace,
                                     std::span<const VariableRef> variables, bool variablesOnly);
// The same with workspace.variables.
std::vector<uint8_t> encodeWorkspace(const WorkspaceRecord& workspace, bool variablesOnly = false);

// Between the records of a workspace file (files/WorkspaceRecord.h) and the
// program's own parts: blocks, function blocks and the variable table. The
// Program's loadWorkspace and saveWorkspace put these together.
#pragma once
#include <memory>
#include <vector>

#include "language/Interpreter.h"
#include "workspace/Block.h"
#include "workspace/FunctionBlocks.h"
#include "workspace/files/WorkspaceRecord.h"

// The text, name and flags of a block as a file stores them.
BlockRecord blockRecordOf(const Block& block);
// A fresh block with the record's name and flags and, when it has one, its
// text set with setBlockText (compiled; a text over 99 characters leaves the
// block without text, state 7).
std::unique_ptr<Block> blockFromRecord(Interpreter& in, const BlockRecord& record);

// The occupied slots of the table in slot order (a file keeps no gaps).
std::vector<BlockRecord> functionRecordsOf(const FunctionBlockTable& table);
// Empties the table and fills slots 0.. from the records; then sets every
// text once more so that function blocks naming each other compile.
void loadFunctionBlocks(Interpreter& in, FunctionBlockTable& table,
                        const std::vector<BlockRecord>& records);

// The saved variables: the table's entries from index 2 on (sX and sY are
// never saved), borrowed from the table.
std::vector<VariableRef> savedVariables(const Interpreter& in);

// Moves each loaded value into the variable of its name, created when
// missing. Ordinary and all-variable loads use the global table only; with
// preferLocal (load("file","b")) a local variable of the running workspace
// function of that name is taken first. Records with an empty name are
// dropped (they would land in sX). The values are taken out of `loaded`.
void storeLoadedVariables(Interpreter& in, std::vector<WorkspaceVariable>& loaded,
                          bool preferLocal);

// Makes sure x, y, z and t exist, each created missing as the number 0.
void ensureDefaultVariables(Interpreter& in);

/*
 * Converts both ways between file records and live blocks, function blocks and variables. Saving
 * copies block contents but only borrows variable values; loading compiles block texts anew and
 * moves values into the table. Names link a loaded value to its variable, so table indexes may
 * differ from those at saving.
 */
#include "workspace/WorkspaceFile.h"

#include <algorithm>

#include "language/Variables.h"
#include "workspace/BlockList.h"

// What the file reader keeps is what the program's parts hold.
static_assert(wsfile::NameChars + 1 == size_t(BlockNameChars));
static_assert(wsfile::FunctionSlots == size_t(FunctionBlockTable::Slots));
static_assert(wsfile::FileBlocks == size_t(BlockList::MaxBlocks));
static_assert(wsfile::SavedVariables == size_t(VariableTable::MaxNames) - 2);  // less sX and sY

BlockRecord blockRecordOf(const Block& block) {
    return BlockRecord{block.text, block.name, block.flags};
}

std::unique_ptr<Block> blockFromRecord(Interpreter& in, const BlockRecord& record) {
    auto block = std::make_unique<Block>();
    block->name = record.name;
    block->flags = record.flags;
    if (record.text) setBlockText(in, *block, *record.text);
    return block;
}

std::vector<BlockRecord> functionRecordsOf(const FunctionBlockTable& table) {
    std::vector<BlockRecord> out;
    for (int k = 0; k < FunctionBlockTable::Slots; ++k)
        if (const Block* b = table.at(k)) out.push_back(blockRecordOf(*b));
    return out;
}

// Records past the last slot are dropped. Gaps close up: blocks saved from slots 0 and 3 come back
// in slots 0 and 1.
void loadFunctionBlocks(Interpreter& in, FunctionBlockTable& table,
                        const std::vector<BlockRecord>& records) {
    table.clear();
    const int n = int(std::min<size_t>(records.size(), FunctionBlockTable::Slots));
    for (int k = 0; k < n; ++k) table.put(k, blockFromRecord(in, records[size_t(k)]));
    // A block naming one in a later slot compiled before that one existed.
    for (int k = 0; k < n; ++k) {
        Block* b = table.at(k);
        if (b && b->text) {
            // Copied first because setBlockText rewrites the block that owns this string.
            const std::u16string text = *b->text;
            setBlockText(in, *b, text);
        }
    }
}

// The result points into the table's values, so use it before the table changes or goes away.
std::vector<VariableRef> savedVariables(const Interpreter& in) {
    std::vector<VariableRef> out;
    const VariableTable& t = in.variables;
    const int count = std::min<int>(t.varCount, VariableTable::MaxNames);
    for (int k = 2; k < count; ++k) out.push_back({t.varNames[size_t(k)], &t.varValues[size_t(k)]});
    return out;
}

namespace {

Matrix* variableFor(Interpreter& in, const NameSlot& slot, bool preferLocal) {
    std::u16string name = slotName(slot);
    if (name.empty()) return nullptr;
    if (preferLocal && in.locals) {
        const int local = findVariable(in, name.c_str());
        // A global's index lies below LocalBase and falls through to the global lookup; NotFound
        // is tested separately so that its own value does not matter.
        if (local >= var::LocalBase && local != var::NotFound)
            if (Matrix* m = resolveVariable(in, local)) return m;
    }
    int index = findGlobalVariable(in, name.c_str());
    if (index == var::NotFound) index = addVariable(in, name.data(), nullptr);
    return index == var::NotFound ? nullptr : resolveVariable(in, index);
}

}  // namespace

void storeLoadedVariables(Interpreter& in, std::vector<WorkspaceVariable>& loaded,
                          bool preferLocal) {
    for (auto& v : loaded) {
        // The variable is looked up before the value is tested, so a record without a value still
        // creates its variable but leaves an existing one's contents alone.
        Matrix* target = variableFor(in, v.name, preferLocal);
        if (!target || !v.value) continue;
        moveMatrix(target, v.value.get());
    }
}

// Existing variables are not touched: with only x present and holding 5, x stays 5 and y, z and t
// are added as 0.
void ensureDefaultVariables(Interpreter& in) {
    static const char16_t* const names[] = {u"x", u"y", u"z", u"t"};
    for (const char16_t* name : names) {
        if (findGlobalVariable(in, name) != var::NotFound) continue;
        std::u16string copy(name);
        const int index = addVariable(in, copy.data(), nullptr);
        if (Matrix* m = resolveVariable(in, index)) copyValMatrix(m, 0, 0);
    }
}

// The .suw reader on arbitrary bytes: every load-option combination, both
// variable loads, the description and the block section. Beyond not
// crashing, a decoded record must keep the reader's limits and the Matrix
// rules, and writing it and reading it back must be a fixed point.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "workspace/files/WorkspaceCodec.h"

namespace {

void require(bool ok) {
    if (!ok) __builtin_trap();
}

// Checks a decoded value by its type; a type other than string, number or matrix must be
// MATRIX_EMPTY without capacity.
void checkValue(const Matrix* m) {
    require(m != nullptr);
    if (m->type == MATRIX_STRING) {
        require(m->capacity > 0 && m->re);
        auto* chars = reinterpret_cast<const char16_t*>(m->re);
        bool terminated = false;
        // Four characters fit in one element, so a capacity of 2 is searched over 8 characters.
        // The bound makes a missing terminator fail the check instead of leading the scan out of
        // the buffer.
        for (uint64_t i = 0; i < uint64_t(m->capacity) * 4 && !terminated; ++i) terminated = chars[i] == 0;
        require(terminated);
    } else if (m->type == MATRIX_NUMBER || m->type == MATRIX_MATRIX) {
        // A value without capacity passes whatever its sides say. The product is taken in 64 bits
        // because 65535 * 65535 does not fit in an int.
        require(m->capacity == 0 || m->capacity >= uint64_t(m->rows) * m->cols);
        require(uint64_t(m->rows) * m->cols <= wsfile::ValueElements || m->capacity == 0);
    } else {
        require(m->type == MATRIX_EMPTY && m->capacity == 0);
    }
}

void checkBlocks(const std::vector<BlockRecord>& blocks, size_t limit) {
    require(blocks.size() <= limit);
    for (const auto& b : blocks) {
        require(!b.text || b.text->size() <= wsfile::TextChars);
        require(!b.name || b.name->size() <= wsfile::NameChars);
    }
}

void checkRecord(const WorkspaceRecord& ws) {
    require(ws.description.size() <= wsfile::DescriptionChars);
    require(ws.variables.size() <= wsfile::SavedVariables);
    for (const auto& v : ws.variables) checkValue(v.value.get());
    checkBlocks(ws.functions, wsfile::FunctionSlots);
    checkBlocks(ws.blocks, wsfile::FileBlocks);
    require(ws.settings.answerRows <= 3 && ws.settings.penWidthIndex <= 2);
    require(ws.settingsRead >= 0 && ws.settingsRead <= wsfield::Count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    static const uint32_t bits[] = {loadopt::SkipEquations, loadopt::SkipFunctions,
                                    loadopt::SkipVariables, loadopt::DeleteVariables};
    // Each bit of combo switches one option: combo 5 is bits 0 and 2, SkipEquations with
    // SkipVariables.
    for (uint32_t combo = 0; combo < 16; ++combo) {
        uint32_t options = 0;
        for (int i = 0; i < 4; ++i)
            if (combo & (1u << i)) options |= bits[i];
        WorkspaceRecord ws;
        auto result = decodeWorkspace(bytes, {WorkspaceReadRequest::Which::Workspace, options, {}}, ws);
        checkRecord(ws);
        // Unless the file was refused, a record that reports its equations as loaded has at least
        // one block.
        require(result == WorkspaceRead::Refused || !ws.equationsLoaded || !ws.blocks.empty());
        // Only a read without options is written back, as the others may leave parts out. The
        // arbitrary input need not equal what the encoder writes, so the comparison is between the
        // first encoding and the second.
        if (options == 0 && result != WorkspaceRead::Refused) {
            auto first = encodeWorkspace(ws);
            WorkspaceRecord again;
            require(decodeWorkspace(first, {}, again) == WorkspaceRead::Loaded);
            require(!again.truncated && again.settingsRead == wsfield::Count);
            require(encodeWorkspace(again) == first);
            // The variables written alone must come back in the same number.
            auto variablesOnly = encodeWorkspace(ws, true);
            WorkspaceRecord vars;
            decodeWorkspace(variablesOnly, {WorkspaceReadRequest::Which::AllVariables, 3, {}}, vars);
            require(vars.variables.size() == ws.variables.size());
        }
    }

    WorkspaceRecord all;
    decodeWorkspace(bytes, {WorkspaceReadRequest::Which::AllVariables, 3, {}}, all);
    checkRecord(all);
    // Asks for a name that the full read has just found, if there is one; the fixed names also try
    // the lookup where it may find nothing.
    std::u16string wanted = all.variables.empty() ? u"a" : slotName(all.variables.back().name);
    for (const auto& name : {wanted, std::u16string(u"c"), std::u16string(u"x")}) {
        WorkspaceRecord one;
        auto result = decodeWorkspace(bytes, {WorkspaceReadRequest::Which::OneVariable, 3, name}, one);
        // One variable is delivered on success and none when it is missing or the file is refused.
        require(one.variables.size() == (result == WorkspaceRead::VariableMissing ? 0u : result == WorkspaceRead::Refused ? 0u : 1u));
        checkRecord(one);
    }

    auto description = decodeDescription(bytes);
    require(!description || description->size() <= wsfile::DescriptionChars);
    std::vector<BlockRecord> functionBlocks;
    // The result is not looked at: whatever blocks the call leaves behind must keep the limits.
    decodeBlockSection(bytes, functionBlocks);
    checkBlocks(functionBlocks, wsfile::FileBlocks);
    return 0;
}

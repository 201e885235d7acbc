/*
 * Loads a workspace function from its script file into blocks ready to run, and empties one again.
 * Loading frees the old contents, reads the block records, compiles them one by one with the
 * function's own local table active, gathers their declarations and finally prepares the jumps. A
 * file that yields no records returns err::None with no blocks, so callers must look at the blocks
 * as well as the result.
 */
#include "workspace/WorkspaceFunction.h"

#include "workspace/Jumps.h"
#include "workspace/ScriptDirectory.h"
#include "workspace/WorkspaceFunctionDeclarations.h"
#include "workspace/files/WorkspaceCodec.h"

namespace {

// The block records of the function's file; none when it cannot be read.
std::vector<BlockRecord> readBlockRecords(const WorkspaceFunctionSource& source, std::u16string_view name) {
    std::vector<BlockRecord> records;
    const std::optional<std::string> bytes =
        source.files.readFile(scriptFilePath(source.scriptDirectory, name), wsfile::LargestFileBytes);
    if (!bytes) return records;
    // A version-6 file decodes like a 5 apart from its variables, which a
    // function does not read: its blocks are taken.
    if (decodeBlockSection(*bytes, records) == WorkspaceRead::Refused) records.clear();
    return records;
}

// Makes a local table active for a scope, however it ends.
struct ActiveLocals {
    Interpreter& in;
    LocalTable* previous;
    // The old table is saved before the body replaces it, so the destructor can restore it even
    // when an allocation throws during compilation.
    ActiveLocals(Interpreter& i, LocalTable* table) : in(i), previous(i.locals) { in.locals = table; }
    ~ActiveLocals() { in.locals = previous; }
    ActiveLocals(const ActiveLocals&) = delete;
    ActiveLocals& operator=(const ActiveLocals&) = delete;
};

}  // namespace

// The records are released while the array still exists; a second call finds it null and does
// nothing.
void KeptValues::clear() {
    for (size_t i = 0; records && i < count; ++i) copyMatMatrix(&records[i], nullptr);
    records.reset();
    count = 0;
}

// Must not be called on a running function, whose blocks would vanish under it. The name is kept,
// and the locals' value pointer is only dropped here.
void freeWorkspaceFunction(WorkspaceFunction& function) {
    function.keptValues.clear();
    function.blocks.clear();
    function.locals.names.clear();
    function.locals.values = nullptr;
    function.paramMap.fill(WorkspaceFunction::NoMapping);
    function.inUse = 0;
}

ErrorCode loadWorkspaceFunction(Interpreter& in, const WorkspaceFunctionSource& source,
                                WorkspaceFunction& function, std::u16string_view name) {
    freeWorkspaceFunction(function);
    function.name = std::u16string(name.substr(0, WorkspaceFunction::NameChars));

    const std::vector<BlockRecord> records = readBlockRecords(source, function.name);
    if (records.empty()) return err::None;

    ActiveLocals active(in, &function.locals);
    function.blocks.reserve(records.size());
    // Each block's declarations are gathered before the next block is compiled. A record without
    // text still makes a block, so indexes match the file's order.
    for (const BlockRecord& record : records) {
        auto block = std::make_unique<Block>();
        block->flags = record.flags;
        if (record.text) setBlockText(in, *block, *record.text);
        collectDeclarations(in, function, block->tokens);
        // Dropped only after the tokens have been made and read.
        block->text.reset();
        block->name.reset();
        function.blocks.push_back(std::move(block));
    }
    // Comes last because a jump may lead to a later block; on an error the blocks stay loaded.
    return prepareJumps(function.blocks);
}

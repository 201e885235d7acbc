#include "workspace/Module.h"

#include "workspace/Jumps.h"
#include "workspace/ModuleDeclarations.h"
#include "workspace/ScriptDirectory.h"
#include "workspace/files/WorkspaceCodec.h"

namespace {

// The block records of the module's file; none when it cannot be read.
std::vector<BlockRecord> readBlockRecords(const ModuleSource& source, std::u16string_view name) {
    std::vector<BlockRecord> records;
    const std::optional<std::string> bytes =
        source.files.readFile(scriptFilePath(source.scriptDirectory, name), wsfile::LargestFileBytes);
    if (!bytes) return records;
    // A version-6 file decodes like a 5 apart from its variables, which a
    // module does not read: its blocks are taken.
    if (decodeBlockSection(*bytes, records) == WorkspaceRead::Refused) records.clear();
    return records;
}

// Makes a local table active for a scope, however it ends.
struct ActiveLocals {
    Interpreter& in;
    LocalTable* previous;
    ActiveLocals(Interpreter& i, LocalTable* table) : in(i), previous(i.locals) { in.locals = table; }
    ~ActiveLocals() { in.locals = previous; }
    ActiveLocals(const ActiveLocals&) = delete;
    ActiveLocals& operator=(const ActiveLocals&) = delete;
};

}  // namespace

void freeModule(Module& module) {
    module.blocks.clear();
    module.locals.names.clear();
    module.locals.values = nullptr;
    module.paramMap.fill(Module::NoMapping);
    module.inUse = 0;
}

ErrorCode loadModule(Interpreter& in, const ModuleSource& source, Module& module, std::u16string_view name) {
    freeModule(module);
    module.name = std::u16string(name.substr(0, Module::NameChars));

    const std::vector<BlockRecord> records = readBlockRecords(source, module.name);
    if (records.empty()) return err::None;

    ActiveLocals active(in, &module.locals);
    module.blocks.reserve(records.size());
    for (const BlockRecord& record : records) {
        auto block = std::make_unique<Block>();
        block->flags = record.flags;
        if (record.text) setBlockText(in, *block, *record.text);
        collectDeclarations(in, module, block->tokens);
        block->text.reset();
        block->name.reset();
        module.blocks.push_back(std::move(block));
    }
    return prepareJumps(module.blocks);
}

// A workspace function: a workspace file of the script directory loaded as a
// compiled, text-less copy of its block list with its own local names.
//
// The module doubles as the local-variable table while it is being loaded or
// run (`locals`): slots 0-5 are x y z a b c, slot 6+k the k-th declared
// name. A call gives `locals.values` its own array of 6 + localCount()
// records for its duration (ScriptEngine).
//
// Owns its blocks (tokens only: text and name are released once compiled)
// and its local names. A module whose file could not be read or held no
// block has no blocks; such a module is never kept.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "platform/DeviceFileSystem.h"
#include "workspace/Block.h"

struct Module {
    static constexpr size_t NameChars = 19;    // a called name is cut to this
    static constexpr int Parameters = LanguageHost::MaxWorkspaceArguments;
    static constexpr int8_t NoMapping = 100;   // paramMap: argument i goes to slot i
    static constexpr int LetterSlots = var::LocalLetters;  // x y z a b c

    std::u16string name;                              // moduleName
    std::vector<std::unique_ptr<Block>> blocks;       // moduleBlocks
    int16_t inUse = 0;                                // calls of it now running
    LocalTable locals;                                // localNames (+ the running call's values)
    std::array<int8_t, Parameters> paramMap{};        // argument i -> local slot

    Module() { paramMap.fill(NoMapping); }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    int16_t blockCount() const { return int16_t(blocks.size()); }
    int16_t localCount() const { return int16_t(locals.names.size()); }
    // Local value records a call needs: the six letters and the declared names.
    size_t valueSlots() const { return size_t(LetterSlots) + locals.names.size(); }
};

// Where loadModule finds the file: `scriptDirectory` + name + ".suw" in `files`.
struct ModuleSource {
    const DeviceFileSystem& files;
    std::u16string_view scriptDirectory;
};

// Fills `module` (made fresh: no blocks, no locals, no mapping) from the
// workspace file `name` (cut to 19 characters). Each block is compiled with
// the module as the active local table, so names declared by LOCAL or FUNC
// in earlier blocks compile as locals; the declarations of each block are
// collected right after it is compiled (ModuleDeclarations.h); then the
// statements are paired. The Interpreter's active local table is the same
// afterwards as before.
//
// A missing or unreadable file, a refused version or a file without blocks
// leave the module without blocks. Returns the pairing code (0, 15 or 13)
// for the caller's error box.
ErrorCode loadModule(Interpreter& in, const ModuleSource& source, Module& module, std::u16string_view name);

// Frees every block and the local names; the module is then as made.
void freeModule(Module& module);

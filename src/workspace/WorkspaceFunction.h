// A workspace function: a workspace file of the script directory loaded as a
// compiled, text-less copy of its block list with its own local names.
//
// The function doubles as the local-variable table while it is being loaded or
// run (`locals`): slots 0-5 are x y z a b c, slot 6+k the k-th declared
// name. A call gives `locals.values` its own array of 6 + localCount()
// records for its duration (ScriptEngine); an outermost call hands its array
// back emptied (`keptValues`), so the next one reuses records and small cells.
//
// Owns its blocks (tokens only: text and name are released once compiled)
// and its local names. A function whose file could not be read or held no
// block has no blocks; such a function is never kept.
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
#include "values/Matrix.h"
#include "workspace/Block.h"

// Value records kept between calls: every record empty (type, rows and cols
// 0) but possibly still holding its cells. Owns them; frees the cells.
struct KeptValues {
    std::unique_ptr<Matrix[]> records;
    size_t count = 0;

    KeptValues() = default;
    ~KeptValues() { clear(); }
    KeptValues(const KeptValues&) = delete;
    KeptValues& operator=(const KeptValues&) = delete;
    void clear();
};

struct WorkspaceFunction {
    static constexpr size_t NameChars = 19;    // a called name is cut to this
    static constexpr int Parameters = LanguageHost::MaxWorkspaceArguments;
    static constexpr int8_t NoMapping = 100;   // paramMap: argument i goes to slot i
    static constexpr int LetterSlots = var::LocalLetters;  // x y z a b c

    std::u16string name;
    std::vector<std::unique_ptr<Block>> blocks;
    int16_t inUse = 0;                                // calls of it now running
    LocalTable locals;                                // local names (+ the running call's values)
    std::array<int8_t, Parameters> paramMap{};        // argument i -> local slot
    KeptValues keptValues;                            // the last outermost call's records

    WorkspaceFunction() { paramMap.fill(NoMapping); }
    WorkspaceFunction(const WorkspaceFunction&) = delete;
    WorkspaceFunction& operator=(const WorkspaceFunction&) = delete;

    int16_t blockCount() const { return int16_t(blocks.size()); }
    int16_t localCount() const { return int16_t(locals.names.size()); }
    // Local value records a call needs: the six letters and the declared names.
    size_t valueSlots() const { return size_t(LetterSlots) + locals.names.size(); }
};

// Where loadWorkspaceFunction finds the file: `scriptDirectory` + name + ".suw" in `files`.
struct WorkspaceFunctionSource {
    const DeviceFileSystem& files;
    std::u16string_view scriptDirectory;
};

// Fills `function` (made fresh: no blocks, no locals, no mapping) from the
// workspace file `name` (cut to 19 characters). Each block is compiled with
// the function as the active local table, so names declared by LOCAL or FUNC
// in earlier blocks compile as locals; the declarations of each block are
// collected right after it is compiled (WorkspaceFunctionDeclarations.h); then the
// statements are paired. The Interpreter's active local table is the same
// afterwards as before.
//
// A missing or unreadable file, a refused version or a file without blocks
// leave the function without blocks. Returns the pairing code (0, 15 or 13)
// for the caller's error box.
ErrorCode loadWorkspaceFunction(Interpreter& in, const WorkspaceFunctionSource& source,
                                WorkspaceFunction& function, std::u16string_view name);

// Frees every block and the local names; the function is then as made.
void freeWorkspaceFunction(WorkspaceFunction& function);

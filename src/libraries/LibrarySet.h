// The loaded Libraries (at most 16, in loading order) and every call the
// program makes into them.
//
// Numbering: `index` is 0-based (menus, the current Library); a Library
// *number* is index + 1, as tokens (bits 16-19) and error codes (high byte)
// carry it. Calls naming a number or index that is not loaded do nothing and
// answer as documented. The set owns the modules and unloads them, last
// loaded first, when it is destroyed or unloadAll() runs.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "language/Token.h"
#include "libraries/Library.h"
#include "sumora_library.h"

struct Interpreter;

class LibrarySet {
public:
    LibrarySet() = default;
    ~LibrarySet() { unloadAll(); }
    LibrarySet(const LibrarySet&) = delete;
    LibrarySet& operator=(const LibrarySet&) = delete;

    // Takes a loaded Library as the next one; false (and nothing kept) when
    // 16 are loaded already.
    bool add(Library&& library);
    void unloadAll();

    int count() const { return int(libraries_.size()); }
    bool full() const { return count() >= MaxLibraries; }
    // Null for an index outside 0..count()-1.
    const Library* library(int index) const;
    // The name table: each Library's file name without its extension.
    std::vector<std::u16string> names() const;
    // The names Library `index` claims (GetClaimedName), in its order; none
    // when it does not list them.
    std::vector<std::u16string> claimedNames(int index) const;
    // The index of `name` (exact), or -1.
    int indexOf(std::u16string_view name) const;

    // The Library whose keys and legend levels 2-4 use; 0 after loading.
    int current() const { return current_; }
    // Ignored unless 0 <= index < count().
    void setCurrent(int index);

    // GetOperator / GetStrOperator of each Library in order: the first
    // non-zero 16-bit answer c of Library number n gives (n<<16)|c; 0 when
    // none claims it (or the name is null).
    TokenCode lookupChar(char16_t ch);
    TokenCode lookupName(const char16_t* name);

    // doOperation of Library `number` on in's stack (in.stack, &in.top,
    // in.elementWise, the host table). Returns its raw 16-bit answer;
    // 1 "Unrecognized symbol" when no such Library is loaded.
    uint16_t operation(Interpreter& in, unsigned number, uint16_t code, bool degrees);
    // doGraph of Library `number`: sampleContext is the graph's sample x
    // array, plotRecords its SumoraPlotRecord array, *recordCount the records
    // in use, which the Library may raise (kept within 0..20). Non-zero when
    // the Library drew the block itself; 0 with no such Library.
    int graph(Interpreter& in, void* sampleContext, void* plotRecords, int* recordCount, unsigned number,
              uint16_t code, bool degrees);
    // String `id` of Library `number` (error messages 100-255, help texts
    // 0x8000+code), at most `maxUnits` units; nullopt when it has none.
    std::optional<std::u16string> string(unsigned number, unsigned id, size_t maxUnits = 1024) const;

    // The current Library's key mapper for a key of levels 2-4; its raw
    // result, 0 when no Library is loaded.
    uint32_t keyboard(uint32_t keyCode, SumoraEditControl& edit);
    // The current Library's legend drawn into a 176 x 111 buffer (filled
    // white first); false with no Library or a buffer of another size.
    bool legend(SumoraPixelBuffer& buffer);

private:
    Library* byNumber(unsigned number);
    std::vector<Library> libraries_;
    int current_ = 0;
};

// One loaded Library: its module, the entry points looked up by name, its
// name (the file name without ".dll") and its "NAME" picture. Every field is
// set once at load; the record owns the module and unloads it when it goes
// (under a LibraryCall: unloading runs the Library's clean-up code).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "libraries/LibraryCall.h"
#include "platform/SharedModule.h"
#include "sumora_library.h"

constexpr int MaxLibraries = 16;
// A name slot holds 30 units with the terminator: file names (with their
// extension) of up to 29 units.
constexpr int LibraryNameSlot = 30;
constexpr int MaxLibraryFileName = LibraryNameSlot - 1;

// A picture the Library drew for the program: width x height pixels,
// 0x00RRGGBB, row by row. Empty when the Library has none.
struct LibraryBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    bool empty() const { return pixels.empty(); }
};

struct Library {
    Library() = default;
    Library(Library&&) = default;
    Library& operator=(Library&&) = default;
    ~Library() {
        if (!module.isLoaded()) return;
        LibraryCall call(fileName.c_str(), "its clean-up code");
        module.unload();
    }

    SharedModule module;
    std::u16string name;
    // The file name ("Trig.dll") in UTF-8, for messages.
    std::string fileName;
    LibraryBitmap nameBitmap;

    // Called by the program: all six are present in every loaded Library.
    SumoraMapKeyboardFn mapKeyboard = nullptr;
    SumoraLoadBmpFn loadBmp = nullptr;
    SumoraGetOperatorFn getOperator = nullptr;
    SumoraGetStrOperatorFn getStrOperator = nullptr;
    SumoraDoOperationFn doOperation = nullptr;
    SumoraDoGraphFn doGraph = nullptr;
    // Optional: strings (none without it); the last two are looked up only.
    SumoraGetLibraryStringFn getString = nullptr;
    SumoraGetClaimedNameFn getClaimedName = nullptr;  // no completion without it
    SumoraGetButtonRectFn getButtonRect = nullptr;
    SumoraDoDrawFn doDraw = nullptr;
};

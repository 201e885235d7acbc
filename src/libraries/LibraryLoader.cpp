/*
 * Turns the DLL files of the program directory into Library records and moves them into a
 * LibrarySet. loadLibraries walks the listing and gives each candidate to loadOne, which checks
 * the file name, loads the module, looks up the entry points and reads the name picture. Adding to
 * the set is the last step: a file refused earlier leaves only a local record, whose destructor
 * unloads the module.
 */
#include "libraries/LibraryLoader.h"

#include <iostream>

#include "libraries/LibraryCall.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"

namespace {

constexpr std::u16string_view MatrixLibraryFile = u"MatrixDLL.dll";
constexpr size_t ExtensionUnits = 4;
// The name picture is small artwork; anything bigger is refused.
constexpr int MaxNameBitmapSide = 256;

// `missing` keeps the first absent name only: without LoadBMP and doGraph it ends as "LoadBMP".
// Callers can therefore ignore the result and test `missing` once after a group of lookups.
template <class Function>
bool lookUp(Library& l, const char* name, Function& slot, std::string& missing) {
    slot = l.module.function<Function>(name);
    if (!slot && missing.empty()) missing = name;
    return slot != nullptr;
}

// Asks twice: the first call passes no pixels and learns the size, the second draws into a buffer
// of that size. A refusal at either step gives an empty bitmap, which does not stop the Library
// from loading.
LibraryBitmap readNameBitmap(SumoraGetNameBitmapFn draw, const std::string& fileName) {
    LibraryBitmap bitmap;
    if (!draw) return bitmap;
    LibraryCall call(fileName.c_str(), "GetNameBitmap");
    SumoraPixelBuffer size{0, 0, 0, nullptr};
    // The range test must come before the multiplication below: it limits the buffer to 256 x 256
    // = 65536 pixels and keeps a negative side from becoming a huge size_t.
    if (!draw(&size) || size.width < 1 || size.height < 1 || size.width > MaxNameBitmapSide ||
        size.height > MaxNameBitmapSide)
        return bitmap;
    std::vector<uint32_t> pixels(size_t(size.width) * size_t(size.height), 0xFFFFFFu);
    SumoraPixelBuffer buffer{size.width, size.height, size.width, pixels.data()};
    if (!draw(&buffer)) return bitmap;
    // The size comes from the first answer, not from `buffer`, which the Library could have
    // changed while drawing; so width x height still matches the number of pixels.
    bitmap.width = size.width;
    bitmap.height = size.height;
    bitmap.pixels = std::move(pixels);
    return bitmap;
}

// Loads one file; false (with the reason on log) when it is skipped.
bool loadOne(LibrarySet& set, const DeviceFileSystem& files, const std::u16string& fileName, std::ostream& log) {
    const std::string shown = toUtf8(fileName);
    if (fileName.size() > size_t(MaxLibraryFileName)) {
        log << "Library " << shown << " skipped: its file name is longer than " << MaxLibraryFileName
            << " characters\n";
        return false;
    }
    // Guards the substr at the end: "Trig.dll" has 8 units and gives "Trig", but 4 units would
    // leave an empty name and fewer would wrap the unsigned subtraction.
    if (fileName.size() <= ExtensionUnits) {
        log << "Library " << shown << " skipped: its file name has no name before the extension\n";
        return false;
    }
    Library l;
    // Set before the module is loaded, because the LibraryCall marker keeps a pointer to this
    // text, and so does the one in the destructor.
    l.fileName = shown;
    {
        // Loading runs the Library's own initialisers.
        LibraryCall call(l.fileName.c_str(), "its start-up code");
        l.module = SharedModule::load(files, files.programDirectory() + fileName);
    }
    if (!l.module.isLoaded()) {
        log << "Library " << shown << " skipped: " << l.module.error() << '\n';
        return false;
    }
    std::string missing;
    lookUp(l, "MapKeyboard", l.mapKeyboard, missing);
    lookUp(l, "LoadBMP", l.loadBmp, missing);
    lookUp(l, "GetOperator", l.getOperator, missing);
    lookUp(l, "GetStrOperator", l.getStrOperator, missing);
    lookUp(l, "doOperation", l.doOperation, missing);
    lookUp(l, "doGraph", l.doGraph, missing);
    if (!missing.empty()) {
        log << "Library " << shown << " skipped: it does not export " << missing << '\n';
        return false;
    }
    // Absences collected here do not refuse the file; the slot simply stays null, and LibrarySet
    // tests getString and getClaimedName before calling them.
    std::string optional;
    lookUp(l, "GetLibraryString", l.getString, optional);
    lookUp(l, "GetClaimedName", l.getClaimedName, optional);
    lookUp(l, "GetButtonRect", l.getButtonRect, optional);
    lookUp(l, "doDraw", l.doDraw, optional);
    SumoraGetNameBitmapFn nameBitmap = nullptr;
    lookUp(l, "GetNameBitmap", nameBitmap, optional);
    l.nameBitmap = readNameBitmap(nameBitmap, l.fileName);
    l.name = fileName.substr(0, fileName.size() - ExtensionUnits);
    return set.add(std::move(l));
}

}  // namespace

int loadLibraries(LibrarySet& set, const DeviceFileSystem& files, std::ostream& log) {
    for (const FindEntry& entry : files.find(files.programDirectory() + u"*.dll")) {
        if (entry.isFolder() || entry.name == MatrixLibraryFile) continue;
        // Tested before loadOne so that no start-up code runs for a file that has no place. The
        // loop goes on so that each further file is logged.
        if (set.full()) {
            log << "Library " << toUtf8(entry.name) << " skipped: " << MaxLibraries << " Libraries are loaded\n";
            continue;
        }
        loadOne(set, files, entry.name, log);
    }
    set.setCurrent(0);
    return set.count();
}

int loadLibraries(LibrarySet& set, const DeviceFileSystem& files) { return loadLibraries(set, files, std::cerr); }

/*
 * Carries out the program's calls into Libraries: finds the record, marks the call with a
 * LibraryCall, and converts arguments and answers. The lookups put a Library's number into a token
 * code, and operation, graph and string use that number to find it again, while keyboard and
 * legend follow current_. Lookups run under a HostLookupScope, which makes the host table refuse
 * tokenize; operation and graph run under a HostInterpreterScope, so that callbacks reach the
 * Interpreter whose stack was handed out.
 */
#include "libraries/LibrarySet.h"

#include <algorithm>

#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "libraries/HostApi.h"
#include "libraries/LibraryCall.h"

namespace {
constexpr int MaxPlotRecords = 20;
}

bool LibrarySet::add(Library&& library) {
    if (full()) return false;
    libraries_.push_back(std::move(library));
    return true;
}

// Pops one by one because the order in which a vector destroys its elements on clear() is not
// fixed by the standard. Each pop runs the Library destructor, and with it the clean-up code.
void LibrarySet::unloadAll() {
    while (!libraries_.empty()) libraries_.pop_back();
    current_ = 0;
}

const Library* LibrarySet::library(int index) const {
    return index >= 0 && index < count() ? &libraries_[size_t(index)] : nullptr;
}

// Number 1 is libraries_[0]; 0 and numbers above count() give null, so callers can pass a number
// from a token unchecked.
Library* LibrarySet::byNumber(unsigned number) {
    return number >= 1 && number <= unsigned(count()) ? &libraries_[number - 1] : nullptr;
}

std::vector<std::u16string> LibrarySet::names() const {
    std::vector<std::u16string> out;
    for (const Library& l : libraries_) out.push_back(l.name);
    return out;
}

std::vector<std::u16string> LibrarySet::claimedNames(int index) const {
    std::vector<std::u16string> out;
    const Library* l = library(index);
    if (!l || !l->getClaimedName) return out;
    // A Library that never answers NULL still lists a bounded number.
    constexpr unsigned MostNames = 4096;
    // One marker covers the whole loop, so a fault while copying a name is also reported as the
    // Library's.
    LibraryCall call(l->fileName.c_str(), "GetClaimedName");
    for (unsigned i = 0; i < MostNames; ++i) {
        const uint16_t* name = l->getClaimedName(i);
        if (!name) break;
        std::u16string text;
        // A name is cut at 256 units, which also ends the copy when the terminator is absent.
        for (const uint16_t* p = name; *p && text.size() < 256; ++p) text += char16_t(*p);
        out.push_back(std::move(text));
    }
    return out;
}

int LibrarySet::indexOf(std::u16string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (libraries_[size_t(i)].name == name) return i;
    return -1;
}

// An index of -1 from indexOf is ignored too, so selecting an unknown name leaves the current
// Library as it was.
void LibrarySet::setCurrent(int index) {
    if (index >= 0 && index < count()) current_ = index;
}

// Loading order decides when several Libraries claim the same character. If the first two answer 0
// and the third answers 0x0012, the result is (3 << 16) | 0x0012 = 0x30012, and later Libraries
// are not asked.
TokenCode LibrarySet::lookupChar(char16_t ch) {
    HostLookupScope lookup;
    for (int i = 0; i < count(); ++i) {
        const Library& l = libraries_[size_t(i)];
        LibraryCall call(l.fileName.c_str(), "GetOperator");
        if (uint16_t c = l.getOperator(int(ch))) return (TokenCode(i + 1) << 16) | c;
    }
    return 0;
}

TokenCode LibrarySet::lookupName(const char16_t* name) {
    if (!name) return 0;
    HostLookupScope lookup;
    // The C interface uses uint16_t units; char16_t has the same size here, so the text is passed
    // without a copy.
    const auto* text = reinterpret_cast<const uint16_t*>(name);
    for (int i = 0; i < count(); ++i) {
        const Library& l = libraries_[size_t(i)];
        LibraryCall call(l.fileName.c_str(), "GetStrOperator");
        if (uint16_t c = l.getStrOperator(text)) return (TokenCode(i + 1) << 16) | c;
    }
    return 0;
}

uint16_t LibrarySet::operation(Interpreter& in, unsigned number, uint16_t code, bool degrees) {
    Library* l = byNumber(number);
    if (!l) return err::UnrecognizedSymbol;
    HostInterpreterScope scope(in);
    LibraryCall call(l->fileName.c_str(), "doOperation");
    // The Library gets the stack itself and the address of `top`, so its changes are in the
    // Interpreter as soon as it returns.
    return l->doOperation(code, degrees ? 1 : 0, in.elementWise ? 1 : 0, in.stack.data(), &in.top, hostApi());
}

int LibrarySet::graph(Interpreter& in, void* sampleContext, void* plotRecords, int* recordCount, unsigned number,
                      uint16_t code, bool degrees) {
    Library* l = byNumber(number);
    if (!l) return 0;
    // A local count gives the Library a valid address even when the caller passes no recordCount.
    // It is copied back only after clamping: 25 becomes 20 and -3 becomes 0.
    int records = recordCount ? *recordCount : 0;
    HostInterpreterScope scope(in);
    LibraryCall call(l->fileName.c_str(), "doGraph");
    uint16_t drew = l->doGraph(static_cast<const double*>(sampleContext), static_cast<SumoraPlotRecord*>(plotRecords),
                               &records, code, degrees ? 1 : 0, in.elementWise ? 1 : 0, in.stack.data(), &in.top,
                               hostApi());
    // The graph has 20 records; a count outside them would index past the array.
    if (recordCount) *recordCount = std::clamp(records, 0, MaxPlotRecords);
    return drew ? 1 : 0;
}

std::optional<std::u16string> LibrarySet::string(unsigned number, unsigned id, size_t maxUnits) const {
    if (number < 1 || number > unsigned(count())) return std::nullopt;
    const Library& l = libraries_[number - 1];
    if (!l.getString) return std::nullopt;
    // The copy reads the Library's memory: a bad pointer is its fault too.
    LibraryCall call(l.fileName.c_str(), "GetLibraryString");
    const uint16_t* text = l.getString(id);
    if (!text) return std::nullopt;
    std::u16string out;
    // The limit is tested before text[i] is read, so nothing at or beyond maxUnits is touched.
    for (size_t i = 0; i < maxUnits && text[i]; ++i) out.push_back(char16_t(text[i]));
    return out;
}

uint32_t LibrarySet::keyboard(uint32_t keyCode, SumoraEditControl& edit) {
    // current_ stays 0 when nothing is loaded; number 1 is then above count() and byNumber gives
    // null.
    Library* l = byNumber(unsigned(current_ + 1));
    if (!l) return 0;
    LibraryCall call(l->fileName.c_str(), "MapKeyboard");
    return l->mapKeyboard(keyCode, &edit, hostApi());
}

bool LibrarySet::legend(SumoraPixelBuffer& buffer) {
    Library* l = byNumber(unsigned(current_ + 1));
    if (!l || !buffer.pixels || buffer.width != SUMORA_LEGEND_WIDTH || buffer.height != SUMORA_LEGEND_HEIGHT ||
        buffer.stride < buffer.width)
        return false;
    // Rows start `stride` pixels apart but only `width` are filled: with a stride of 180, the last
    // 4 pixels of each row keep their contents.
    for (int y = 0; y < buffer.height; ++y)
        std::fill_n(buffer.pixels + size_t(y) * size_t(buffer.stride), buffer.width, 0xFFFFFFu);
    SumoraPixelBuffer copy = buffer;  // the Library cannot change the caller's view
    LibraryCall call(l->fileName.c_str(), "LoadBMP");
    return l->loadBmp(&copy) != 0;
}

/*
 * Turns the bytes of a workspace file into a WorkspaceRecord and back. The format has no table of
 * section offsets, so decoding moves one ByteReader through header, description, settings,
 * variables, functions and blocks in that order, and a section that is not wanted is still read
 * past to reach the next. The start of the variables alone can be computed from the header, and
 * the narrower loads jump there. ValueRecords handles the single records, while the code here
 * handles counts, limits and the differences between versions. SettingsFields drives both the
 * settings reader and the writer, which keeps the two in the same field order.
 */
#include "workspace/files/WorkspaceCodec.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <variant>

#include "workspace/files/ByteReader.h"
#include "workspace/files/ByteWriter.h"
#include "workspace/files/ValueRecords.h"

NameSlot makeNameSlot(std::u16string_view name) {
    NameSlot slot{};
    // Without a 0 in the name, find gives npos and substr keeps the whole text.
    name = name.substr(0, name.find(u'\0'));
    auto n = std::min(name.size(), wsfile::VariableNameChars);
    std::copy_n(name.begin(), n, slot.begin());
    return slot;
}

std::u16string slotName(const NameSlot& slot) {
    std::u16string name;
    for (char16_t c : slot) {
        // The length test bounds the result even for a slot read from a file with no terminator in
        // its 12 units.
        if (c == 0 || name.size() == wsfile::VariableNameChars) break;
        name.push_back(c);
    }
    return name;
}

namespace {

std::span<const uint8_t> asBytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

struct Header {
    uint16_t version = 1;  // what a file without a whole header reads as
    uint16_t spareFlag = 0, roundResults = 0, polarForm = 0;
    uint16_t descriptionUnits = 0;
};

uint16_t word(std::span<const uint8_t> v, size_t at) {
    // Low byte first: the bytes 05 00 give 5. The caller must make sure that at + 1 lies inside v.
    return static_cast<uint16_t>(v[at] | (v[at + 1] << 8));
}

Header readHeader(ByteReader& in) {
    Header h;
    auto v = in.take(wsfile::HeaderBytes);
    if (v.size() != wsfile::HeaderBytes) return h;
    // Byte offsets into the nine header words. The words at 2, 4, 6 and 10 are not looked at.
    h.version = word(v, 0);
    h.spareFlag = word(v, 8);
    h.roundResults = word(v, 12);
    h.polarForm = word(v, 14);
    h.descriptionUnits = word(v, 16);
    return h;
}

bool readable(uint16_t version) { return version >= 1 && version <= wsfile::LastReadableVersion; }
// Version 6 went back to letter records, so this cannot be written as a test for versions below 5.
bool letterVariables(uint16_t version) { return version != 5; }

// The settings fields in file order (wsfield names their places).
using SettingsField = std::variant<double WorkspaceSettings::*, uint16_t WorkspaceSettings::*>;
using S = WorkspaceSettings;
// The order here is the file layout for reading and writing alike, and readSettings compares
// positions in it with the wsfield numbers. Moving an entry changes the format.
constexpr SettingsField SettingsFields[] = {
    &S::xGrid, &S::yGrid, &S::alwaysAutoscale, &S::squareAspect, &S::penWidthIndex,
    &S::formatCode, &S::answerRows, &S::layoutWord, &S::rpnStateA, &S::rpnStateB,
    &S::defaultXMin, &S::defaultXMax, &S::defaultYMin, &S::defaultYMax,
    &S::yScale, &S::xScale, &S::yOffset, &S::xOffset,
};
// Checks the number of entries, not their order; a new field has to take the same place here and
// in wsfield.
static_assert(std::size(SettingsFields) == wsfield::Count);

// Joins several lambdas into one visitor, so that std::visit picks the lambda for a double or a
// uint16_t member.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// clang before 17 does not deduce an aggregate's arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

size_t settingsBytes(uint16_t version) {
    return version == 1 ? wsfile::SettingsBytesVersion1 : wsfile::SettingsBytes;
}

// Where the variable section starts. The offsets of a version-1 file are
// shorter, so its variables sit 12 bytes earlier than the 114 + 2N of the
// later versions.
size_t variableSection(const Header& h) {
    // With N = 1 the variables start at 18 + 2 + 96 = 116, or at 18 + 2 + 84 = 104 in version 1.
    return wsfile::HeaderBytes + 2 * size_t(h.descriptionUnits) + settingsBytes(h.version);
}

// The description's units as far as the file holds them.
std::u16string readDescription(ByteReader& in, size_t units) {
    // Rounds down to whole units: 10 units announced with 7 bytes left gives 3. The take below
    // then asks for no more than is there and cannot come up short itself, which is why the
    // shortage is signalled separately with endShort.
    size_t present = std::min(units, in.remaining() / 2);
    auto text = textFromUnits(in.take(2 * present), wsfile::DescriptionChars);
    if (present < units) in.endShort();
    return text;
}

// The settings chain: each field is taken only when it and all before it
// were whole.
void readSettings(ByteReader& in, uint16_t version, WorkspaceRecord& out) {
    WorkspaceSettings& s = out.settings;
    int count = 0;
    bool whole = true;
    auto f64 = [&](double& field) {
        double v;
        // Once a read fails, whole stays false and no later field is tried, so count is the length
        // of an unbroken run from the first field. A settings block cut after 20 bytes gives 4:
        // two doubles and two 16-bit words.
        if (whole && (whole = in.f64(v))) field = v, ++count;
    };
    auto u16 = [&](uint16_t& field) {
        uint16_t v;
        if (whole && (whole = in.u16(v))) field = v, ++count;
    };
    auto offset16 = [&](double& field) {
        int16_t v;
        if (whole && (whole = in.i16(v))) field = v, ++count;
    };
    for (int field = 0; field < wsfield::Count; ++field) {
        // Version 1 keeps the pixel offsets as 16-bit integers.
        const bool offset = version == 1 && field >= wsfield::YOffset;
        std::visit(Overloaded{[&](double S::*m) { offset ? offset16(s.*m) : f64(s.*m); },
                              [&](uint16_t S::*m) { u16(s.*m); }},
                   SettingsFields[field]);
    }
    // The grids were still read, to keep the position right, and still count in settingsRead, so a
    // caller going by that count applies the zeros.
    if (version <= 2) s.xGrid = s.yGrid = 0;  // those versions' grids are not taken
    s.answerRows = std::min<uint16_t>(s.answerRows, 3);
    s.layoutWord = 1;
    // The pens exist for widths 0 to 2 only.
    s.penWidthIndex = std::min<uint16_t>(s.penWidthIndex, 2);
    // Fields past this count hold the defaults of WorkspaceSettings, as limited above, not values
    // from the file.
    out.settingsRead = count;
}

// Takes all 12 units, including those after the terminator, so a slot can be written again
// unchanged. The span must hold a full slot; callers test for an empty take first.
NameSlot slotFromBytes(std::span<const uint8_t> v) {
    NameSlot slot{};
    for (size_t i = 0; i < slot.size(); ++i)
        slot[i] = static_cast<char16_t>(v[2 * i] | (v[2 * i + 1] << 8));
    return slot;
}

// The variable section at the reader's position; `into` null reads past it.
void readVariables(ByteReader& in, uint16_t version, std::vector<WorkspaceVariable>* into) {
    if (letterVariables(version)) {
        for (int k = 0; k < wsfile::LetterRecords; ++k) {
            // Unwanted records still go through readMatrixRecord, because the next record starts
            // where this one ends.
            bool letter = into && k < 26 && k != 8;
            OwnedMatrix value;
            auto r = readMatrixRecord(in, version, letter ? &value : nullptr);
            if (r == RecordRead::Short) return;
            // The test for Whole must come before value->type: an unusable record delivers nothing
            // to look at.
            if (letter && r == RecordRead::Whole && value->type != MATRIX_EMPTY) {
                char16_t name[2] = {static_cast<char16_t>(u'a' + k), 0};
                into->push_back({makeNameSlot(name), std::move(value)});
            }
        }
        return;
    }
    uint16_t count;
    if (!in.u16(count)) return;
    // The count comes from the file and may claim 65535, so the reservation is bounded by the
    // limit instead. With into null nothing is kept, and the later push_back is never reached.
    size_t kept = into ? std::min<size_t>(count, wsfile::SavedVariables) : 0;
    std::vector<NameSlot> names;
    names.reserve(kept);
    // Runs over the full count, not just the kept names, since the values begin after the last
    // name slot.
    for (size_t i = 0; i < count; ++i) {
        auto v = in.take(wsfile::NameSlotBytes);
        if (v.empty()) return;
        if (i < kept) names.push_back(slotFromBytes(v));
    }
    for (size_t i = 0; i < count; ++i) {
        bool keep = i < names.size();
        OwnedMatrix value;
        auto r = readMatrixRecord(in, version, keep ? &value : nullptr);
        if (r == RecordRead::Short) return;
        // Name and value are paired by index, so an unusable value drops its own variable without
        // shifting the others. Unlike a letter record, a value of type 0 is kept here.
        if (keep && r == RecordRead::Whole) into->push_back({names[i], std::move(value)});
    }
}

// A count and its block records. Records past `keep` are read past, or with
// `cutCount` not read at all.
void readBlocks(ByteReader& in, std::vector<BlockRecord>* into, size_t keep, bool cutCount) {
    uint16_t count;
    if (!in.u16(count)) return;
    // Cutting the count leaves the reader in front of the surplus records, so cutCount suits the
    // last section of the file and nothing that has another section behind it.
    size_t n = cutCount ? std::min<size_t>(count, keep) : count;
    for (size_t i = 0; i < n; ++i) {
        bool take = into && i < keep;
        BlockRecord block;
        if (readBlockRecord(in, take ? &block : nullptr) == RecordRead::Short) return;
        if (take) into->push_back(std::move(block));
    }
}

// An empty text leaves a list block without text.
void dropEmptyTexts(std::vector<BlockRecord>& blocks) {
    for (auto& b : blocks)
        if (b.text && b.text->empty()) b.text.reset();
}

WorkspaceRead versionResult(uint16_t version) {
    return version == 6 ? WorkspaceRead::LoadedVersion6 : WorkspaceRead::Loaded;
}

void readWorkspace(ByteReader& in, const Header& h, uint32_t options, WorkspaceRecord& out) {
    bool equations = !(options & loadopt::SkipEquations);
    bool functions = !(options & loadopt::SkipFunctions);
    bool variables = !(options & loadopt::SkipVariables);
    out.equationsLoaded = equations;
    out.functionsLoaded = functions;
    out.variablesLoaded = variables;
    out.compactVariablesFirst = (options & loadopt::DeleteVariables) != 0;

    if (equations) {
        out.description = readDescription(in, h.descriptionUnits);
        out.spareFlag = h.spareFlag != 0;
        out.roundResults = h.roundResults != 0;
        out.polarForm = h.polarForm != 0;
        readSettings(in, h.version, out);
    } else {
        // Must skip exactly what readDescription and readSettings would consume, 2 + 96 = 98 bytes
        // for version 5 with N = 1; otherwise the variables are read from the wrong place.
        in.skip(2 * size_t(h.descriptionUnits) + settingsBytes(h.version));
    }
    readVariables(in, h.version, variables ? &out.variables : nullptr);
    readBlocks(in, functions ? &out.functions : nullptr, wsfile::FunctionSlots, false);
    if (equations) {
        readBlocks(in, &out.blocks, wsfile::FileBlocks, true);
        // Counted before the placeholder block is added below, so a file without blocks gives 0
        // here although the list holds one.
        out.blocksRead = int(out.blocks.size());
        dropEmptyTexts(out.blocks);
        if (out.blocks.empty()) out.blocks.emplace_back();
    } else {
        // Nothing is kept, but walking the records lets a cut inside the blocks still show in the
        // truncated flag.
        readBlocks(in, nullptr, 0, false);
    }
}

bool readOneVariable(ByteReader& in, const Header& h, std::u16string_view wanted,
                     WorkspaceRecord& out) {
    // The name ends at its first 0 or at the limit, whichever comes first; npos is larger than the
    // limit, so min covers a name without a 0.
    wanted = wanted.substr(0, std::min(wanted.find(u'\0'), wsfile::VariableNameChars));
    if (wanted.empty()) return false;
    const size_t section = variableSection(h);
    in.seek(section);
    size_t index = 0;
    NameSlot slot{};
    if (letterVariables(h.version)) {
        // The subtraction is done in int, so a character below 'a' comes out negative and is
        // turned away: 'c' gives 2, 'A' gives -32.
        int k = wanted[0] - u'a';
        if (k < 0 || k >= 26 || k == 8) return false;
        index = size_t(k);
        // The slot carries the whole wanted name, not just the letter that chose the record.
        slot = makeNameSlot(wanted);
    } else {
        uint16_t count;
        if (!in.u16(count)) return false;
        bool found = false;
        // Stops at the first match, so of two equal names the earlier one is taken.
        for (size_t j = 0; j < count && !found; ++j) {
            auto v = in.take(wsfile::NameSlotBytes);
            if (v.empty()) return false;
            slot = slotFromBytes(v);
            if (slotName(slot) == wanted) found = true, index = j;
        }
        if (!found) return false;
        // The search stopped somewhere within the names, so the reader is set to the first value.
        // With the section at 116 and 3 names that is 116 + 2 + 72 = 190.
        in.seek(section + 2 + wsfile::NameSlotBytes * size_t(count));
    }
    // Records vary in length, so those in front have to be read past one by one. An unusable one
    // does no harm here, as its end is still found.
    for (size_t j = 0; j < index; ++j)
        if (readMatrixRecord(in, h.version, nullptr) == RecordRead::Short) return false;
    OwnedMatrix value;
    if (readMatrixRecord(in, h.version, &value) != RecordRead::Whole) return false;
    // A letter record of type 0 is a letter that was never set.
    if (letterVariables(h.version) && value->type == MATRIX_EMPTY) return false;
    out.variables.push_back({slot, std::move(value)});
    return true;
}

}  // namespace

WorkspaceRead decodeWorkspace(std::span<const uint8_t> bytes, const WorkspaceReadRequest& request,
                              WorkspaceRecord& out) {
    out = WorkspaceRecord{};
    ByteReader in(bytes);
    Header h = readHeader(in);
    out.version = h.version;
    // Stands unless the version is readable, in which case out holds no more than the version and
    // the truncated flag.
    WorkspaceRead result = WorkspaceRead::Refused;
    if (readable(h.version)) {
        result = versionResult(h.version);
        switch (request.which) {
        case WorkspaceReadRequest::Which::Workspace:
            readWorkspace(in, h, request.options, out);
            break;
        case WorkspaceReadRequest::Which::AllVariables:
            out.variablesLoaded = true;
            in.seek(variableSection(h));
            readVariables(in, h.version, &out.variables);
            break;
        case WorkspaceReadRequest::Which::OneVariable:
            out.variablesLoaded = true;
            if (!readOneVariable(in, h, request.variableName, out))
                result = WorkspaceRead::VariableMissing;
            break;
        }
    }
    // Set for every result, but it covers just the bytes this request went through: a one-variable
    // load that finds its record does not notice a cut further on.
    out.truncated = in.cameUpShort();
    return result;
}

WorkspaceRead decodeWorkspace(std::string_view bytes, const WorkspaceReadRequest& request,
                              WorkspaceRecord& out) {
    return decodeWorkspace(asBytes(bytes), request, out);
}

std::optional<std::u16string> decodeDescription(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    Header h = readHeader(in);
    // A header cut short also leaves descriptionUnits at 0. The version plays no part, since the
    // description directly follows the header.
    if (in.cameUpShort() || h.descriptionUnits == 0) return std::nullopt;
    return readDescription(in, h.descriptionUnits);
}

std::optional<std::u16string> decodeDescription(std::string_view bytes) {
    return decodeDescription(asBytes(bytes));
}

WorkspaceRead decodeBlockSection(std::span<const uint8_t> bytes, std::vector<BlockRecord>& out) {
    out.clear();
    ByteReader in(bytes);
    Header h = readHeader(in);
    if (!readable(h.version)) return WorkspaceRead::Refused;
    in.seek(variableSection(h));
    // Variables and functions have no total length stored, so both are walked record by record to
    // find the blocks.
    readVariables(in, h.version, nullptr);
    readBlocks(in, nullptr, 0, false);
    // The cap of 101 is the main list's; a workspace function takes every block its
    // signed 16-bit block count can hold.
    readBlocks(in, &out, size_t(std::numeric_limits<int16_t>::max()), true);
    dropEmptyTexts(out);
    return versionResult(h.version);
}

WorkspaceRead decodeBlockSection(std::string_view bytes, std::vector<BlockRecord>& out) {
    return decodeBlockSection(asBytes(bytes), out);
}

std::vector<uint8_t> encodeWorkspace(const WorkspaceRecord& ws, std::span<const VariableRef> variables,
                                     bool variablesOnly) {
    ByteWriter w;
    std::u16string_view description = ws.description;
    description = description.substr(0, description.find(u'\0')).substr(0, wsfile::DescriptionChars);
    // These nine words must match the offsets in readHeader; spareFlag, the fifth, lands at byte
    // 8.
    w.u16(wsfile::WrittenVersion);
    w.u16(0);
    w.u16(0);
    w.u16(0);
    w.u16(ws.spareFlag ? 1 : 0);
    w.u16(0);
    w.u16(ws.roundResults ? 1 : 0);
    w.u16(ws.polarForm ? 1 : 0);
    // N includes the terminator written below: "abc" gives 4 and an empty description 1, so N is
    // never 0 in a written file.
    w.u16(static_cast<uint16_t>(description.size() + 1));
    w.units(description);
    w.u16(0);

    const WorkspaceSettings& s = ws.settings;
    for (const SettingsField& field : SettingsFields)
        std::visit(Overloaded{[&](double S::*m) { w.f64(s.*m); }, [&](uint16_t S::*m) { w.u16(s.*m); }}, field);

    // Cut to what the reader keeps, so a written file always reads back whole.
    variables = variables.first(std::min(variables.size(), wsfile::SavedVariables));
    w.u16(static_cast<uint16_t>(variables.size()));
    // Whole slots are written, with whatever follows the terminator. All names go before the first
    // value, as readVariables expects.
    for (const auto& v : variables) w.units(std::u16string_view(v.name.data(), v.name.size()));
    for (const auto& v : variables) writeMatrixRecord(w, v.value);

    // Description and settings are already written at this point; the two zero counts keep the
    // file complete for the reader.
    if (variablesOnly) {
        w.u16(0);
        w.u16(0);
        return w.take();
    }
    auto functions = std::span(ws.functions).first(std::min(ws.functions.size(), wsfile::FunctionSlots));
    w.u16(static_cast<uint16_t>(functions.size()));
    for (const auto& f : functions) writeBlockRecord(w, f);
    auto blocks = std::span(ws.blocks).first(std::min(ws.blocks.size(), wsfile::FileBlocks));
    w.u16(static_cast<uint16_t>(blocks.size()));
    for (const auto& b : blocks) writeBlockRecord(w, b);
    return w.take();
}

std::vector<uint8_t> encodeWorkspace(const WorkspaceRecord& ws, bool variablesOnly) {
    std::vector<VariableRef> refs;
    refs.reserve(ws.variables.size());
    // The pointers are borrowed from ws and are used before this function returns.
    for (const auto& v : ws.variables) refs.push_back({v.name, v.value.get()});
    return encodeWorkspace(ws, refs, variablesOnly);
}

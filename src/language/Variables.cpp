/*
 * Turns variable names into integer indexes and indexes into Matrix records. Names and values lie
 * in separate arrays joined only by the index: adding a name leaves its record as it was, and
 * resolving a global index does not look at the names. While a local table is active, its letters
 * and declared names hide globals of the same name. Code here that changes the global names also
 * raises namesVersion, which the lookup cache depends on.
 */
#include "language/Variables.h"

#include <cassert>
#include <iterator>
#include <new>

namespace {

// A letter's position is its value slot, so this order fixes the indexes: x is 4096 and a, at
// position 3, is 4099.
constexpr char16_t LocalLetters[] = u"xyzabc";
constexpr int LocalLetterCount = var::LocalLetters;
static_assert(std::size(LocalLetters) == LocalLetterCount + 1, "one letter per local letter slot");

bool sameName(const char16_t* a, const char16_t* b) {
    for (int i = 0;; ++i) {
        if (a[i] != b[i]) return false;
        if (a[i] == 0) return true;
    }
}

// Copies at most MaxVariableNameChars characters and terminates the slot.
void storeName(VariableName& slot, const char16_t* name) {
    slot.fill(0);
    for (int i = 0; i < MaxVariableNameChars && name[i]; ++i) slot[i] = name[i];
}

// The global slot of a non-empty name. Inlined into both lookups: every
// name a line compiles and every FOR pass comes through here.
[[gnu::always_inline]] inline int globalIndex(VariableTable& t, const char16_t* name) {
    // The cached index was the first match of a name when the table last
    // changed: if that entry still holds this name, no earlier one can.
    assert(t.varCount >= 0 && t.varCount <= VariableTable::MaxNames);
    // The low bits of the first character choose the entry, so names that share them displace one
    // another. The mask needs a power-of-two cache size.
    auto& cached = t.nameCache[name[0] & (t.nameCache.size() - 1)];
    if (cached.version == t.namesVersion && cached.index < t.varCount &&
        sameName(t.varNames[size_t(cached.index)].data(), name))
        return cached.index;
    // A name that is not found leaves the cache alone and costs a full scan each time.
    for (int k = 0; k < t.varCount && k < VariableTable::MaxNames; ++k)
        if (sameName(t.varNames[k].data(), name)) {
            cached = {t.namesVersion, int16_t(k)};
            return k;
        }
    return var::NotFound;
}

}  // namespace

int findVariable(Interpreter& in, const char16_t* name) {
    if (!name || !name[0]) return var::NotFound;
    if (in.locals) {
        // Letters are tried before declared names, so a one-letter match never reaches the list
        // below.
        if (name[1] == 0)
            for (int k = 0; k < LocalLetterCount; ++k)
                if (name[0] == LocalLetters[k]) return var::LocalBase + k;
        const auto& names = in.locals->names;
        for (size_t k = 0; k < names.size(); ++k)
            if (sameName(names[k].data(), name)) return var::LocalNamed + int(k);
    }
    return globalIndex(in.variables, name);
}

int findGlobalVariable(Interpreter& in, const char16_t* name) {
    if (!name || !name[0]) return var::NotFound;
    return globalIndex(in.variables, name);
}

int addVariable(Interpreter& in, char16_t* name, LocalTable* local) {
    if (!name || !name[0]) return 0;
    int length = 0;
    while (name[length]) ++length;
    // Shortens the caller's own buffer, so afterwards it holds the name exactly as stored.
    if (length > MaxVariableNameChars) name[MaxVariableNameChars] = 0;
    if (local) {
        VariableName slot;
        storeName(slot, name);
        try {
            local->names.push_back(slot);
        } catch (const std::bad_alloc&) {
            return var::NotFound;
        }
        return var::LocalNamed + int(local->names.size()) - 1;
    }
    // Once all 100 names are in use, every further name replaces the last
    // one (index 99); varCount stays 100 so that name is still found.
    VariableTable& t = in.variables;
    assert(t.varCount >= 0 && t.varCount <= VariableTable::MaxNames);
    ++t.namesVersion;
    int index = t.varCount < 0 ? 0 : t.varCount;
    if (index >= VariableTable::MaxNames)
        index = VariableTable::MaxNames - 1;
    else
        t.varCount = int16_t(index + 1);
    storeName(t.varNames[index], name);
    return index;
}

Matrix* resolveVariable(Interpreter& in, int index) {
    if (index >= 0 && index < VariableTable::ValueSlots && !(index & var::LocalBase))
        return &in.variables.varValues[index];
    if (index >= var::LocalBase && index < var::NotFound) {
        LocalTable* local = in.locals;
        if (!local || !local->values) return nullptr;
        // Index 4103 gives slot 7, which needs two declared names after the six letters. The limit
        // counts names, so values must already hold a record for each of them.
        size_t slot = size_t(index - var::LocalBase);
        if (slot >= LocalLetterCount + local->names.size()) return nullptr;
        return &local->values[slot];
    }
    return nullptr;
}

Matrix* readableVariable(Interpreter& in, int index) {
    Matrix* r = resolveVariable(in, index);
    // Reading can write: the zero is stored in the variable's own record.
    if (r && (r->capacity == 0 || r->type == MATRIX_EMPTY)) copyValMatrix(r, 0.0, 0.0);
    return r;
}

void resetVariables(Interpreter& in) {
    static constexpr const char16_t* Initial[] = {u"sX", u"sY", u"x", u"y", u"z", u"t"};
    constexpr int InitialCount = 6;
    VariableTable& t = in.variables;
    ++t.namesVersion;
    // Covers every value slot, including those that have no name.
    for (int k = 0; k < VariableTable::ValueSlots; ++k) {
        if (k < InitialCount)
            copyValMatrix(&t.varValues[k], 0.0, 0.0);
        else
            copyMatMatrix(&t.varValues[k], nullptr);
    }
    for (auto& name : t.varNames) name.fill(0);
    for (int k = 0; k < InitialCount; ++k) storeName(t.varNames[k], Initial[k]);
    t.varCount = InitialCount;
}

// Variable lookup, creation, resolution and reset.
#include <gtest/gtest.h>

#include <string>

#include "language/Interpreter.h"
#include "language/Variables.h"
#include "platform/Text.h"

namespace {

// Names with digits are possible here because addVariable takes the text as given, without the
// tokenizer's rules for letters.
std::u16string numbered(int i) { return u"v" + fromUtf8(std::to_string(i)); }

// Letters only, as the tokenizer would make them: "va", "vb", ... "vzz".
std::u16string lettered(int i) {
    // The base-26 digits follow lowest first: 0 gives "wa", 25 gives "wz" and 26 gives "wab". All
    // names start with w, so none equals an initial variable.
    std::u16string s = u"w";
    // The test comes after the body, so 0 still gets one letter.
    do {
        s += char16_t(u'a' + i % 26);
        i /= 26;
    } while (i);
    return s;
}

// The six initial variables have fixed places that the tokenizer tests also rely on. Lookup needs
// the exact name: neither "X" nor "xx" finds x.
TEST(VariablesTest, InitialVariables) {
    Interpreter in;
    EXPECT_EQ(in.variables.varCount, 6);
    const char16_t* names[] = {u"sX", u"sY", u"x", u"y", u"z", u"t"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(findVariable(in, names[i]), i) << toUtf8(names[i]);
        Matrix* m = resolveVariable(in, i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->type, MATRIX_NUMBER);
        EXPECT_EQ(m->re[0], 0.0);
    }
    EXPECT_EQ(findVariable(in, u"X"), var::NotFound);
    EXPECT_EQ(findVariable(in, u"xx"), var::NotFound);
    EXPECT_EQ(findVariable(in, u""), var::NotFound);
    EXPECT_EQ(findVariable(in, nullptr), var::NotFound);
    EXPECT_EQ(in.top, Interpreter::StackBase);
    EXPECT_EQ(in.stack[5].type, MATRIX_NUMBER);
    EXPECT_EQ(in.scratch.type, MATRIX_NUMBER);
}

TEST(VariablesTest, AddCutsTheNameToTenInPlace) {
    Interpreter in;
    // A writable array is needed, since addVariable shortens the name in the caller's own buffer.
    char16_t name[] = u"abcdefghijklm";
    EXPECT_EQ(addVariable(in, name, nullptr), 6);
    EXPECT_EQ(std::u16string(name), u"abcdefghij");
    EXPECT_EQ(findVariable(in, u"abcdefghij"), 6);
    EXPECT_EQ(findVariable(in, u"abcdefghijklm"), var::NotFound);
    char16_t empty[] = u"";
    // An empty or null name adds nothing. The 0 returned cannot be taken for a new global, because
    // those start at 6.
    EXPECT_EQ(addVariable(in, empty, nullptr), 0);
    EXPECT_EQ(addVariable(in, nullptr, nullptr), 0);
    EXPECT_EQ(in.variables.varCount, 7);
}

// resolveVariable shows the variable as it is, still empty. readableVariable turns an empty one
// into the number 0 in place, which is why both calls give the same pointer afterwards.
TEST(VariablesTest, NewGlobalIsEmptyAndReadsAsZero) {
    Interpreter in;
    char16_t name[] = u"q";
    int v = addVariable(in, name, nullptr);
    EXPECT_EQ(resolveVariable(in, v)->type, MATRIX_EMPTY);
    Matrix* r = readableVariable(in, v);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, MATRIX_NUMBER);
    EXPECT_EQ(r->re[0], 0.0);
    EXPECT_EQ(r->im[0], 0.0);
    EXPECT_EQ(resolveVariable(in, v), r);
}

TEST(VariablesTest, TheHundredAndFirstNameSharesIndex99) {
    Interpreter in;
    // Indexes 6 to 99 fill the table behind the six initial names, up to its limit of 100.
    for (int i = 6; i < 100; ++i) {
        std::u16string name = numbered(i);
        ASSERT_EQ(addVariable(in, name.data(), nullptr), i);
    }
    EXPECT_EQ(in.variables.varCount, 100);
    EXPECT_EQ(findVariable(in, u"v99"), 99);
    char16_t extra[] = u"extra";
    // With the table full, the new name replaces the one in the last place. The count stays at
    // 100, "v99" is no longer found, and earlier entries keep their indexes.
    EXPECT_EQ(addVariable(in, extra, nullptr), 99);
    EXPECT_EQ(findVariable(in, u"extra"), 99);
    EXPECT_EQ(findVariable(in, u"v99"), var::NotFound);
    EXPECT_EQ(findVariable(in, u"v98"), 98);
    char16_t more[] = u"more";
    EXPECT_EQ(addVariable(in, more, nullptr), 99);
    EXPECT_EQ(in.variables.varCount, 100);
}

TEST(VariablesTest, LocalTableHidesGlobals) {
    Interpreter in;
    char16_t a[] = u"a";
    EXPECT_EQ(addVariable(in, a, nullptr), 6);
    LocalTable local;
    char16_t n1[] = u"count";
    char16_t n2[] = u"x2";
    // Passing a table adds the name there and leaves the globals alone. The numbering starts at
    // LocalNamed, not at the six letters that a local table has by itself.
    EXPECT_EQ(addVariable(in, n1, &local), var::LocalNamed);
    EXPECT_EQ(addVariable(in, n2, &local), var::LocalNamed + 1);
    EXPECT_EQ(local.names.size(), 2u);
    EXPECT_EQ(in.variables.varCount, 7);

    EXPECT_EQ(findVariable(in, u"a"), 6);  // no table active yet
    in.locals = &local;
    const char16_t* letters[] = {u"x", u"y", u"z", u"a", u"b", u"c"};
    // With the table active, x, y, z and a give local indexes although globals of the same names
    // exist. Names that the table lacks, such as t, still reach the globals.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(findVariable(in, letters[k]), var::LocalBase + k);
    EXPECT_EQ(findVariable(in, u"count"), var::LocalNamed);
    EXPECT_EQ(findVariable(in, u"x2"), var::LocalNamed + 1);
    EXPECT_EQ(findVariable(in, u"t"), 5);      // globals still found
    EXPECT_EQ(findVariable(in, u"xy"), var::NotFound);
    EXPECT_EQ(findVariable(in, u"d"), var::NotFound);

    // No call running: local indexes resolve to nothing.
    EXPECT_EQ(resolveVariable(in, var::LocalBase), nullptr);
    EXPECT_EQ(readableVariable(in, var::LocalNamed), nullptr);
    // Eight values are six for the letters and two for the added names, so LocalNamed + 1 is
    // values[7]. A third name does not exist and resolves to null.
    Matrix values[8]{};
    local.values = values;
    EXPECT_EQ(resolveVariable(in, var::LocalBase + 3), &values[3]);
    EXPECT_EQ(resolveVariable(in, var::LocalNamed + 1), &values[7]);
    EXPECT_EQ(resolveVariable(in, var::LocalNamed + 2), nullptr);
    Matrix* r = readableVariable(in, var::LocalBase);
    ASSERT_EQ(r, &values[0]);
    EXPECT_EQ(r->type, MATRIX_NUMBER);
    copyMatMatrix(&values[0], nullptr);
    // local is destroyed before in, as it was declared later, so the pointer to it is cleared
    // first.
    in.locals = nullptr;
}

TEST(VariablesTest, ResolveRefusesIndexesOutsideTheTables) {
    Interpreter in;
    EXPECT_EQ(resolveVariable(in, var::NotFound), nullptr);
    EXPECT_EQ(resolveVariable(in, -1), nullptr);
    EXPECT_EQ(resolveVariable(in, -100), nullptr);
    EXPECT_EQ(resolveVariable(in, 105), nullptr);
    // Index 99 is valid even though only six names exist: the range of the value slots decides,
    // not varCount.
    EXPECT_EQ(resolveVariable(in, 99), &in.variables.varValues[99]);
}

TEST(VariablesTest, LookupsFollowEveryChangeOfTheNames) {
    // Lookups are cached; each answer must still be the first entry of the
    // name in the table as it is now.
    Interpreter in;
    // The lambda works on a copy, because addVariable may write to the text it gets and literals
    // are constant.
    auto add = [&](const char16_t* n) {
        std::u16string name(n);
        return addVariable(in, name.data(), nullptr);
    };
    EXPECT_EQ(add(u"k"), 6);
    EXPECT_EQ(add(u"kk"), 7);  // shares the cache entry of "k"
    EXPECT_EQ(findVariable(in, u"k"), 6);
    EXPECT_EQ(findVariable(in, u"kk"), 7);
    EXPECT_EQ(findVariable(in, u"k"), 6);
    EXPECT_EQ(add(u"kk"), 8);  // a second entry of a name, as a Library may add it
    // Of two entries with one name the first wins, so adding the second must not move the answer
    // from 7 to 8.
    EXPECT_EQ(findVariable(in, u"kk"), 7);
    resetVariables(in);
    // A reset has to make cached answers stale as well; otherwise "k" would still be found at 6.
    EXPECT_EQ(findVariable(in, u"k"), var::NotFound);
    EXPECT_EQ(add(u"m"), 6);
    EXPECT_EQ(add(u"k"), 7);
    EXPECT_EQ(findVariable(in, u"k"), 7);
    // A name changed in place (as compaction moves one down) bumps the
    // version: the cached place no longer holds the first entry.
    in.variables.varNames[6] = in.variables.varNames[7];
    ++in.variables.namesVersion;
    EXPECT_EQ(findVariable(in, u"k"), 6);
}

TEST(VariablesTest, ResetRestoresTheSixAndReleasesTheRest) {
    Interpreter in;
    // Thirty matrices of 10 by 10 give the variables 6 to 35 storage of their own, so the capacity
    // check below has something to detect.
    for (int i = 0; i < 30; ++i) {
        std::u16string name = lettered(i);
        int v = addVariable(in, name.data(), nullptr);
        resizeMatrix(resolveVariable(in, v), 10, 10);
    }
    copyValMatrix(resolveVariable(in, 2), 7.0, 1.0);
    resetVariables(in);
    EXPECT_EQ(in.variables.varCount, 6);
    EXPECT_EQ(findVariable(in, u"wa"), var::NotFound);
    EXPECT_EQ(findVariable(in, u"t"), 5);
    EXPECT_EQ(resolveVariable(in, 2)->re[0], 0.0);
    EXPECT_EQ(resolveVariable(in, 2)->im[0], 0.0);
    // The loop covers every value slot past the initial six, used or not: capacity 0 means that
    // the storage was given back, not merely marked empty.
    for (int i = 6; i < VariableTable::ValueSlots; ++i) {
        EXPECT_EQ(in.variables.varValues[i].capacity, 0u) << i;
        EXPECT_EQ(in.variables.varValues[i].type, MATRIX_EMPTY) << i;
    }
    char16_t name[] = u"again";
    EXPECT_EQ(addVariable(in, name, nullptr), 6);
}

}  // namespace

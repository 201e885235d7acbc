/*
 * Checks the data behind a page of variables and scripts: the rows made from an interpreter's
 * variables and the function table, the rows made from a script directory, and the rules for
 * naming a new variable. Rows are flattened to strings, so one comparison covers text, order and
 * id. The tests that touch files write them under a temporary root and read them back through a
 * DeviceFileSystem. The others build their own Interpreter, so no variable passes from one test to
 * the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/ValueText.h"
#include "language/Variables.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "support/TempRoot.h"
#include "workspace/VariablesPage.h"

namespace {

// "name|size|value|id" for every row.
std::vector<std::string> shown(const std::vector<VariableRow>& rows) {
    std::vector<std::string> out;
    for (const VariableRow& r : rows)
        out.push_back(toUtf8(r.name) + "|" + toUtf8(r.size) + "|" + toUtf8(r.value) + "|" + std::to_string(r.id));
    return out;
}

TEST(VariablesPage, ListsNewThenVariablesByNameThenFunctions) {
    Interpreter in;
    resetVariables(in);
    FunctionBlockTable functions;
    FormatSettings formats;
    // The expected text of zero comes from the same formatter, so a change of number format does
    // not break this test.
    const std::string zero = toUtf8(formatNumber(formats, 0, 0, false, false));
    const int x = findGlobalVariable(in, u"x"), t = findGlobalVariable(in, u"t");
    // After the reset there are four 1x1 variables, sorted by name and not by id; NEW has neither
    // size nor value and the id 1000.
    EXPECT_EQ(shown(variableRows(in, functions, formats)),
              (std::vector<std::string>{"NEW|||1000", "t|1x1|" + zero + "|" + std::to_string(t),
                                        "x|1x1|" + zero + "|" + std::to_string(x), "y|1x1|" + zero + "|3",
                                        "z|1x1|" + zero + "|4"}));

    char16_t m[] = u"M", s[] = u"s", e[] = u"e";
    const int mi = addVariable(in, m, nullptr), si = addVariable(in, s, nullptr), ei = addVariable(in, e, nullptr);
    ASSERT_EQ(resizeMatrix(&in.variables.varValues[mi], 3, 4), MATRIX_OK);
    // The first cell is 2.5 and the row shows that cell alone, followed by " ..." for the other
    // eleven. The imaginary part can be null, so it is cleared where it exists.
    for (int k = 0; k < 12; ++k) {
        in.variables.varValues[mi].re[k] = k + 2.5;
        if (in.variables.varValues[mi].im) in.variables.varValues[mi].im[k] = 0;
    }
    ASSERT_EQ(copyStrMatrix(&in.variables.varValues[si], u"hello"), MATRIX_OK);
    // The function goes into slot 4 and its row gets the id 104, which keeps it apart from the
    // small variable ids.
    auto block = std::make_unique<Block>();
    block->name = u"f";
    block->text = u"x*2";
    functions.put(4, std::move(block));
    const auto rows = shown(variableRows(in, functions, formats));
    // NEW, seven variables and one function make nine rows. M comes before e because upper case
    // sorts first.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[1], "M|3x4|" + toUtf8(formatNumber(formats, 2.5, 0, false, false)) + " ...|" + std::to_string(mi));
    // e was added but given no value, so its size reads NaN and its value is empty.
    EXPECT_EQ(rows[2], "e|NaN||" + std::to_string(ei));
    EXPECT_EQ(rows[3], "s|Str|hello|" + std::to_string(si));
    EXPECT_EQ(rows[8], "f|Func|x*2|104");
}

TEST(ScriptsPage, ListsOnlyCallableWorkspaces) {
    TempRoot tmp;
    // Area.suw and area.suw give one row between them; Area2 falls out for its digit and Notes.txt
    // for its extension.
    for (const char* name : {"Area.suw", "area.suw", "Area2.suw", "Volume.suw", "Abcdefghijklmnopqr.suw",
                             "Abcdefghijklmnopqrs.suw", "Notes.txt", "_under.suw", "-dash.suw", " blank.suw"})
        tmp.write(std::string("root/My Documents/Scripts/") + name, "");
    // Writing x below it makes Folder.suw a directory, which must not be listed despite its
    // extension.
    tmp.write("root/My Documents/Scripts/Folder.suw/x", "");
    const DeviceFileSystem files = DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled");
    std::string shown;
    for (const ScriptRow& r : scriptRows(files, u"\\My Documents\\Scripts\\")) shown += toUtf8(r.text) + " ";
    // 22 characters with the extension are listed, 23 are not; "_" (95) is below "a";
    // "-" and " " would become control characters as the first is upper-cased.
    EXPECT_EQ(shown, "Abcdefghijklmnopqr Area Volume _under ");
    const auto rows = scriptRows(files, u"\\My Documents\\Scripts\\");
    // The first three letters are packed in upper case below bit 28, so Area gives 0x10415245.
    EXPECT_EQ(rows[1].id, (1u << 28) | (u'A' << 16) | (u'R' << 8) | u'E');
}

TEST(NewVariable, DefvarsLinesBecomeEntries) {
    EXPECT_EQ(defvarsEntries("mass\r\nspeed\r\ntime\r\n"), (std::vector<std::u16string>{u"mass", u"speed", u"time"}));
    // Blank lines and control characters separate entries without making empty ones. The literal
    // is split before b, since \x02b would be read as one hex escape.
    EXPECT_EQ(defvarsEntries("\n\n\ta\x01\x02" "b"), (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_EQ(defvarsEntries(""), std::vector<std::u16string>{});
    // An entry is cut at 100 characters, and below, the byte E9 becomes the single character
    // U+00E9.
    EXPECT_EQ(defvarsEntries(std::string(150, 'q'))[0].size(), 100u);
    EXPECT_EQ(defvarsEntries("caf\xE9")[0], u"caf\u00e9");
}

TEST(NewVariable, DefvarsIsReadFromTheProgramDirectory) {
    TempRoot tmp;
    const DeviceFileSystem files = DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled");
    EXPECT_EQ(readDefvars(files), std::vector<std::u16string>{}) << "missing";
    tmp.write("root/Program Files/Sumora/defvars.txt", "mass\r\nspeed\r\ntime\r\n");
    EXPECT_EQ(readDefvars(files), (std::vector<std::u16string>{u"mass", u"speed", u"time"}));
    // One byte over the limit refuses the whole file instead of cutting it, and the result is the
    // same empty list as for a missing file.
    tmp.write("root/Program Files/Sumora/defvars.txt", std::string(DefvarsFileBytes + 1, 'a'));
    EXPECT_EQ(readDefvars(files), std::vector<std::u16string>{}) << "too large to be a list of names";
}

TEST(NewVariable, DefvarsEntriesFillTheNameFieldWithTenCharacters) {
    EXPECT_EQ(nameFromDefvarsEntry(u"Temperature"), u"Temperatur");
    EXPECT_EQ(nameFromDefvarsEntry(u"mass"), u"mass");
    // One character that is not a letter refuses the entry as a whole; it is not stripped out.
    for (const char16_t* refused : {u"", u"x1", u"a b", u"f(x)", u"a|b", u"x!", u"m=2"})
        EXPECT_EQ(nameFromDefvarsEntry(refused), std::nullopt) << toUtf8(refused);
}

TEST(NewVariable, NamesMustBeFreeAndOnlyLetters) {
    struct Case {
        const char16_t* name;
        NewVariableCheck check;
    };
    // The check sees the first ten characters: abcdefghij9 passes because its digit is the
    // eleventh, while x1 fails. Accented letters do not count as letters, and statement words such
    // as IF are taken like function names.
    const Case cases[] = {
        {u"", NewVariableCheck::Empty},           {u"x1", NewVariableCheck::NotLetters},
        {u"det", NewVariableCheck::UsedByFunction}, {u"IF", NewVariableCheck::UsedByFunction},
        {u"a_b", NewVariableCheck::NotLetters},   {u"\u00e9t\u00e9", NewVariableCheck::NotLetters},
        {u"speed", NewVariableCheck::Fine},       {u"abcdefghij9", NewVariableCheck::Fine},
    };
    Interpreter in;
    for (const Case& c : cases) EXPECT_EQ(checkNewVariableName(in, c.name), c.check) << toUtf8(c.name);
}

TEST(NewVariable, AnExistingNameGivesItsVariableAndANewOneIsMade) {
    Interpreter in;
    resetVariables(in);
    EXPECT_EQ(newVariableIndex(in, u"x"), findGlobalVariable(in, u"x"));
    // Twelve letters are cut to ten before the lookup, so the long and the short spelling lead to
    // one variable.
    const int made = newVariableIndex(in, u"abcdefghijkl");
    EXPECT_EQ(made, findGlobalVariable(in, u"abcdefghij"));
    EXPECT_EQ(newVariableIndex(in, u"abcdefghij"), made);
}

}  // namespace

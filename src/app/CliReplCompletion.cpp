/*
 * Gathers Tab completion candidates from the live program state on each call, in four passes:
 * variables, token keywords, library names and workspace files. Nothing is cached and duplicates
 * are kept, so a name found in two passes appears twice.
 */
#include "CliReplCompletion.h"

#include "language/TokenTable.h"
#include "platform/Text.h"
#include "program/Program.h"
#include "workspace/WorkspaceFunctionNaming.h"

std::vector<std::string> completionNames(Program& program) {
    std::vector<std::string> names;
    const VariableTable& variables = program.interpreter().variables;
    for (int i = 0; i < variables.varCount; ++i) names.push_back(toUtf8(variables.varNames[size_t(i)].data()));
    // Entries with a null keyword have no text to offer and are skipped.
    for (const TokenInfo& t : tokenTable())
        if (t.keyword) names.push_back(toUtf8(t.keyword));
    const LibrarySet& libraries = program.libraries();
    for (int i = 0; i < libraries.count(); ++i)
        for (const std::u16string& n : libraries.claimedNames(i)) names.push_back(toUtf8(n));
    // Only callable workspaces: a name of fewer than 20 characters starting
    // with an upper-case letter (WorkspaceFunctionNaming.h).
    for (const FindEntry& e : program.files().find(program.scriptDirectory() + u"*.suw")) {
        const std::u16string name = functionNameOfPath(e.name);
        // A name of 19 characters passes and one of 20 does not; only A to Z counts as upper case.
        if (!e.isFolder() && !name.empty() && name.size() < 20 && name[0] >= u'A' && name[0] <= u'Z')
            names.push_back(toUtf8(name));
    }
    return names;
}

// sumora-cli: the engine without a window.
//   sumora-cli eval [options] [FILE]      each line of FILE (default stdin) as one
//                                         block, then a report of every line
//   sumora-cli run [options] FILE.suw     a workspace file loaded and evaluated,
//                                         then a report of every block
//   sumora-cli export [options] FILE.suw  the "Export as Text" bytes of a workspace
// The arguments are parsed in CliArguments, the commands run in CliCommands;
// the work is in program/.
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliReport.h"

int main(int argc, char** argv) {
    Arguments args;
    if (const int status = parseCommandLine(argc, argv, args); status >= 0)
        return finishReport() || status != 0 ? status : 1;
    return runCommand(args);
}

// The recovery's poll on the window's clock (every 500 ms on the UI thread):
// encoding what the exit would write and comparing it with the last poll,
// for a list of 100 blocks and 26 variables holding 3x3 complex matrices.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program/Program.h"
#include "program/Recovery.h"

namespace {

void recoveryPoll(benchmark::State& state) {
    char folder[] = "/tmp/sumora-bench-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    {
        Program program(DeviceFileSystem::withRoot(folder, std::filesystem::path(folder) / "none"));
        for (char16_t c = u'a'; c <= u'z'; ++c) {
            program.editLine().setText(std::u16string(1, c) + u"={1+2i,2,3|4,5i,6|7,8,9.5}");
            program.commitEditLine(CommitExecute);
        }
        while (program.blockList().count() < 100) {
            program.editLine().setText(u"a*b+c");
            program.commitEditLine(CommitExecute);
        }
        Recovery recovery(program);
        recovery.arm(0);
        uint32_t now = 0;
        for (auto _ : state) recovery.tick(now += 500);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(recoveryPoll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

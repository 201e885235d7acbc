// A script loop run through "Run from here": FOR("k",1,1,N) / s=s+k / END
// with N = 100000, three blocks per pass. Reported per loop pass (goal: no
// slower than python3's `for k in range(1,N+1): s=s+k`, and no allocation
// per pass). bench/script_loop_peers.py runs the peers and prints the ratio.
// Every allocation of the process is counted (CountingMalloc.h).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "CountingMalloc.h"
#include "ScratchRoot.h"
#include "language/Variables.h"
#include "program/Program.h"

namespace {

constexpr int Passes = 100000;

void BM_ScriptLoop(benchmark::State& state) {
    ScratchRoot root;
    Program program(DeviceFileSystem::withRoot(root.path, root.path / "no-libraries"));
    Interpreter& in = program.interpreter();
    char16_t k[] = u"k";
    addVariable(in, k, nullptr);  // as if the FOR had run once before s=s+k was typed
    BlockList& list = program.blockList();
    list.blocks.clear();
    const std::u16string texts[] = {u"s=0", u"FOR(\"k\",1,1," + std::u16string(u"100000") + u")", u"s=s+k",
                                    u"END"};
    for (const auto& t : texts) {
        list.blocks.push_back(std::make_unique<Block>());
        if (setBlockText(in, *list.blocks.back(), t) != 0) std::abort();
    }
    program.runFrom(0);  // warm: every slot has its storage
    const Matrix* s = resolveVariable(in, findVariable(in, u"s"));
    if (!s || s->re[0] != double(Passes) * (Passes + 1) / 2) std::abort();

    const long before = bench::allocationCount();
    for (auto _ : state) program.runFrom(0);
    const double passes = double(state.iterations()) * Passes;
    state.counters["ns_per_pass"] =
        benchmark::Counter(double(Passes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pass"] = double(bench::allocationCount() - before) / passes;
    state.counters["passes"] = Passes;
}
BENCHMARK(BM_ScriptLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

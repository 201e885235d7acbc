// Script speed.
// - A script loop run through "Run from here": FOR("k",1,1,N) / s=s+k / END
//   with N = 100000, three blocks per pass. Reported per loop pass (goal: no
//   slower than python3's `for k in range(1,N+1): s=s+k`, and no allocation
//   per pass).
// - A call of a 100-block workspace function, F(0) with 99 blocks x=x+1 and
//   RETURN(x), reported per call (goal: no slower than python3 calling a
//   function of the same 100 lines).
// bench/script_loop_peers.py runs the peers and prints the ratios. Every
// allocation of the process is counted (CountingMalloc.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "CountingMalloc.h"
#include "ScratchRoot.h"
#include "language/Evaluator.h"
#include "language/Tokenizer.h"
#include "language/Variables.h"
#include "program/Program.h"
#include "workspace/files/WorkspaceCodec.h"

namespace {

constexpr int Passes = 100000;
constexpr int FunctionBlocks = 100;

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

// The function's file in the script directory, before anything names it.
void writeFunction(const ScratchRoot& root) {
    WorkspaceRecord ws;
    for (int i = 0; i < FunctionBlocks - 1; ++i) ws.blocks.push_back(BlockRecord{u"x=x+1", std::nullopt, 0});
    ws.blocks.push_back(BlockRecord{u"RETURN(x)", std::nullopt, 0});
    const std::vector<uint8_t> bytes = encodeWorkspace(ws);
    std::filesystem::create_directories(root.path / "My Documents");
    std::FILE* f = std::fopen((root.path / "My Documents" / "F.suw").c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) std::abort();
}

void BM_WorkspaceCall(benchmark::State& state) {
    ScratchRoot root;
    writeFunction(root);
    Program program(DeviceFileSystem::withRoot(root.path, root.path / "no-libraries"));
    Interpreter& in = program.interpreter();
    Token* tokens = nullptr;
    if (tokenize(in, u"F(0)", &tokens) != 0) std::abort();
    Matrix result{};
    in.top = Interpreter::StackBase;
    if (evaluate(in, tokens, &result, false) != 0 || result.re[0] != FunctionBlocks - 1) std::abort();  // loads it

    const long before = bench::allocationCount();
    for (auto _ : state) {
        in.top = Interpreter::StackBase;
        ErrorCode e = evaluate(in, tokens, &result, false);
        benchmark::DoNotOptimize(e);
    }
    state.counters["allocs_per_call"] = double(bench::allocationCount() - before) / double(state.iterations());
    state.counters["blocks"] = FunctionBlocks;
    copyMatMatrix(&result, nullptr);
    releaseTokens(tokens);
}
BENCHMARK(BM_WorkspaceCall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

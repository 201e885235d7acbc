// Compile time of one full block line (99 characters, the longest a block
// holds): the goal is at most 5 microseconds per line.
#include <benchmark/benchmark.h>

#include <string>

#include "language/Interpreter.h"
#include "language/Tokenizer.h"

namespace {

const std::u16string& line99() {
    static const std::u16string line =
        u"2x+inv({1,2|3,4})*det(zero(2,2)+I(2))-round(3.14159,2)/(x-y)+re(0x1F*1.5E+3)+t[1]+\"ab c\"+xyz+y*z-10";
    return line;
}

void BM_Tokenize99(benchmark::State& state) {
    Interpreter in;
    const std::u16string& text = line99();
    for (auto _ : state) {
        Token* tokens = nullptr;
        ErrorCode e = tokenize(in, text.c_str(), &tokens);
        if (e) state.SkipWithError("the line does not compile");
        benchmark::DoNotOptimize(tokens);
        releaseTokens(tokens);
    }
    state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_Tokenize99);

void BM_TokenizeShort(benchmark::State& state) {
    Interpreter in;
    for (auto _ : state) {
        Token* tokens = nullptr;
        tokenize(in, u"2x+1", &tokens);
        benchmark::DoNotOptimize(tokens);
        releaseTokens(tokens);
    }
}
BENCHMARK(BM_TokenizeShort);

}  // namespace

BENCHMARK_MAIN();

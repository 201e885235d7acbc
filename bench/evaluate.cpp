// Evaluation speed of compiled lines: a scalar line (goal: at most 25 ns and
// no allocation per evaluation) and a 6x6 complex matrix expression.
// Every allocation of the process is counted (CountingMalloc.h), so the
// "allocs" counter covers the matrix library as well as our own code.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

#include "CountingMalloc.h"
#include "language/Evaluator.h"
#include "language/Interpreter.h"
#include "language/Tokenizer.h"
#include "language/Variables.h"

namespace {

Token* compile(Interpreter& in, const char16_t* line) {
    Token* tokens = nullptr;
    if (tokenize(in, line, &tokens) != 0) std::abort();
    return tokens;
}

void setVariable(Interpreter& in, const char16_t* assignment) {
    Token* t = compile(in, assignment);
    Matrix result{};
    if (evaluate(in, t, &result, false) != 0) std::abort();
    copyMatMatrix(&result, nullptr);
    releaseTokens(t);
}

// Runs `line` repeatedly, reporting allocations per evaluation.
void evaluateLine(benchmark::State& state, Interpreter& in, const char16_t* line) {
    Token* tokens = compile(in, line);
    Matrix result{};
    in.top = Interpreter::StackBase;
    evaluate(in, tokens, &result, false);  // slots and result get their storage once
    const long before = bench::allocationCount();
    for (auto _ : state) {
        in.top = Interpreter::StackBase;
        ErrorCode e = evaluate(in, tokens, &result, false);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(result.re);
    }
    const long made = bench::allocationCount() - before;
    state.counters["allocs_per_eval"] = double(made) / double(state.iterations());
    copyMatMatrix(&result, nullptr);
    releaseTokens(tokens);
}

void BM_ScalarLine(benchmark::State& state) {
    Interpreter in;
    setVariable(in, u"x=3");
    evaluateLine(state, in, u"2*x+1");
}
BENCHMARK(BM_ScalarLine);

// The cost of the entry point itself: one literal.
void BM_Literal(benchmark::State& state) {
    Interpreter in;
    evaluateLine(state, in, u"1");
}
BENCHMARK(BM_Literal);

void BM_ComplexMatrix6x6(benchmark::State& state) {
    Interpreter in;
    setVariable(in, u"A=zero(6,6)");
    setVariable(in, u"B=zero(6,6)");
    std::mt19937 random(7);
    std::uniform_real_distribution<double> cell(-1.0, 1.0);
    for (const char16_t* name : {u"A", u"B"}) {
        Matrix* m = resolveVariable(in, findVariable(in, name));
        for (int i = 0; i < 36; ++i) {
            m->re[i] = cell(random);
            m->im[i] = cell(random);
        }
    }
    evaluateLine(state, in, u"A*B+A");
}
BENCHMARK(BM_ComplexMatrix6x6);

void BM_FunctionFreeBuiltins(benchmark::State& state) {
    Interpreter in;
    setVariable(in, u"a={1,2,3|4,5,6}");
    evaluateLine(state, in, u"round(a[2,3]*re(1+2i),3)");
}
BENCHMARK(BM_FunctionFreeBuiltins);

}  // namespace

BENCHMARK_MAIN();

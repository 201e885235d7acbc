// The Linear Library's eig, svd and solve on random complex matrices, called
// through its doOperation as the evaluator calls it, on one BLAS thread
// (bench/matrix_peers.py runs numpy's eigvals, svd and solve on the same
// sizes and prints the ratios). Each iteration puts a copy of the operands on
// the stack, untimed, as the evaluator copies variables there before a call;
// the Library's own conversion to LAPACK's layout is timed.
#include <dlfcn.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <climits>
#include <string>

#include "RandomMatrix.h"
#include "sumora_library.h"

namespace {

using bench::hashedMatrix;

// Linear.dll beside this program.
struct Library {
    void* module = nullptr;
    SumoraGetStrOperatorFn claim = nullptr;
    SumoraDoOperationFn operate = nullptr;
    Library() {
        char path[PATH_MAX] = {};
        const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
        std::string file = n > 0 ? std::string(path, size_t(n)) : std::string();
        file = file.substr(0, file.rfind('/') + 1) + "Linear.dll";
        module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) return;
        claim = reinterpret_cast<SumoraGetStrOperatorFn>(dlsym(module, "GetStrOperator"));
        operate = reinterpret_cast<SumoraDoOperationFn>(dlsym(module, "doOperation"));
    }
    uint16_t code(const char16_t* name) const {
        return claim ? claim(reinterpret_cast<const uint16_t*>(name)) : 0;
    }
};

const Library& linear() {
    static const Library library;
    return library;
}

constexpr uint16_t FirstSlot = 5;  // the evaluator's first value slot

// name(operands...) with fresh copies of the operands each iteration.
void callRepeatedly(benchmark::State& state, const char16_t* name, std::initializer_list<const Matrix*> operands) {
    const Library& l = linear();
    const uint16_t code = l.code(name);
    if (!l.operate || !code) {
        state.SkipWithError("Linear.dll not found beside the benchmark");
        return;
    }
    Matrix stack[90] = {};
    for (auto _ : state) {
        state.PauseTiming();
        uint16_t top = FirstSlot - 1;
        for (const Matrix* m : operands) copyMatMatrix(&stack[++top], m);
        state.ResumeTiming();
        if (l.operate(code, 0, 0, stack, &top, nullptr) != 0) state.SkipWithError("the call failed");
        benchmark::DoNotOptimize(stack[FirstSlot].re[0]);
    }
    for (Matrix& m : stack) {
        Matrix* owned = newMatrix(0, 0);
        moveMatrix(owned, &m);
        delMatrix(owned);
    }
}

// The operands are hashedMatrix's, which bench/matrix_peers.py rebuilds
// element for element.
void BM_LinearEig(benchmark::State& state) {
    const int n = int(state.range(0));
    Matrix* a = hashedMatrix(n, n, 1);
    callRepeatedly(state, u"eig", {a});
    delMatrix(a);
}

void BM_LinearSvd(benchmark::State& state) {
    const int n = int(state.range(0));
    Matrix* a = hashedMatrix(n, n, 2);
    callRepeatedly(state, u"svd", {a});
    delMatrix(a);
}

void BM_LinearSolve(benchmark::State& state) {
    const int n = int(state.range(0));
    Matrix* a = hashedMatrix(n, n, 3);
    Matrix* b = hashedMatrix(n, 1, 4);
    callRepeatedly(state, u"solve", {a, b});
    delMatrix(b);
    delMatrix(a);
}

BENCHMARK(BM_LinearEig)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearSvd)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearSolve)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

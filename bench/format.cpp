// How fast numbers become text: our printer against the C library's
// snprintf on the same template, and the display formatter per element
// (the block list formats every element it draws).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "format/FormatSettings.h"
#include "format/NumberPrinter.h"
#include "format/ValueText.h"

namespace {

std::vector<double> sampleValues() {
    std::vector<double> values;
    double x = 1.0 / 7;
    for (int i = 0; i < 256; ++i) {
        values.push_back((i % 2 ? -x : x) * (i % 9 == 0 ? 1e-7 : 1.0) * (i % 13 == 0 ? 1e9 : 1.0));
        x = x * 1.37 + 0.11;
        if (x > 1e6) x /= 9.9e5;
    }
    return values;
}

void printNumberDefaultTemplate(benchmark::State& state) {
    auto values = sampleValues();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(printNumber(std::string_view("% #0.05G"), values[i++ & 255]));
    }
}
BENCHMARK(printNumberDefaultTemplate);

void snprintfDefaultTemplate(benchmark::State& state) {
    auto values = sampleValues();
    size_t i = 0;
    char buf[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "% #0.05G", values[i++ & 255]));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(snprintfDefaultTemplate);

void formatNumberByMode(benchmark::State& state) {
    FormatSettings settings;
    settings.currentSlot().formatCode = static_cast<FormatCode>(state.range(0));
    applyFormat(settings);
    auto values = sampleValues();
    size_t i = 0;
    for (auto _ : state) {
        double re = values[i & 255];
        double im = values[(i * 7 + 3) & 255];
        ++i;
        benchmark::DoNotOptimize(formatNumber(settings, re, im, true, false));
    }
}
BENCHMARK(formatNumberByMode)
    ->Arg(0x0005)   // Floating 5
    ->Arg(0x0000)   // Floating auto
    ->Arg(0x0205)   // Engineering 5
    ->Arg(0x0314)   // Fractions 1/1000000
    ->Arg(0x0400)   // Hexadecimal
    ->Arg(0x0502);  // Fixed 2

}  // namespace

BENCHMARK_MAIN();

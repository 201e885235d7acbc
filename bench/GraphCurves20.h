// The graph benchmarks' work: a Program with the bundled Libraries built
// beside the benchmark, 20 blocks of sin(x)*x graphed in the five colours,
// sampled once into the default view.
#pragma once
#include <climits>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

#include "ScratchRoot.h"
#include "graph/BlockCurves.h"
#include "program/Program.h"

namespace bench {
inline std::filesystem::path besideExecutable() {
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return std::filesystem::path(std::string(path, n > 0 ? size_t(n) : 0)).parent_path();
}

struct GraphCurves20 {
    ScratchRoot root;
    Program program{DeviceFileSystem::withRoot(root.path, besideExecutable())};
    GraphView view;
    PlotSet plots;
    BlockCurves source{program.interpreter(), program.blockList()};

    explicit GraphCurves20(bool shortcuts = true) {
        std::ostringstream log;
        if (program.loadLibraries(log) < 1) std::abort();
        program.interpreter().shortcuts = shortcuts;
        for (int i = 0; i < 20; ++i) {
            program.editLine().setText(u"sin(x)*x");
            program.commitEditLine(0);
        }
        for (auto& b : program.blockList().blocks)
            if (b->text && *b->text == u"sin(x)*x") b->flags |= 1 + b->flags % 5;
        resample(view, plots, source);
        if (plots.recordCount != 20 || graph::isUndefined(plots.records[0].ys[10])) std::abort();
    }
};
}  // namespace bench

// Runs of the program as the window makes them (a Program and its Workbench
// on one temporary root, started and shut down), for the start-up, shutdown
// and recovery tests. Every run of a test shares the root, the Ui and the
// shell, as runs of the program share the program directory.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "program/Program.h"
#include "program/Workbench.h"
#include "support/FakeShell.h"
#include "support/FakeUi.h"
#include "support/FixedWidthMetrics.h"
#include "support/TempRoot.h"

struct RunFixture : ::testing::Test {
    TempRoot root;
    FakeUi ui;
    FakeShell shell;
    FixedWidthMetrics metrics;

    struct Run {
        Program program;
        Workbench bench;
        Run(RunFixture& f, const std::filesystem::path& bundled)
            : program(DeviceFileSystem::withRoot(f.root.path(), bundled), &f.ui),
              bench(program, f.shell, f.metrics) {}
        void type(const char16_t* line) {
            program.editLine().setText(line);
            program.commitEditLine(CommitExecute);
        }
        const BlockList& list() const { return program.blockList(); }
        std::u16string text(int i) const { return list().at(i)->text.value_or(u""); }
    };

    // A run started at tick `now`, with no Libraries unless `bundled` names
    // the folder of the built ones.
    std::unique_ptr<Run> start(const std::optional<std::filesystem::path>& file = std::nullopt,
                               uint32_t now = 0, std::filesystem::path bundled = {}) {
        auto run = std::make_unique<Run>(*this, bundled.empty() ? root.path() / "no-libraries" : bundled);
        run->bench.startUp(file, now);
        return run;
    }

    std::filesystem::path programFolder() const { return root.path() / "Program Files/Sumora"; }
    bool hasProgramFile(const std::string& name) const { return std::filesystem::exists(programFolder() / name); }
    std::string programFile(const std::string& name) const { return root.read("Program Files/Sumora/" + name); }
    void writeProgramFile(const std::string& name, const std::string& bytes) const {
        root.write("Program Files/Sumora/" + name, bytes);
    }
};

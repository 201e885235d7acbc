// A workbench as the window drives it, over a fresh temporary root without
// Libraries, with a recording window and message boxes, and keys pressed and
// characters typed 250 ms apart (past the key debounce).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Text.h"
#include "program/Workbench.h"
#include "support/FakeShell.h"
#include "support/FakeUi.h"
#include "support/FixedWidthMetrics.h"
#include "support/TempRoot.h"

struct WorkbenchFixture : ::testing::Test {
    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), root.path() / "no-libraries"), &ui};
    FakeShell shell;
    FixedWidthMetrics metrics;
    Workbench bench{program, shell, metrics};
    uint32_t now = 1000;

    void press(std::initializer_list<HandheldKey> keys) {
        for (HandheldKey k : keys) bench.press(k, now += 250);
    }
    void type(std::u16string_view text) {
        for (char16_t c : text) bench.type(c, now += 250);
    }
    std::string entry() { return toUtf8(bench.entryLine().text()); }
};

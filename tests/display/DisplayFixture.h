// A Program with its Workbench on a recording painter of fixed-width text
// (6 pixels a character for entry and answer text, 4 for labels), and
// helpers that put blocks with made-up answers into the list.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/RecordingPainter.h"
#include "program/Program.h"
#include "program/Workbench.h"
#include "support/FakeShell.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"

struct DisplayFixture : ::testing::Test {
    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), root.path() / "no-libraries"), &ui};
    FakeShell shell;
    RecordingPainter painter;
    Workbench bench{program, shell, painter.metrics};

    BlockList& list() { return program.blockList(); }
    ScreenState& screenState() { return bench.screen(); }
    void setAnswerRows(int rows) { program.formats().currentSlot().answerRows = int16_t(rows); }

    // Empties the list.
    void clearList() {
        list().blocks.clear();
        list().activeIndex = 0;
        list().firstVisible = 0;
    }
    // A block at the end of the list with text, state and a rows x cols
    // answer holding 1, 2, 3 ... row by row.
    Block& addBlock(std::u16string text, uint16_t state = 0, int rows = 1, int cols = 1) {
        auto b = std::make_unique<Block>();
        b->text = std::move(text);
        b->state = state;
        resizeMatrix(b->answer, uint16_t(rows), uint16_t(cols));
        b->answer->type = rows * cols == 1 ? MATRIX_NUMBER : MATRIX_MATRIX;
        for (int k = 0; k < rows * cols; ++k) {
            b->answer->re[k] = k + 1;
            b->answer->im[k] = 0;
        }
        list().blocks.push_back(std::move(b));
        return *list().blocks.back();
    }
    Block& addStringBlock(std::u16string text, const char16_t* answer) {
        Block& b = addBlock(std::move(text));
        copyStrMatrix(b.answer, answer);
        return b;
    }
    // The list area alone.
    void paint() {
        painter.calls.clear();
        bench.display().paint(painter);
    }
    // The whole screen as the window paints it.
    void paintScreen() {
        painter.calls.clear();
        bench.paint(painter);
    }
};

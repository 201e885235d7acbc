// The parts a list operation reaches, made fresh for each test.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "format/FormatSettings.h"
#include "language/Interpreter.h"
#include "support/FakeEditLine.h"
#include "support/FakeUi.h"
#include "workspace/BlockList.h"
#include "workspace/FixedListMetrics.h"

// Answers the evaluator's ANS questions from the fixture's list, as the
// Program does.
struct ListAnswers : LanguageHost {
    explicit ListAnswers(BlockList& l) : list(l) {}
    int ansIndex() override { return list.ansIndex; }
    int blockCount() override { return list.count(); }
    const Matrix* blockAnswer(int i) override {
        const Block* b = list.at(i);
        return b ? b->answer : nullptr;
    }
    BlockList& list;
};

struct ListFixture : ::testing::Test {
    Interpreter in;
    BlockList list;
    ListAnswers answers{list};
    FakeEditLine edit;
    FormatSettings formats;
    FixedListMetrics metrics{&formats};
    FakeUi ui;
    UndoRecord undo;
    bool aborted = false;
    ListContext cx{list, in, edit, metrics, ui, undo, aborted};

    ListFixture() { in.host = &answers; }
    ~ListFixture() override { in.host = &nullLanguageHost(); }

    // The list holds exactly these texts (compiled, not evaluated), the
    // active block the last.
    void fill(std::initializer_list<const char16_t*> texts) {
        list.blocks.clear();
        for (const char16_t* t : texts) {
            list.blocks.push_back(std::make_unique<Block>());
            setBlockText(in, *list.blocks.back(), t);
        }
        list.activeIndex = int16_t(list.count() - 1);
    }
    // n blocks, each with the text "k" (its place), none compiled.
    void fillNumbered(int n) {
        list.blocks.clear();
        for (int k = 0; k < n; ++k) {
            list.blocks.push_back(std::make_unique<Block>());
            list.blocks.back()->text = label(k);
        }
        list.activeIndex = int16_t(n - 1);
    }
    static std::u16string label(int k) {
        std::u16string s;
        for (char c : std::to_string(k)) s += char16_t(c);
        return s;
    }
    std::u16string textAt(int i) const {
        const Block* b = list.at(i);
        return b && b->text ? *b->text : u"<none>";
    }
    // Types the line into the edit line and commits it.
    void type(const char16_t* line, int form = CommitExecute) {
        edit.setText(line);
        commitEditLine(cx, form);
    }
    double answerAt(int i) const {
        const Block* b = list.at(i);
        return b && b->answer && b->answer->re ? b->answer->re[0] : -12345.0;
    }
};

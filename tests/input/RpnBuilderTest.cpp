#include <gtest/gtest.h>

#include "input/KeyTable.h"
#include "input/KeyTestHost.h"
#include "input/RpnBuilder.h"
#include "input/RpnKeys.h"
#include "input/RpnUndo.h"
#include "platform/Text.h"
#include "workspace/Block.h"

namespace {

using keytest::KeyFixture;
using keytest::mapper;
using Texts = std::vector<std::string>;

struct RpnEntry : KeyFixture, ::testing::Test {
    RpnBuilder rpn{host};

    RpnEntry() { program.toggleRpnMode(); }

    // The stack's blocks (bottom first) evaluated, then the empty entry
    // block, active, with `entry` in the entry line.
    void stack(const std::vector<std::u16string>& texts, std::u16string_view entry = u"") {
        BlockList& list = program.blockList();
        list.blocks.clear();
        for (const auto& t : texts) {
            list.blocks.push_back(std::make_unique<Block>());
            setBlockText(program.interpreter(), *list.blocks.back(), t);
        }
        list.blocks.push_back(std::make_unique<Block>());
        program.evaluateAllBlocks();
        program.editLine().setText(entry);
        host.setRpnActive(true);
    }
    // Every block's text ("-" for none), the entry line's last.
    Texts state() {
        Texts all;
        const BlockList& list = program.blockList();
        for (int i = 0; i < list.count(); ++i) all.push_back(list.at(i)->text ? toUtf8(*list.at(i)->text) : "-");
        all.push_back("entry " + toUtf8(text()));
        return all;
    }
    double answerAt(int i) {
        const Block* b = program.blockList().at(i);
        return b && b->answer && b->answer->re ? b->answer->re[0] : -12345.0;
    }
    void undo() {
        ListContext cx = program.listContext();
        undoLastOperation(cx);
    }
};

struct OperatorCase {
    std::vector<std::u16string> stack;
    const char16_t* entry;
    const char16_t* op;
    Texts after;
};

TEST_F(RpnEntry, OperatorsWriteTheParenthesesPrecedenceNeeds) {
    const OperatorCase cases[] = {
        {{u"2+3", u"4"}, u"", u"*", {"(2+3)*4", "-", "entry "}},
        {{u"x", u"y-z"}, u"", u"-", {"x-(y-z)", "-", "entry "}},  // names the tokenizer knows
        {{u"x", u"y+z"}, u"", u"+", {"x+y+z", "-", "entry "}},
        {{u"a", u"b"}, u"", u",", {"a,b", "-", "entry "}},
        {{u"2*3", u"4"}, u"", u"*", {"2*3*4", "-", "entry "}},
        {{u"2", u"3*4"}, u"", u"/", {"2/(3*4)", "-", "entry "}},
        {{u"x=1+2", u"3"}, u"", u"*", {"x=(1+2)*3", "-", "entry "}},  // the prefix stays in front
        {{u"5"}, u"y", u"=", {"y=5", "-", "entry "}},                  // value, name, "="
        {{u"2"}, u"3+4", u"*", {"2*(3+4)", "-", "entry "}},            // entry form
        {{u"2"}, u"3", u"+", {"2+3", "-", "entry "}},
        {{u"3.14159", u"2"}, u"", u"round", {"round(3.14159,2)", "-", "entry "}},
        {{u"3.14159,2"}, u"", u"round", {"round(3.14159,2)", "-", "entry "}},
        {{u"3.14159"}, u"2", u"round", {"round(3.14159,2)", "-", "entry "}},
        {{u"m"}, u"", u"det", {"det(m)", "-", "entry "}},
        {{}, u"x=3", u"det", {"det(3)", "-", "entry "}},                 // a pushed entry loses its prefix
        {{u"x"}, u"", u"f(,2)", {"f(x,2)", "-", "entry "}},
        {{u"1,2"}, u"", u"{}", {"{1,2}", "-", "entry "}},
        {{u"x=a*b"}, u"", u"V:", {"V:x=a*b", "-", "entry "}},
        {{u"4"}, u"", u"+", {"4", "-", "entry "}},                       // one block: nothing to combine
        {{}, u"", u"*", {"-", "entry "}},
        {{u"x+y"}, u"", u"\n", {"-(x+y)", "-", "entry "}},
        {{u"-(x+y)"}, u"", u"\n", {"x+y", "-", "entry "}},
        {{u"x"}, u"", u"\n", {"-x", "-", "entry "}},
        {{u"2"}, u"", u"(1)", {"2", "-", "entry (1)"}},                 // typed as it is
    };
    for (const OperatorCase& c : cases) {
        stack(c.stack, c.entry);
        rpn.applyOperator(c.op);
        EXPECT_EQ(state(), c.after) << "operator " << toUtf8(c.op) << " on entry " << toUtf8(c.entry);
    }
}

TEST_F(RpnEntry, AResultOverTheBlockLimitLeavesTheOperandsAndSaysSo) {
    const std::u16string sixty(60, u'1'), fifty(50, u'2');
    struct Case {
        std::vector<std::u16string> stack;
        std::u16string entry;
        const char16_t* op;
    };
    const Case cases[] = {
        {{sixty, fifty}, u"", u"+"},       // S and T merged
        {{u"x=" + sixty}, fifty, u"*"},    // T and the entry, the prefix kept
        {{std::u16string(48, u'1') + u"+" + std::u16string(49, u'2')}, u"", u"\n"},  // -( ) makes 101
        {{}, sixty + u"+" + fifty, u"det"},  // a push
    };
    for (const Case& c : cases) {
        stack(c.stack, c.entry);
        const Texts before = state();
        ui.boxes.clear();
        rpn.applyOperator(c.op);
        EXPECT_EQ(state(), before) << "operator " << toUtf8(c.op);
        ASSERT_EQ(ui.boxes.size(), 1u) << "operator " << toUtf8(c.op);
        EXPECT_EQ(toUtf8(ui.boxes[0].text), "Eqn too long. ");
        EXPECT_EQ(program.undoRecord().kind, 0);
    }
}

TEST_F(RpnEntry, KeysPushCombineAndUndoGivesBack) {
    press(u"2X3X#*");  // 2 EXE 3 EXE, then level 1 star: +
    EXPECT_EQ(state(), (Texts{"2+3", "-", "entry "}));
    EXPECT_EQ(answerAt(0), 5.0);
    EXPECT_EQ(program.blockList().activeIndex, 1);
    EXPECT_EQ(program.undoRecord().kind, 2);
    undo();
    EXPECT_EQ(state(), (Texts{"2", "3", "-", "entry "}));
    EXPECT_EQ(answerAt(1), 3.0);

    // The entry not pushed: T and the entry combine, Undo gives both back.
    stack({});
    press(u"2X3#*");
    EXPECT_EQ(state(), (Texts{"2+3", "-", "entry "}));
    undo();
    EXPECT_EQ(state(), (Texts{"2", "-", "entry 3"}));
}

TEST_F(RpnEntry, UndoAfterEachKind) {
    struct Case {
        std::vector<std::u16string> stack;
        const char16_t* entry;
        const char16_t* op;  // null: EXE
        Texts undone;
    };
    const Case cases[] = {
        {{u"1"}, u"2", nullptr, {"1", "-", "entry 2"}},            // kind 1: the push
        {{u"x+y"}, u"", u"\n", {"-", "entry x+y"}},                // kind 1: T back in the entry
        {{u"a", u"b"}, u"", u"+", {"a", "b", "-", "entry "}},      // kind 2
        {{u"m"}, u"", u"det", {"m", "-", "entry "}},               // kind 3
        {{u"a"}, u"b", u"-", {"a", "-", "entry b"}},               // kind 4
        {{u"4"}, u"", u"+", {"4", "-", "entry "}},                 // nothing done, nothing undone
    };
    for (const Case& c : cases) {
        stack(c.stack, c.entry);
        if (c.op)
            rpn.applyOperator(c.op);
        else
            rpn.exe();
        undo();
        EXPECT_EQ(state(), c.undone) << "operator " << (c.op ? toUtf8(c.op) : "EXE");
        EXPECT_EQ(program.undoRecord().kind, 0) << "one level only";
    }
}

TEST_F(RpnEntry, UndoOfAnAlgebraicEditGivesTheBlockItsText) {
    program.toggleRpnMode();
    press(u"1X2XUU5X");  // block 0 edited to 5
    EXPECT_EQ(program.undoRecord().kind, -1);
    undo();
    EXPECT_EQ(state(), (Texts{"1", "2", "-", "entry 1"}));
    EXPECT_EQ(answerAt(0), 1.0);
}

TEST_F(RpnEntry, ExeDuplicatesTAndChangeSignEditsTheNumber) {
    press(u"2XX");
    EXPECT_EQ(state(), (Texts{"2", "2", "-", "entry "}));

    struct Case {
        const char16_t* entry;
        const char16_t* after;
    };
    const Case cases[] = {
        {u"5", u"-5"}, {u"-5", u"5"}, {u"+5", u"-5"}, {u"1E3", u"1E-3"}, {u"1E-3", u"1E3"},
        {u"1E+3", u"1E-3"}, {u"2.E", u"2.E-"}, {u"0xE1", u"-0xE1"},
    };
    for (const Case& c : cases) {
        stack({u"7"}, c.entry);
        press(u"#2");
        EXPECT_EQ(toUtf8(text()), toUtf8(c.after)) << "entry " << toUtf8(c.entry);
    }
    // With an empty entry T changes sign, twice back to what it was.
    stack({u"x+y"});
    press(u"#2");
    EXPECT_EQ(state(), (Texts{"-(x+y)", "-", "entry "}));
    press(u"#2");
    EXPECT_EQ(state(), (Texts{"x+y", "-", "entry "}));
}

TEST_F(RpnEntry, SwapExchangesAndRenumbersAnsReferences) {
    stack({u"1", u"2"});
    press(u"#3");
    EXPECT_EQ(state(), (Texts{"2", "1", "-", "entry "}));
    stack({u"1"}, u"5");
    press(u"#3");
    EXPECT_EQ(state(), (Texts{"5", "-", "entry 1"}));
    EXPECT_EQ(answerAt(0), 5.0);
    // T's ANS(1) named S; after the swap S is below it and the text follows.
    stack({u"4", u"ANS(1)+1"});
    press(u"#3");
    EXPECT_EQ(state(), (Texts{"(4)+1", "4", "-", "entry "}));
    EXPECT_EQ(answerAt(1), 4.0);
}

TEST_F(RpnEntry, PcOperatorKeysAndTheirExceptions) {
    struct Case {
        const char16_t* typed;
        Texts after;
    };
    const Case cases[] = {
        {u"2X3X+", {"2+3", "-", "entry "}},
        {u"2X3X4/-", {"2-3/4", "-", "entry "}},
        {u"-3", {"-", "entry -3"}},                      // an empty entry, nothing to combine
        {u"x+y", {"-", "entry x+y"}},                    // no stack: typed as in algebraic entry
        {u"x/y", {"-", "entry x/y"}},
        {u"2X-3", {"2", "-", "entry -3"}},              // one stack block: nothing to combine
        {u"1#9-3X", {"1E-3", "-", "entry "}},            // after the exponent's E
        {u"2X3/", {"2/3", "-", "entry "}},
        {u"2X3^", {"2", "-", "entry 3^"}},             // no Library claims "^"
    };
    for (const Case& c : cases) {
        stack({});
        press(c.typed);
        EXPECT_EQ(state(), c.after) << "typed " << toUtf8(c.typed);
    }
}

TEST_F(RpnEntry, ALiteralSuspendsRpnEntryUntilExe) {
    stack({u"1"});
    press(u"\"a+b");
    EXPECT_FALSE(program.rpnActive());
    EXPECT_EQ(toUtf8(text()), "\"a+b");
    press(u"\"X");
    EXPECT_TRUE(program.rpnActive());
    EXPECT_EQ(state(), (Texts{"1", "\"a+b\"", "-", "entry "}));

    // A Library's key text opening a string puts the caret inside it.
    stack({});
    rpn.applyOperator(u"\"\"");
    EXPECT_FALSE(program.rpnActive());
    EXPECT_EQ(selection(), std::make_pair(1, 1));
    press(u"U");  // another active block ends the rest as EXE does
    press(u"D");
    EXPECT_TRUE(program.rpnActive());
}

TEST_F(RpnEntry, LibraryKeysTakeTheOperandAtTheMark) {
    addLibraries(1);
    struct Case {
        std::vector<std::u16string> stack;
        const char16_t* entry;
        const char16_t* types;
        uint32_t result;
        Texts after;
    };
    const Case cases[] = {
        {{u"m"}, u"", u"det", 0, {"det(m)", "-", "entry "}},          // a name goes to the builder
        {{u"2+3"}, u"", u"^2", 3, {"2+3^2", "-", "entry "}},          // T rewritten at "@"
        {{u"7"}, u"3", u"^2", 3, {"7", "3^2", "-", "entry "}},       // the entry at "@", pushed
        {{}, u"", u"^2", 3, {"^2", "-", "entry "}},                   // no T: the empty entry
    };
    for (const Case& c : cases) {
        stack(c.stack, c.entry);
        mapper().types = c.types;
        mapper().result = c.result;
        press(u"##1");
        EXPECT_EQ(state(), c.after) << "types " << toUtf8(c.types) << " on entry " << toUtf8(c.entry);
    }
}

TEST_F(RpnEntry, MovingToAnotherBlockEndsTheUndoRecord) {
    // a EXE b EXE Up Up Undo must not release b's text.
    press(u"aXbXUU");
    EXPECT_FALSE(program.rpnActive());
    undo();
    EXPECT_EQ(state(), (Texts{"a", "b", "-", "entry a"}));
}

TEST(RpnKeys, TheBuilderKeysAreTheKeyTablesRpnRows) {
    for (const KeyRow& row : keyTable())
        EXPECT_EQ(rpnKey(row.key) != nullptr, row.rpnBuilder) << toUtf8(row.name);
}

}  // namespace

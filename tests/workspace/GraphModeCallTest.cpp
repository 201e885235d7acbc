// Workspace functions called by a graphed block: their blocks get the graph
// pass over the graph's own records, a Library drawing inside one keeps the
// calling block from being sampled, and CONTIFGRAPHING goes on only while
// the graph is showing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "graph/BlockCurves.h"
#include "graph/Resample.h"
#include "platform/Text.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"
#include "workspace/files/WorkspaceCodec.h"
#include "workspace/ListTexts.h"

namespace {

constexpr uint32_t Red = 1;

class GraphModeCallTest : public ::testing::Test {
protected:
    // The test Libraries: "drawn" adds a point record in its graph hook and
    // says it drew the block.
    GraphModeCallTest() {
        std::ostringstream log;
        program.loadLibraries(log);
    }

    struct Line {
        std::u16string text;
        uint32_t flags = 0;
    };
    void workspace(const std::string& name, const std::vector<Line>& lines) {
        WorkspaceRecord ws;
        for (const Line& l : lines) ws.blocks.push_back(BlockRecord{l.text, std::nullopt, l.flags});
        const std::vector<uint8_t> bytes = encodeWorkspace(ws);
        root.write("My Documents/" + name + ".suw", std::string(bytes.begin(), bytes.end()));
    }
    // The main list holds these blocks; each is graphed in red.
    void graphed(const std::vector<std::u16string>& texts) {
        setListTexts(program.interpreter(), program.blockList(), texts);
        for (int i = 0; i < program.blockList().count(); ++i) program.blockList().at(i)->flags |= Red;
    }
    void sample() {
        BlockCurves source(program.interpreter(), program.blockList());
        ASSERT_TRUE(resample(view, plots, source));
    }
    double value(const std::u16string& line) {
        setListTexts(program.interpreter(), program.blockList(), {line});
        program.evaluateAllBlocks();
        const Block& b = *program.blockList().at(0);
        EXPECT_EQ(b.state, 0) << toUtf8(line);
        return b.answer && b.answer->re ? b.answer->re[0] : -12345.0;
    }

    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), std::string(SUMORA_BUILD_DIR) + "/test-libraries"), &ui};
    GraphView view;
    PlotSet plots;
};

TEST_F(GraphModeCallTest, ALibraryDrawingInsideAFunctionKeepsTheCallingBlockFromBeingSampled) {
    workspace("Drawer", {{u"drawn", Red}});
    workspace("Square", {{u"RETURN(x*x)", 0}});
    graphed({u"Square(x)", u"Drawer"});
    sample();
    // The last block first: Drawer's record from the Library, then Square's curve.
    ASSERT_EQ(plots.recordCount, 2);
    EXPECT_EQ(plots.records[0].kind, 0);
    EXPECT_EQ(plots.records[0].blockIndex, 1);
    EXPECT_EQ(plots.records[0].recXMin, plots.sampleX()[0]);
    EXPECT_EQ(plots.records[1].kind, 1);
    EXPECT_EQ(plots.records[1].blockIndex, 0);
    EXPECT_EQ(plots.records[1].ys[88], 0.0);
    EXPECT_DOUBLE_EQ(plots.records[1].ys[132], plots.sampleX()[132] * plots.sampleX()[132]);
}

TEST_F(GraphModeCallTest, ADrawingTwoCallsDeepStillCounts) {
    workspace("Inner", {{u"drawn", Red}});
    workspace("Outer", {{u"Inner", Red}, {u"RETURN(1)", 0}});
    graphed({u"Outer"});
    sample();
    ASSERT_EQ(plots.recordCount, 1);
    EXPECT_EQ(plots.records[0].kind, 0);
}

TEST_F(GraphModeCallTest, AnUngraphedBlockOfAFunctionIsNotOfferedToTheLibrary) {
    workspace("Plain", {{u"drawn", 0}, {u"RETURN(3)", 0}});
    graphed({u"Plain"});
    sample();
    ASSERT_EQ(plots.recordCount, 1);
    EXPECT_EQ(plots.records[0].kind, 1);
    EXPECT_EQ(plots.records[0].ys[0], 3.0);
}

TEST_F(GraphModeCallTest, ContIfGraphingGoesOnOnlyWhileTheGraphShows) {
    workspace("Cont", {{u"CONTIFGRAPHING(1)", 0}, {u"RETURN(2)", 0}});
    EXPECT_EQ(value(u"Cont"), 1.0);
    program.setGraphShowing(true);
    EXPECT_EQ(value(u"Cont"), 2.0);
    program.setGraphShowing(false);
    EXPECT_EQ(value(u"Cont"), 1.0);
}

}  // namespace

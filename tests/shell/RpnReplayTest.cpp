// RPN entry through the window's replay: the keys a user presses, the
// state it writes and the legend's overlay on the screen.
#include <algorithm>

#include "display/LegendArt.h"
#include "display/ScreenGeometry.h"
#include "shell/WindowFixture.h"

namespace {

using RpnReplay = WindowFixture;
using nlohmann::json;

const std::string RpnOn = "<CMD:40094>";
const std::string Undo = "<CMD:40129>";

std::vector<std::string> texts(const json& state) {
    std::vector<std::string> all;
    for (const json& b : state["blocks"]) all.push_back(b["text"]);
    return all;
}

TEST_F(RpnReplay, TwoExeThreeExePlusThenUndo) {
    struct Case {
        std::string keys;
        std::vector<std::string> blocks;
        json stack;
    };
    const Case cases[] = {
        {RpnOn + "2<EXE>3<EXE>+", {"2+3", ""}, {"2+3"}},
        {RpnOn + "2<EXE>3<EXE>+" + Undo, {"2", "3", ""}, {"2", "3"}},
        {RpnOn + "2<EXE>3+" + Undo, {"2", ""}, {"2"}},  // the entry 3 back in the line
        {RpnOn + "2<EXE>3<EXE>+4*", {"(2+3)*4", ""}, {"(2+3)*4"}},
        {RpnOn + "x+y<EXE><POUND>2", {"-(x+y)", ""}, {"-(x+y)"}},
        {RpnOn + "1<EXE>2<EXE><POUND>3", {"2", "1", ""}, {"2", "1"}},
        {RpnOn + "7<EXE><EXE>", {"7", "7", ""}, {"7", "7"}},
        // Another active block ends the record: b keeps its text.
        {RpnOn + "a<EXE>b<EXE><UP><UP>" + Undo + "<DOWN><DOWN>", {"a", "b", ""}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.keys);
        const json s = state();
        EXPECT_EQ(texts(s), c.blocks);
        EXPECT_EQ(s["rpn"]["stack"], c.stack);
        EXPECT_TRUE(s["rpn"]["active"]);
        session.reset();
    }
    start(RpnOn + "2<EXE>3<EXE>+");
    EXPECT_EQ(state()["blocks"][0]["answer"], json({" 5.0000"}));
    EXPECT_EQ(state()["rpn"]["undo"], 2);
    EXPECT_EQ(editText(), "");
}

// The overlay's badge shows in the legend exactly while RPN entry is in
// force: a double quote rests it until EXE.
TEST_F(RpnReplay, TheLegendShowsTheOverlayWhileRpnEntryIsInForce) {
    const int x = legend::RpnBadgeLeft, y = screen::LegendY + legend::ArtTop + legend::RpnBadgeTop;
    const auto showsBadge = [&] {
        const QImage shot = window().screenImage();
        const PixelImage& badge = rpnBadge();
        for (int j = 0; j < badge.height; ++j)
            for (int i = 0; i < badge.width; ++i)
                if ((shot.pixel(x + i, y + j) & 0xFFFFFF) != (badge.at(i, j) & 0xFFFFFF)) return false;
        return true;
    };
    struct Case {
        std::string keys;
        bool active;
    };
    const Case cases[] = {
        {"", false},
        {RpnOn, true},
        {RpnOn + "1<EXE>\"a+b", false},
        {RpnOn + "1<EXE>\"a+b\"<EXE>", true},
        {RpnOn + "1<EXE><UP>", false},
        {RpnOn + RpnOn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.keys);
        EXPECT_EQ(state()["rpn"]["active"], c.active);
        EXPECT_EQ(showsBadge(), c.active);
        session.reset();
    }
    start(RpnOn + "1<EXE>\"a+b\"<EXE>");
    EXPECT_EQ(texts(state()), (std::vector<std::string>{"1", "\"a+b\"", ""}));
}

TEST_F(RpnReplay, LibraryKeysTakeTheirOperand) {
    start("");
    const std::vector<std::u16string> names = workbench().program().libraryNames();
    const auto scientific = std::find(names.begin(), names.end(), u"Scientific");
    ASSERT_NE(scientific, names.end());
    const std::string choose = "<CMD:" + std::to_string(7000 + (scientific - names.begin())) + ">";
    session.reset();
    struct Case {
        std::string keys;
        std::vector<std::string> blocks;
    };
    const Case cases[] = {
        {"2<EXE><POUND><POUND>1", {"sin(2)", ""}},           // a name: the builder
        {"2+3<EXE><POUND><POUND>9", {"(2+3)^2", ""}},        // x^2 at T's place
        {"7<EXE>3<POUND><POUND>9", {"7", "(3)^2", ""}},      // the entry's, pushed
        {"2<EXE>3<EXE><POUND><POUND><POUND>9", {"mod(2,3)", ""}},  // two arguments: S and T
        {"2<EXE>3<EXE>^", {"2^3", ""}},                       // the Library's "^" from the PC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(choose + RpnOn + c.keys);
        EXPECT_EQ(texts(state()), c.blocks);
        session.reset();
    }
}

TEST_F(RpnReplay, RpnEntryComesBackAfterARestart) {
    start(RpnOn + "4<EXE><CMD:40027>");  // then Exit
    session.reset();
    start("");
    EXPECT_EQ(state()["rpn"]["mode"], true);
    EXPECT_EQ(state()["rpn"]["stack"], json({"4"}));
}

}  // namespace

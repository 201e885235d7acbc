// The file commands through the window, as a replay drives them: the
// browser's keys, typed names, its options by their command ids, and the
// state's view of the open dialog.
#include <filesystem>
#include <fstream>

#include "shell/WindowFixture.h"

namespace {

using FileCommandsReplayTest = WindowFixture;

TEST_F(FileCommandsReplayTest, TheStateShowsTheOpenDialogsRowsAndSoftKeys) {
    nlohmann::json open;
    atEnd = [&] { open = state()["dialog"]; };
    start("<CMD:40076><DOWN><ACTION>");
    EXPECT_EQ(open["title"], "Workspace Options");
    using Lines = std::vector<std::string>;
    EXPECT_EQ(open["rows"].get<Lines>(), (Lines{"Load Workspace:", "[x] Equations", "[ ] Variables",
                                                "[x] Delete Existing (disabled)", "[x] Functions"}));
    EXPECT_EQ(open["softKeys"].get<Lines>(), (Lines{"OK", "Cancel"}));
    EXPECT_TRUE(state()["dialog"].is_null());  // let go at the end
}

}  // namespace

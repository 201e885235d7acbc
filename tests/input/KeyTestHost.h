// A KeyHost over a Program for key handler tests: the Program's own edit
// line as the entry line, a list area of 64 pixels, in-process Libraries
// whose key mapper and legend the test chooses, and a record of what the
// window was asked to do.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "input/KeyHandler.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"

namespace keytest {

// What the in-process Libraries' key mapper types and answers.
struct MapperScript {
    std::u16string types = u"sin";
    uint32_t result = 0;
    uint32_t legendColour = 0x123456;
    std::vector<uint32_t> keyCodes;  // every code the mapper was given
};
MapperScript& mapper();

// A Library record without a module: entry points from this test program.
Library inProcessLibrary(const char16_t* name);

class KeyTestHost : public KeyHost {
public:
    explicit KeyTestHost(Program& program);
    EditLine& entryLine() override { return program_.editLine(); }
    ListContext listContext() override { return program_.listContext(); }
    LibrarySet& libraries() override { return program_.libraries(); }
    std::span<int16_t> quickSelect() override { return program_.quickSelect(); }
    void commit(int form) override;
    std::optional<std::u16string> scriptDescription(std::u16string_view name) override;
    void legendChanged() override { ++legendRepaints; }
    void postCommand(int id) override { posted.push_back(id); }
    void repaintList() override { ++listRepaints; }
    void repaintScreen() override { ++screenRepaints; }
    bool fullScreen() const override { return full; }
    int activeTop() const override { return top; }
    void placeLegend(bool visible, int y) override {
        legendShown = visible;
        legendY = y;
    }
    bool rpnActive() const override { return program_.rpnActive(); }
    void setRpnActive(bool on) override {
        if (::setRpnActive(program_.rpn(), on)) ++legendRepaints;
    }

    std::vector<int> commits;  // forms
    std::vector<int> posted;
    std::map<std::u16string, std::u16string> descriptions;
    int legendRepaints = 0, listRepaints = 0, screenRepaints = 0;
    bool full = false;
    int top = 0;
    bool legendShown = true;
    int legendY = 64;

private:
    Program& program_;
};

// A Program (no Libraries from disk), its host and key handler; press()
// runs a small script of keys 250 ms apart.
struct KeyFixture {
    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), root.path() / "no-libraries"), &ui};
    FixedListMetrics metrics{&program.formats(), 64};
    KeyTestHost host{program};
    KeyHandler keys{host};
    uint32_t now = 1000;

    KeyFixture();
    ~KeyFixture();
    // Each character is a key: '#' pound, '*' star, 'B' Back, 'X' EXE,
    // 'H' Vol Up, 'U' 'D' 'L' 'R' the direction pad, 'G' Record, 'F' Vol
    // Down; anything else is a character message.
    void press(std::u16string_view script);
    // Adds `count` in-process Libraries "Lib0", "Lib1", ...
    void addLibraries(int count);
    std::u16string text() { return program.editLine().text(); }
    std::pair<int, int> selection();
};

}  // namespace keytest

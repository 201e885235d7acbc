/*
 * Plays the window and the Library for the key tests. press() feeds scripted keys to the handler,
 * commits are recorded and then carried out on the program, and the Library entry points answer
 * from one shared script. A test sets that script before pressing keys, and the mapper logs the
 * codes it receives back into it.
 */
#include "input/KeyTestHost.h"

#include "workspace/ScriptDirectory.h"

namespace keytest {

// The entry points are plain functions with no place for test state, so they reach the script
// through this static. Every in-process Library therefore shares the same answers.
MapperScript& mapper() {
    static MapperScript script;
    return script;
}

namespace {

uint32_t mapKeyboard(uint32_t keyCode, SumoraEditControl* edit, const SumoraHostApi*) {
    mapper().keyCodes.push_back(keyCode);
    // The text goes in before the result is returned, so a commit the result asks for already
    // finds it in the edit line.
    edit->replaceSelection(edit->context, reinterpret_cast<const uint16_t*>(mapper().types.c_str()));
    return mapper().result;
}

// Rows are stride pixels apart, which may be more than width; anything beyond width is left alone.
int loadBmp(SumoraPixelBuffer* buffer) {
    for (int y = 0; y < buffer->height; ++y)
        for (int x = 0; x < buffer->width; ++x) buffer->pixels[y * buffer->stride + x] = mapper().legendColour;
    return 1;
}

uint16_t noOperator(int) { return 0; }
uint16_t noNamedOperator(const uint16_t*) { return 0; }
uint16_t noOperation(uint16_t, int, int, Matrix*, uint16_t*, const SumoraHostApi*) { return 1; }
uint16_t noGraph(const double*, SumoraPlotRecord*, int*, uint16_t, int, int, Matrix*, uint16_t*,
                 const SumoraHostApi*) {
    return 0;
}

}  // namespace

Library inProcessLibrary(const char16_t* name) {
    Library l;
    l.name = name;
    l.fileName = "InProcess.dll";
    l.mapKeyboard = mapKeyboard;
    l.loadBmp = loadBmp;
    l.getOperator = noOperator;
    l.getStrOperator = noNamedOperator;
    l.doOperation = noOperation;
    l.doGraph = noGraph;
    return l;
}

KeyTestHost::KeyTestHost(Program& program) : program_(program) {}

// Recorded first, then really carried out, so a test can check both the form asked for and the
// change to the blocks.
void KeyTestHost::commit(int form) {
    commits.push_back(form);
    program_.commitEditLine(form);
}

std::optional<std::u16string> KeyTestHost::scriptDescription(std::u16string_view name) {
    auto it = descriptions.find(std::u16string(name));
    if (it == descriptions.end()) return std::nullopt;
    return it->second;
}

KeyFixture::KeyFixture() {
    // The script outlives each fixture, so without this reset one test's result and key codes
    // would leak into the next.
    mapper() = MapperScript{};
    program.setListMetrics(&metrics);
}

// The metrics are declared after the program and so destroyed before it; clearing the pointer
// keeps the program from holding a dead object meanwhile.
KeyFixture::~KeyFixture() { program.setListMetrics(nullptr); }

void KeyFixture::press(std::u16string_view script) {
    for (char16_t c : script) {
        // 250 ms clears the 200 ms debounce, but not the 1,200 ms after Record: a Volume Up is
        // taken again only from the fifth step after 'G', at 1,250 ms.
        now += 250;
        switch (c) {
        case u'#': keys.keyUp(HandheldKey::Pound, now); break;
        case u'*': keys.keyUp(HandheldKey::Star, now); break;
        case u'U': keys.keyUp(HandheldKey::Up, now); break;
        case u'D': keys.keyUp(HandheldKey::Down, now); break;
        case u'L': keys.keyUp(HandheldKey::Left, now); break;
        case u'R': keys.keyUp(HandheldKey::Right, now); break;
        case u'B': keys.hotKey(HandheldKey::Back, now); break;
        case u'H': keys.hotKey(HandheldKey::VolumeUp, now); break;
        case u'F': keys.hotKey(HandheldKey::VolumeDown, now); break;
        case u'G': keys.hotKey(HandheldKey::Record, now); break;
        case u'X': keys.character(keycode::Exe, now); break;
        default: keys.character(c, now); break;
        }
    }
}

void KeyFixture::addLibraries(int count) {
    static const char16_t* const names[] = {u"Lib0", u"Lib1", u"Lib2", u"Lib3"};
    // count must not exceed 4, the number of names. A second call starts again at "Lib0".
    for (int i = 0; i < count; ++i) program.libraries().add(inProcessLibrary(names[i]));
}

std::pair<int, int> KeyFixture::selection() {
    int s = 0, e = 0;
    program.editLine().selection(s, e);
    return {s, e};
}

}  // namespace keytest

// The workbench's side of the keys: the handheld keys and PC characters it
// is given, and what the key handler reaches through it.
#include "program/Workbench.h"
#include "workspace/ScriptDirectory.h"

// While the graph shows, graphKey is asked first, and only the keys it refuses (Back, the volume
// keys, Record) go on into the switch.
void Workbench::press(HandheldKey key, uint32_t now) {
    if (screen_.graphVisible && graphKey(key)) return;
    switch (key) {
    case HandheldKey::Back:
    case HandheldKey::VolumeUp:
    case HandheldKey::VolumeDown:
    case HandheldKey::Record: keys_.hotKey(key, now); break;
    case HandheldKey::Up:
    case HandheldKey::Down:
    case HandheldKey::Left:
    case HandheldKey::Right:
    case HandheldKey::Star:
    case HandheldKey::Pound: keys_.keyUp(key, now); break;
    case HandheldKey::Action: keys_.character(keycode::Exe, now); break;
    default: keys_.character(char16_t(u'0' + int(key) - int(HandheldKey::Digit0)), now); break;
    }
}

// A character goes to either the graph or the key handler, never to both.
void Workbench::type(char16_t ch, uint32_t now) {
    if (screen_.graphVisible)
        graph_.character(ch);
    else
        keys_.character(ch, now);
}

// The list is repainted whatever the commit did.
void Workbench::commit(int form) {
    program_.commitEditLine(form);
    shell_.repaintList();
}

std::optional<std::u16string> Workbench::scriptDescription(std::u16string_view name) {
    return readDescription(program_.files(), scriptFilePath(program_.scriptDirectory(), name));
}

void Workbench::placeLegend(bool visible, int y) {
    // An unchanged placement ends here, which saves a repaint of the whole screen.
    if (screen_.legendVisible == visible && screen_.legendY == y) return;
    screen_.legendVisible = visible;
    screen_.legendY = y;
    shell_.repaintScreen();
}

void Workbench::setRpnActive(bool on) {
    // The leading :: picks the free function; without it the name would find this member and not
    // compile. The legend is repainted only when that function returns true.
    if (::setRpnActive(program_.rpn(), on)) shell_.repaintLegend();
}

#include "program/Workbench.h"

Workbench::Workbench(Program& program, Shell& shell, const TextMetrics& metrics)
    : program_(program),
      shell_(shell),
      entryLine_(metrics),
      display_(program.blockList(), program.formats(), screen_, entryLine_, metrics, program),
      keys_(*this),
      recovery_(program) {
    program_.setEditLine(&entryLine_);
    program_.setListMetrics(&display_);
    wireEntryLine();
}

Workbench::~Workbench() {
    program_.setEditLine(nullptr);
    program_.setListMetrics(nullptr);
}

void Workbench::press(HandheldKey key, uint32_t now) {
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

void Workbench::type(char16_t ch, uint32_t now) { keys_.character(ch, now); }

void Workbench::commit(int form) {
    program_.commitEditLine(form);
    shell_.repaintList();
}

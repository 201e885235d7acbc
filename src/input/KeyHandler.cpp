#include "input/KeyHandler.h"

void KeyHandler::character(char16_t ch, uint32_t) {
    if (ch == keycode::Exe) {
        host_.commit(0);
        return;
    }
    host_.entryLine().replaceSelection(std::u16string_view(&ch, 1));
    shiftLevel_ = 0;
}

void KeyHandler::keyUp(HandheldKey, uint32_t) {}

void KeyHandler::hotKey(HandheldKey key, uint32_t) {
    if (key == HandheldKey::VolumeUp) {
        helpMode_ = !helpMode_;
        host_.legendChanged();
    }
}

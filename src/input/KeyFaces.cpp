/*
 * Finds the texts shown on the keypad by running the keys: keypadFace sends one key to the current
 * Library with a scratch line, and keypadFaces goes through the key handler's typedBy.
 */
#include "input/KeyFaces.h"

#include "input/EditControlAdapter.h"
#include "input/KeyHandler.h"
#include "input/KeyTable.h"
#include "input/RpnKeys.h"
#include "workspace/PlainEditLine.h"

std::u16string keypadFace(HandheldKey key, int level, LibrarySet& libraries) {
    const KeyRow& row = keyRow(key);
    const std::u16string face(keyFace(key, level));
    if (level < 2 || row.second == SecondFunction::None || !libraries.library(libraries.current())) return face;
    PlainEditLine scratch;
    EditControlAdapter edit(scratch);
    libraries.keyboard(keycode::make(level, row.sends), edit.control());
    const std::u16string typed = scratch.text();
    return typed.empty() ? face : typed;
}

KeypadFaces keypadFaces(KeyHandler& keys, int level, bool rpnActive) {
    KeypadFaces faces;
    if (level == 1 && rpnActive)
        for (const RpnKeyRow& row : rpnKeyTable()) faces[size_t(row.key)] = std::u16string(row.face);
    // typedBy keeps RPN entry out of the run, so these faces are found the same way whether or not
    // rpnActive is set.
    if (level >= 2)
        for (const KeyRow& row : keyTable())
            if (row.second != SecondFunction::None) faces[size_t(row.key)] = keys.typedBy(keycode::make(level, row.sends));
    return faces;
}

// Copying a block's answer to the clipboard as text: a string as it is; a
// number or matrix element by element, row by row, each element followed by
// a tab, rows ended by CR LF instead of their last tab, and nothing after the
// last element. Elements are formatted with the current display format, the
// given degrees flag and complex values in polar form.
#pragma once
#include <string>

#include "format/FormatSettings.h"
#include "platform/Ui.h"
#include "workspace/BlockList.h"

std::u16string answerClipboardText(const FormatSettings& settings, const Matrix* answer,
                                   bool degrees);

// Puts the text of block i's answer on the clipboard; nothing for a bad i.
void copyAnswerToClipboard(Ui& ui, const FormatSettings& settings, const BlockList& list, int i,
                           bool degrees);

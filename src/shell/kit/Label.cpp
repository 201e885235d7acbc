/*
 * Draws one line of text, vertically centred in its row and greyed while disabled.
 */
#include "shell/kit/Label.h"

#include "shell/kit/DialogDrawing.h"
#include "shell/kit/DialogStyle.h"

void Label::paint(Painter& painter, const DialogRect& area, bool) const {
    painter.drawText(font_, area.x, dialogdraw::textTop(area), text_,
                     enabled() ? dialogstyle::Text : dialogstyle::DisabledText);
}

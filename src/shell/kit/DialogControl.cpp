/*
 * Gives a control one row of height unless its class overrides this.
 */
#include "shell/kit/DialogControl.h"

#include "shell/kit/DialogStyle.h"

int DialogControl::height(const TextMetrics&, int) const { return dialogstyle::RowHeight; }

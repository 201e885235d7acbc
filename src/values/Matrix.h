// The value record and the matrix library. They are declared once, in the
// public header Library authors build against, so program and Libraries
// cannot disagree about the record.
#pragma once
#include "sumora_library.h"

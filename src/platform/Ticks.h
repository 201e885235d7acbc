// The handheld's tick count: milliseconds of a steady clock. It wraps after
// about 49.7 days, so compare ticks by unsigned difference only.
#pragma once
#include <cstdint>

uint32_t tickCount();

// The Scientific Library's string table.
#pragma once
#include <cstdint>

namespace scientific {
// String `id`, or null.
const uint16_t* libraryString(unsigned id);
}  // namespace scientific

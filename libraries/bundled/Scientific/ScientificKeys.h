// The Scientific Library's key pages (shift levels 2-4).
#pragma once
#include "KeyPage.h"

namespace scientific {
const bundled::KeyPage& keyPage();
}  // namespace scientific

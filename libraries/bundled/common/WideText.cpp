/*
 * Matches names whole and with case: a null, shorter or longer name fails.
 */
#include "WideText.h"

namespace bundled {

bool sameName(const uint16_t* name, std::u16string_view text) {
    if (!name) return false;
    size_t i = 0;
    for (; i < text.size(); ++i)
        if (name[i] != uint16_t(text[i])) return false;
    return name[i] == 0;
}

}  // namespace bundled

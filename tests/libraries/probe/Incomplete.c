/* A Library for the tests only that lacks most entry points the program
 * calls: it must be skipped at loading. */
#include "sumora_library.h"

SUMORA_EXPORT uint16_t GetOperator(int ch) { return ch == '~' ? 0x0100 : 0; }
SUMORA_EXPORT uint16_t GetStrOperator(const uint16_t* name) {
    (void)name;
    return 0;
}

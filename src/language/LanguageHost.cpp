/*
 * Hands out one shared default host, built on first call.
 */
#include "language/LanguageHost.h"

LanguageHost& nullLanguageHost() {
    static LanguageHost host;
    return host;
}

// File name patterns of the find service, as the handheld understood them.
#pragma once
#include <string_view>

// '*' matches any run of characters (also none), '?' exactly one; every other
// character matches itself, with case. A pattern ending in ".*" also matches a
// name without that dot, so "*.*" matches every name and "a*.*" matches "abc".
bool matchesWildcard(std::u16string_view pattern, std::u16string_view name);

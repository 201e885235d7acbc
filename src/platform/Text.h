// Conversions between the core's UTF-16 text and the byte encodings met at
// the edges: UTF-8 (host file names, the terminal) and Latin-1 (the
// handheld's 8-bit files). None of these fail; bad input is replaced.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-16 -> UTF-8. A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

// UTF-8 -> UTF-16. Malformed, overlong or surrogate-coding sequences become
// U+FFFD (one per bad byte run, as the decoder resynchronises).
std::u16string fromUtf8(std::string_view bytes);

// UTF-16 -> Latin-1. Characters above U+00FF become '?'.
std::string toLatin1(std::u16string_view text);

// Latin-1 -> UTF-16; every byte maps to the code point of the same value.
std::u16string fromLatin1(std::string_view bytes);

// Number of char16_t before the terminating 0; 0 for a null pointer.
size_t length16(const char16_t* text);

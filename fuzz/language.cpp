// libFuzzer target: arbitrary bytes, read as UTF-8 text, compiled and
// evaluated on the shared language case (LanguageCase.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "LanguageCase.h"
#include "platform/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzcase::LanguageCase* c = new fuzzcase::LanguageCase;
    const std::u16string text = fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    Matrix result{};
    c->run(text, size, result);
    copyMatMatrix(&result, nullptr);
    c->tidy();
    return 0;
}

// libFuzzer target: arbitrary bytes, read as UTF-8 text, compiled and
// evaluated with the bundled Libraries loaded through the real discovery
// path (the program directory of an empty root, unioned with the folder of
// this executable, where the build puts Scientific.dll and Programmer.dll).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <unistd.h>

#include "language/Evaluator.h"
#include "language/Interpreter.h"
#include "language/Tokenizer.h"
#include "language/Variables.h"
#include "libraries/HostApi.h"
#include "libraries/LibraryLanguageHost.h"
#include "libraries/LibraryLoader.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"

namespace {

struct Fixture {
    Interpreter in;
    LibrarySet libraries;
    LibraryLanguageHost host{libraries, nullLanguageHost()};

    Fixture() {
        char pattern[] = "/tmp/sumora-fuzz-XXXXXX";
        const char* root = mkdtemp(pattern);
        if (!root) std::abort();
        if (loadLibraries(libraries, DeviceFileSystem::withRoot(root)) < 2) {
            std::cerr << "the bundled Libraries were not found beside the fuzzer\n";
            std::abort();
        }
        std::filesystem::remove_all(root);
        in.host = &host;
        setHostContext(&in, nullptr, &host, u"\\My Documents\\");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture* f = new Fixture;
    Interpreter& in = f->in;
    const std::u16string text = fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    in.top = Interpreter::StackBase;
    in.roundResults = size & 2;

    Token* tokens = nullptr;
    if (tokenize(in, text.c_str(), &tokens) == 0) {
        Matrix result{};
        evaluate(in, tokens, &result, size & 8);
        int recordCount = 0;
        if (size & 16) evaluateForGraph(in, nullptr, nullptr, &recordCount, tokens, size & 32, false);
        copyMatMatrix(&result, nullptr);
        releaseTokens(tokens);
    }
    if (in.top != Interpreter::StackBase) __builtin_trap();

    shrinkStack(in);
    if (in.variables.varCount > 90) resetVariables(in);
    return 0;
}

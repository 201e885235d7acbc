// Test fixture for the Library plug-ins: a fresh device root whose program
// directory receives copies of the built Library files, the real discovery
// path (loadLibraries over the device file system), and an Interpreter whose
// host is a LibraryLanguageHost wrapping nullLanguageHost(), with helpers
// that compile and evaluate a line.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "format/ValueText.h"
#include "language/Errors.h"
#include "language/EvalStack.h"
#include "language/Evaluator.h"
#include "language/Interpreter.h"
#include "language/Tokenizer.h"
#include "libraries/HostApi.h"
#include "libraries/LibraryLanguageHost.h"
#include "libraries/LibraryLoader.h"
#include "libraries/LibrarySet.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"

namespace libtest {

namespace fs = std::filesystem;

// Built Library files: the bundled ones lie beside the program, the example
// and the test-only ones in test-libraries/.
inline fs::path builtLibrary(const std::string& file) {
    fs::path build(SUMORA_BUILD_DIR);
    if (file == "Scientific.dll" || file == "Programmer.dll" || file == "Linear.dll" || file == "Data.dll")
        return build / file;
    return build / "test-libraries" / file;
}

// A value record the test owns, released however the test ends.
using OwnedValue = eval::TempMatrix;

// An evaluated line: its error code and value.
struct Evaluated {
    ErrorCode error = 0;
    std::shared_ptr<OwnedValue> value = std::make_shared<OwnedValue>();
    const Matrix& m() const { return value->m; }
    std::complex<double> at(size_t i) const { return {m().re[i], m().im[i]}; }
    size_t count() const { return size_t(m().rows) * m().cols; }
};

class LibraryTest : public ::testing::Test {
protected:
    LibraryTest() : host(libraries, nullLanguageHost()) {
        fs::create_directories(programFolder());
        fs::create_directories(bundledFolder());
        in.host = &host;
        setHostContext(&in, &ui, &host, u"\\My Documents\\");
    }
    ~LibraryTest() override { clearHostContext(); }

    fs::path programFolder() const { return root.path() / "Program Files" / "Sumora"; }
    // Stands for the executable's folder in the program directory's union.
    fs::path bundledFolder() const { return root.path() / "bundled"; }
    DeviceFileSystem files() const { return DeviceFileSystem::withRoot(root.path(), bundledFolder()); }

    // Copies a built Library into the program directory as `as`.
    void install(const std::string& file, const std::string& as = "", const fs::path& folder = {}) {
        fs::path target = (folder.empty() ? programFolder() : folder) / (as.empty() ? file : as);
        fs::copy_file(builtLibrary(file), target, fs::copy_options::overwrite_existing);
    }

    int load() {
        log.str("");
        return loadLibraries(libraries, files(), log);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& n : libraries.names()) out.push_back(toUtf8(n));
        return out;
    }

    // Compiles and evaluates a line from an empty stack.
    Evaluated evaluateLine(const std::string& line, bool degrees = false) {
        Evaluated r;
        Token* tokens = nullptr;
        r.error = tokenize(in, fromUtf8(line).c_str(), &tokens);
        if (r.error) return r;
        in.top = Interpreter::StackBase;
        r.error = evaluate(in, tokens, &r.value->m, degrees);
        releaseTokens(tokens);
        EXPECT_EQ(in.top, Interpreter::StackBase) << "top not restored by: " << line;
        return r;
    }

    // The short text of a line's value, or "error N".
    std::string run(const std::string& line, bool degrees = false) {
        Evaluated r = evaluateLine(line, degrees);
        if (r.error) return "error " + std::to_string(r.error);
        return toUtf8(formatShort(&r.m(), 250));
    }

    struct Case {
        const char* line;
        std::string expected;  // short text or "error N"
    };
    void expectAll(std::initializer_list<Case> cases, bool degrees = false) {
        for (const Case& c : cases) EXPECT_EQ(run(c.line, degrees), c.expected) << "line: " << c.line;
    }

    // The code the tokenizer gives a single name or operator character.
    TokenCode codeOf(const std::string& text) {
        std::u16string t = fromUtf8(text);
        return t.size() == 1 && !isalpha(text[0]) ? host.libraryChar(t[0]) : host.libraryName(t.c_str());
    }

    TempRoot root;
    LibrarySet libraries;
    LibraryLanguageHost host;
    Interpreter in;
    FakeUi ui;
    std::ostringstream log;
};

}  // namespace libtest

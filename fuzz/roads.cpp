// libFuzzer target: the evaluator's two roads on every input. The bytes, read
// as UTF-8 text, run twice with the shortcuts on and twice with them off
// (Interpreter::shortcuts): once as one line on the shared language case
// (LanguageCase.h), once as a script run of its lines in a Program with the
// bundled Libraries and a few workspace functions. Any difference in a
// value's bits, an error code, a variable, a block's state or the run's end
// traps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "LanguageCase.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "program/Program.h"
#include "workspace/files/WorkspaceCodec.h"

namespace {

// A trap crashes the process, which libFuzzer reports together with the input, and unlike assert
// it stays active in builds with NDEBUG.
void require(bool ok) {
    if (!ok) __builtin_trap();
}

// Compares the header first, then whether both records hold cells, then the cells by type. Two
// records without cells are equal on type and shape alone.
void requireSame(const Matrix& a, const Matrix& b) {
    require(a.type == b.type && a.rows == b.rows && a.cols == b.cols);
    const bool cellsA = a.capacity && a.re, cellsB = b.capacity && b.re;
    require(cellsA == cellsB);
    if (!cellsA) return;
    if (a.type == MATRIX_STRING) {
        const auto* ta = reinterpret_cast<const char16_t*>(a.re);
        const auto* tb = reinterpret_cast<const char16_t*>(b.re);
        // An element is an 8-byte double holding four char16_t, so a capacity of 2 bounds the scan
        // at 8 characters. The text ends at the first zero or at that bound; what lies behind the
        // zero is not compared.
        for (size_t i = 0;; ++i) {
            const bool endA = i >= size_t(a.capacity) * 4 || !ta[i], endB = i >= size_t(b.capacity) * 4 || !tb[i];
            require(endA == endB);
            if (endA) return;
            require(ta[i] == tb[i]);
        }
    }
    const size_t n = size_t(a.rows) * a.cols;
    // The capacities may differ, but both must cover rows * cols, or the memcmp below would read
    // past a buffer.
    require(a.capacity >= n && b.capacity >= n && a.im && b.im);
    // Bits are compared, not numbers: == would accept 0.0 against -0.0 and reject two identical
    // NaNs.
    require(std::memcmp(a.re, b.re, n * sizeof(double)) == 0 && std::memcmp(a.im, b.im, n * sizeof(double)) == 0);
}

void requireSameVariables(const Interpreter& a, const Interpreter& b) {
    // The counts must agree before the loop, which indexes both tables by the count of a.
    require(a.variables.varCount == b.variables.varCount && a.variables.varNames == b.variables.varNames);
    for (int i = 0; i < a.variables.varCount; ++i)
        requireSame(a.variables.varValues[size_t(i)], b.variables.varValues[size_t(i)]);
}

// A screen that is tapped at the 40th poll of a run, which stops a script
// that loops for ever (both roads poll at the same blocks).
class TappingUi : public Ui {
public:
    // Answers Ok at once and logs the box, so that run can compare what each road showed, and in
    // what order.
    UiAnswer messageBox(std::u16string_view text, std::u16string_view caption, UiIcon, UiButtons) override {
        boxes += std::u16string(caption) + u": " + std::u16string(text) + u"\n";
        return UiAnswer::Ok;
    }
    void setWaitCursor(bool) override {}
    // The count carries on from one input to the next: if earlier runs polled 30 times, the next
    // one is tapped at its 10th poll. Both roads see the tap at the same point as long as their
    // counts are equal, which run requires.
    bool screenTapped() override { return ++polls % 40 == 0; }
    void setClipboardText(std::u16string_view) override {}
    void requestRepaint() override {}

    std::u16string boxes;
    int polls = 0;
};

std::string executableFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string();
}

// One Program per road, sharing a device root that holds the workspace
// functions.
struct ScriptRoads {
    std::filesystem::path root;
    // Declared before programs, which receive pointers to these: members are destroyed in reverse
    // order, so the programs go first.
    TappingUi uis[2];
    std::unique_ptr<Program> programs[2];

    ScriptRoads() {
        // mkdtemp writes the chosen name over the X characters, so the pattern must be a writable
        // array.
        char pattern[] = "/tmp/sumora-fuzz-roads-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        root = made;
        // atexit takes a plain function, so the lambda cannot capture root and reads this static
        // copy. It is constructed before the handler is registered, and is therefore destroyed
        // only after the handler has run.
        static const std::filesystem::path removed = root;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removed, ignored);
        });
        const std::pair<const char*, std::vector<std::u16string>> files[] = {
            {"Sq", {u"FUNC(\"n\")", u"RETURN(n*n)"}},
            {"Tri", {u"FUNC(\"n\")", u"LOCAL(\"s\")", u"s=0", u"FOR(\"k\",1,1,n)", u"s=s+k", u"END", u"RETURN(s)"}},
            {"Pick", {u"IF(x)", u"r=\"yes\"", u"ELSE", u"r={1,2|3,4}", u"END", u"RETURN(r)"}},
        };
        std::filesystem::create_directories(root / "My Documents");
        for (const auto& [name, texts] : files) {
            WorkspaceRecord ws;
            // Each string of the table becomes one block of the function's workspace.
            for (const auto& t : texts) ws.blocks.push_back(BlockRecord{t, std::nullopt, 0});
            const std::vector<uint8_t> bytes = encodeWorkspace(ws);
            FILE* f = std::fopen((root / "My Documents" / (std::string(name) + ".suw")).c_str(), "wb");
            if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
            std::fclose(f);
        }
        // The two programs are set up alike except for the shortcuts: road 0 has them on, road 1
        // off.
        for (int road = 0; road < 2; ++road) {
            programs[road] = std::make_unique<Program>(DeviceFileSystem::withRoot(root, executableFolder()), &uis[road]);
            std::ostringstream log;
            if (programs[road]->loadLibraries(log) < 2) std::abort();
            programs[road]->interpreter().shortcuts = road == 0;
        }
    }

    // The input's lines (at most 40) become the blocks of both lists, which
    // then run from the first block.
    void run(const std::u16string& text) {
        std::vector<std::u16string> lines;
        // With <= an empty text still gives one empty block, and "a\n" gives "a" and an empty one.
        // A line longer than MaxBlockText is cut and its rest dropped, since start moves on past
        // the line's end.
        for (size_t start = 0; start <= text.size() && lines.size() < 40;) {
            size_t end = text.find(u'\n', start);
            if (end == std::u16string::npos) end = text.size();
            lines.push_back(text.substr(start, std::min<size_t>(end - start, MaxBlockText)));
            start = end + 1;
        }
        for (auto& program : programs) {
            BlockList& list = program->blockList();
            list.blocks.clear();
            for (const auto& line : lines) {
                list.blocks.push_back(std::make_unique<Block>());
                setBlockText(program->interpreter(), *list.blocks.back(), line);
            }
            list.activeIndex = 0;
            // Clears a flag left by the previous input, which would otherwise be taken for the
            // outcome of this run.
            program->setScriptAborted(false);
            program->runFrom(0);
        }
        const BlockList &a = programs[0]->blockList(), &b = programs[1]->blockList();
        // Checked first because the loop below indexes both lists by the count of a.
        require(a.count() == b.count() && a.ansIndex == b.ansIndex);
        for (int i = 0; i < a.count(); ++i) {
            require(a.at(i)->state == b.at(i)->state);
            requireSame(*a.at(i)->answer, *b.at(i)->answer);
        }
        Interpreter &ia = programs[0]->interpreter(), &ib = programs[1]->interpreter();
        requireSameVariables(ia, ib);
        require(ia.top == ib.top && ia.evalDepth == ib.evalDepth);
        require(programs[0]->scriptAborted() == programs[1]->scriptAborted());
        require(uis[0].boxes == uis[1].boxes && uis[0].polls == uis[1].polls);
        // The logs start afresh for the next input; the poll counts are left running.
        uis[0].boxes.clear();
        uis[1].boxes.clear();
        // Variables survive from input to input. Looking at one road is enough, as the counts were
        // just found equal, but both must be reset together or the next comparison would trap.
        if (ia.variables.varCount > 90) {
            resetVariables(ia);
            resetVariables(ib);
        }
    }
};

void lineRoads(const std::u16string& text, size_t flags) {
    // Both cases live as long as the process, so state builds up across inputs on both roads
    // alike. Case 0 keeps the interpreter's default for shortcuts; only case 1 changes it.
    static fuzzcase::LanguageCase* cases = [] {
        auto* made = new fuzzcase::LanguageCase[2];
        made[1].in.shortcuts = false;
        return made;
    }();
    Matrix results[2]{};
    ErrorCode errors[2];
    for (int road = 0; road < 2; ++road) errors[road] = cases[road].run(text, flags, results[road]);
    // The comparisons come before tidy, so they see the state as the run left it.
    require(errors[0] == errors[1]);
    requireSame(results[0], results[1]);
    requireSame(cases[0].holder, cases[1].holder);
    for (int s = 0; s < 4; ++s) requireSame(cases[0].host.blocks[s].answer, cases[1].host.blocks[s].answer);
    requireSameVariables(cases[0].in, cases[1].in);
    for (int road = 0; road < 2; ++road) {
        copyMatMatrix(&results[road], nullptr);
        cases[road].tidy();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScriptRoads* scripts = new ScriptRoads;
    const std::u16string text = fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    // The input's length doubles as the flags, which leaves its bytes entirely to the text: 10
    // bytes run with flags 10.
    lineRoads(text, size);
    scripts->run(text);
    return 0;
}

// A Library that crashes still ends the process, by the same signal, but the
// last line on standard error names it and the entry point it was in. The
// probe crashes on request (SUMORA_PROBE_CRASH); each case runs in a child.
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <functional>

#include "FakeEditControl.h"
#include "LibraryFixture.h"

namespace libtest {
namespace {

using ::testing::KilledBySignal;

class LibraryCrashDeathTest : public LibraryTest {
protected:
    void SetUp() override {
        install("Probe.dll");
        ASSERT_EQ(load(), 1) << log.str();
    }

    // In the child: no core file, then the crash asked for.
    static void ask(const char* entryPoint, const char* how = "segv") {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        setenv("SUMORA_PROBE_CRASH", entryPoint, 1);
        setenv("SUMORA_PROBE_SIGNAL", how, 1);
    }

    static std::string lastLine(const std::string& line) { return "(^|\n)" + line + "\n$"; }
};

TEST_F(LibraryCrashDeathTest, TheLastLineNamesTheLibraryAndTheEntryPoint) {
    double samples[2] = {1, 0};
    SumoraPlotRecord records[20] = {};
    int count = 0;
    std::vector<uint32_t> pixels(176 * 111);
    SumoraPixelBuffer buffer{176, 111, 176, pixels.data()};
    FakeEditControl edit(u"");
    const struct {
        const char* entryPoint;
        std::function<void()> call;
    } cases[] = {
        {"GetOperator", [&] { libraries.lookupChar(u'$'); }},
        {"GetStrOperator", [&] { libraries.lookupName(u"anything"); }},
        {"doOperation", [&] { run("words"); }},
        {"doGraph", [&] { libraries.graph(in, samples + 1, records, &count, 1, 0x0A00, false); }},
        {"MapKeyboard", [&] { libraries.keyboard((2u << 16) | '1', edit.control); }},
        {"LoadBMP", [&] { libraries.legend(buffer); }},
        {"GetLibraryString", [&] { libraries.string(1, 101); }},
        {"GetNameBitmap", [&] { load(); }},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT((ask(c.entryPoint), c.call()), KilledBySignal(SIGSEGV),
                    lastLine(std::string("sumora: the Library Probe\\.dll crashed in ") + c.entryPoint))
            << c.entryPoint;
    }
}

TEST_F(LibraryCrashDeathTest, LoadingAndUnloadingNameTheLibrarysOwnCode) {
    EXPECT_EXIT((ask("start-up"), libraries.unloadAll(), load()), KilledBySignal(SIGSEGV),
                lastLine("sumora: the Library Probe\\.dll crashed in its start-up code"));
    EXPECT_EXIT((ask("clean-up"), libraries.unloadAll()), KilledBySignal(SIGSEGV),
                lastLine("sumora: the Library Probe\\.dll crashed in its clean-up code"));
}

TEST_F(LibraryCrashDeathTest, TheProcessEndsByTheSignalTheLibraryCaused) {
    const struct {
        const char* how;
        int signal;
    } cases[] = {{"segv", SIGSEGV}, {"stack", SIGSEGV}, {"ill", SIGILL}, {"abort", SIGABRT},
                 {"bus", SIGBUS},   {"fpe", SIGFPE}};
    for (const auto& c : cases) {
        EXPECT_EXIT((ask("doOperation", c.how), run("words")), KilledBySignal(c.signal),
                    lastLine("sumora: the Library Probe\\.dll crashed in doOperation"))
            << c.how;
    }
}

TEST_F(LibraryCrashDeathTest, ACrashInTheProgramDuringACallbackIsTheProgramsOwn) {
    EXPECT_EXIT((ask("none"), run("badcall")), KilledBySignal(SIGSEGV),
                lastLine("sumora: the program crashed in tokenize, called by the Library Probe\\.dll in doOperation"));
}

TEST_F(LibraryCrashDeathTest, OutsideALibraryCallASignalGoesWhereItWentBefore) {
    run("words");  // the handlers are in place after a call
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's handler was there first: it reports and exits.
    const auto segvAsBefore = ::testing::ExitedWithCode(1);
#else
    const auto segvAsBefore = KilledBySignal(SIGSEGV);
#endif
    const auto noReport = ::testing::Not(::testing::HasSubstr("sumora:"));
    EXPECT_EXIT((ask("none"), raise(SIGSEGV)), segvAsBefore, noReport);
    EXPECT_EXIT((ask("none"), std::abort()), KilledBySignal(SIGABRT), noReport);
}

}  // namespace
}  // namespace libtest

/*
 * Loads shared objects through SharedModule, by host path and by device path, and checks both the
 * loaded state and the text of error(). The library from the build folder serves as the good
 * module, and it is also the source of the damaged ones: cut copies and a header with one byte
 * changed. Failures are expected as an unloaded module with a message that gives the reason, not
 * as an exception or a crash. Since each symbol lookup replaces the error text, the tests read
 * error() right after the call it belongs to.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/DeviceFileSystem.h"
#include "platform/SharedModule.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMatrixLibrary = fs::path(SUMORA_BUILD_DIR) / "libsumora_matrix.so";

TEST(SharedModule, MissingFileSaysWhich) {
    SharedModule m = SharedModule::load("/nonexistent/folder/Trig.dll");
    EXPECT_FALSE(m.isLoaded());
    EXPECT_NE(m.error().find("/nonexistent/folder/Trig.dll"), std::string::npos) << m.error();
    EXPECT_NE(m.error().find("No such file"), std::string::npos) << m.error();
    // A lookup in an unloaded module replaces the load error, so the two checks above must come
    // before it.
    EXPECT_EQ(m.symbol("doOperation"), nullptr);
    EXPECT_NE(m.error().find("no module loaded"), std::string::npos) << m.error();
}

TEST(SharedModule, FileThatIsNoModuleIsRefused) {
    TempRoot tmp;
    tmp.write("Fake.dll", "this is text, not a shared object");
    SharedModule m = SharedModule::load(tmp.path() / "Fake.dll");
    EXPECT_FALSE(m.isLoaded());
    EXPECT_NE(m.error().find("Fake.dll"), std::string::npos) << m.error();
    EXPECT_FALSE(SharedModule::load(fs::path()).isLoaded());
    EXPECT_FALSE(SharedModule::load(fs::path()).error().empty());
}

TEST(SharedModule, RealLibraryGivesItsSymbols) {
    SharedModule m = SharedModule::load(kMatrixLibrary);
    ASSERT_TRUE(m.isLoaded()) << m.error();
    EXPECT_TRUE(m.error().empty());
    EXPECT_NE(m.symbol("newMatrix"), nullptr) << m.error();
    // A failed lookup returns null and sets the error but leaves the module loaded, which the next
    // lookup relies on.
    EXPECT_EQ(m.symbol("noSuchEntryPoint"), nullptr);
    EXPECT_NE(m.error().find("noSuchEntryPoint"), std::string::npos) << m.error();
    EXPECT_NE(m.symbol("newMatrix"), nullptr) << "a later lookup works and clears the error";
    EXPECT_TRUE(m.error().empty());

    // The move hands over the loaded library, and the source then reports itself as not loaded.
    SharedModule moved = std::move(m);
    EXPECT_FALSE(m.isLoaded());
    EXPECT_TRUE(moved.isLoaded());
    moved.unload();
    EXPECT_FALSE(moved.isLoaded());
    EXPECT_EQ(moved.symbol("newMatrix"), nullptr);
}

TEST(SharedModule, LoadsByDevicePathFromTheProgramDirectory) {
    TempRoot tmp;
    // The build folder is given as the bundled layer, so the device path below resolves to the
    // library there.
    auto files = DeviceFileSystem::withRoot(tmp.path(), SUMORA_BUILD_DIR);
    SharedModule m = SharedModule::load(files, u"\\Program Files\\Sumora\\libsumora_matrix.so");
    ASSERT_TRUE(m.isLoaded()) << m.error();
    EXPECT_NE(m.function<void* (*)(uint16_t, uint16_t)>("newMatrix"), nullptr);

    // The path is refused for its form, and the message says so instead of reporting a missing
    // file.
    SharedModule bad = SharedModule::load(files, u"\\Program Files\\..\\x.so");
    EXPECT_FALSE(bad.isLoaded());
    EXPECT_NE(bad.error().find("not a valid device path"), std::string::npos) << bad.error();
}

// A cut copy must be refused before the system loader maps it: touching a
// segment's missing pages ends the process with SIGBUS.
TEST(SharedModule, ACutCopyIsRefusedWhereverItEnds) {
    TempRoot tmp;
    const fs::path cut = tmp.path() / "Cut.dll";
    fs::copy_file(kMatrixLibrary, cut);
    const uintmax_t size = fs::file_size(cut);
    // With a size of 640000 the cuts are 639999, then 630000, 620000 and so on down to 10000, and
    // after them the fixed small sizes. Multiplying before dividing keeps the steps even.
    std::vector<uintmax_t> ends{size - 1};
    for (uintmax_t k = 63; k >= 1; --k) ends.push_back(size * k / 64);
    // A 64-bit ELF header takes 64 bytes, so 63 ends inside it and 4 leaves just the magic number.
    for (uintmax_t end : {4096u, 1000u, 120u, 64u, 63u, 4u}) ends.push_back(end);
    for (uintmax_t end : ends) {  // shortest last: each cut shortens the one file
        fs::resize_file(cut, end);
        SharedModule m = SharedModule::load(cut);
        EXPECT_FALSE(m.isLoaded()) << "cut at " << end;
        EXPECT_NE(m.error().find("Cut.dll: it is an incomplete shared object"), std::string::npos)
            << "cut at " << end << ": " << m.error();
    }
    // Three bytes cannot hold the four-byte magic number, so the file no longer counts as a cut
    // shared object and the reason changes.
    fs::resize_file(cut, 3);
    EXPECT_NE(SharedModule::load(cut).error().find("not a shared object"), std::string::npos);
}

TEST(SharedModule, AnElfFileOfAnotherKindIsRefusedByItsHeader) {
    std::string header(64, '\0');
    std::ifstream(kMatrixLibrary, std::ios::binary).read(header.data(), 64);
    struct Case {
        size_t offset;
        char byte;
        const char* reason;
    };
    // The offsets are those of the ELF header: 4 holds the word size (1 is 32-bit), 5 the byte
    // order (2 is big-endian), 6 the version, and 16 the low byte of the file type (2 is a
    // fixed-address executable). The first two cases rely on a 64-bit little-endian library.
    for (Case c : {Case{4, 1, "another word size"}, Case{5, 2, "another byte order"}, Case{6, 0, "unknown version"},
                   Case{16, 2, "not a shared object"}}) {
        TempRoot tmp;
        std::string bytes = header;
        bytes[c.offset] = c.byte;
        // Only the header is written, so the file is incomplete too. The expected reasons show
        // that the header is judged before the length.
        tmp.write("Other.dll", bytes);
        SharedModule m = SharedModule::load(tmp.path() / "Other.dll");
        EXPECT_FALSE(m.isLoaded());
        EXPECT_NE(m.error().find(c.reason), std::string::npos) << "byte " << c.offset << ": " << m.error();
    }
}

TEST(SharedModule, AFifoIsRefusedWithoutWaitingForAWriter) {
    TempRoot tmp;
    const fs::path fifo = tmp.path() / "Pipe.dll";
    // Nothing opens the writing end, so an ordinary blocking open for reading would never return.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    SharedModule m = SharedModule::load(fifo);
    EXPECT_FALSE(m.isLoaded());
    EXPECT_NE(m.error().find("Pipe.dll: it is not a regular file"), std::string::npos) << m.error();
}

} // namespace

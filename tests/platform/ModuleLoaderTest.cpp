/*
 * Checks loading shared libraries, by host path and by device path, together with the error text
 * that each step leaves behind. Failed loads still give a SharedModule object, which reports
 * isLoaded() as false and explains itself through error(). The successful cases need the matrix
 * library to be present in the build folder, so it has to be built before these tests run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/DeviceFileSystem.h"
#include "platform/ModuleLoader.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMatrixLibrary = fs::path(SUMORA_BUILD_DIR) / "libsumora_matrix.so";

TEST(ModuleLoader, MissingFileSaysWhich) {
    SharedModule m = SharedModule::load("/nonexistent/folder/Trig.dll");
    EXPECT_FALSE(m.isLoaded());
    EXPECT_NE(m.error().find("/nonexistent/folder/Trig.dll"), std::string::npos) << m.error();
    EXPECT_NE(m.error().find("No such file"), std::string::npos) << m.error();
    // A lookup without a module gives null and replaces the load error with its own, so the load
    // error has to be read first.
    EXPECT_EQ(m.symbol("doOperation"), nullptr);
    EXPECT_NE(m.error().find("no module loaded"), std::string::npos) << m.error();
}

TEST(ModuleLoader, FileThatIsNoModuleIsRefused) {
    TempRoot tmp;
    tmp.write("Fake.dll", "this is text, not a shared object");
    SharedModule m = SharedModule::load(tmp.path() / "Fake.dll");
    EXPECT_FALSE(m.isLoaded());
    EXPECT_NE(m.error().find("Fake.dll"), std::string::npos) << m.error();
    // An empty path needs its own case because glibc's dlopen takes an empty name as the main
    // program, which would look like a successful load.
    EXPECT_FALSE(SharedModule::load(fs::path()).isLoaded());
    EXPECT_FALSE(SharedModule::load(fs::path()).error().empty());
}

TEST(ModuleLoader, RealLibraryGivesItsSymbols) {
    SharedModule m = SharedModule::load(kMatrixLibrary);
    ASSERT_TRUE(m.isLoaded()) << m.error();
    EXPECT_TRUE(m.error().empty());
    EXPECT_NE(m.symbol("newMatrix"), nullptr) << m.error();
    // A failed lookup names the symbol in the error but leaves the module loaded, and the next
    // good lookup clears the text again.
    EXPECT_EQ(m.symbol("noSuchEntryPoint"), nullptr);
    EXPECT_NE(m.error().find("noSuchEntryPoint"), std::string::npos) << m.error();
    EXPECT_NE(m.symbol("newMatrix"), nullptr) << "a later lookup works and clears the error";
    EXPECT_TRUE(m.error().empty());

    SharedModule moved = std::move(m);
    // Looks at the moved-from object on purpose: ownership has passed to moved, so just one object
    // still holds the library.
    EXPECT_FALSE(m.isLoaded());
    EXPECT_TRUE(moved.isLoaded());
    moved.unload();
    EXPECT_FALSE(moved.isLoaded());
    EXPECT_EQ(moved.symbol("newMatrix"), nullptr);
}

TEST(ModuleLoader, LoadsByDevicePathFromTheProgramDirectory) {
    TempRoot tmp;
    // The build folder takes the bundled place, so the library shows up under \Program
    // Files\Sumora without being copied into the root.
    auto files = DeviceFileSystem::withRoot(tmp.path(), SUMORA_BUILD_DIR);
    SharedModule m = SharedModule::load(files, u"\\Program Files\\Sumora\\libsumora_matrix.so");
    ASSERT_TRUE(m.isLoaded()) << m.error();
    // Checks only that the typed lookup finds the entry point; the function is not called.
    EXPECT_NE(m.function<void* (*)(uint16_t, uint16_t)>("newMatrix"), nullptr);

    SharedModule bad = SharedModule::load(files, u"\\Program Files\\..\\x.so");
    EXPECT_FALSE(bad.isLoaded());
    // The path itself is refused, so the message speaks of the path and not of a missing file.
    EXPECT_NE(bad.error().find("not a valid device path"), std::string::npos) << bad.error();
}

} // namespace

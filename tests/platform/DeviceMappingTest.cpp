/*
 * Checks how device paths with backslashes turn into host paths, and where the folders behind them
 * come from. DeviceFileSystem is built from the environment, a root or explicit folders, and
 * expectMaps compares its answers with tables of cases. The order of precedence is the --root
 * option, then SUMORA_ROOT, then the XDG folders, then HOME, with empty values passed over. Tests
 * that read the environment first call plainUser, so the settings of whoever runs them can't
 * change the outcome. The last tests cover parsing the option and reporting a root that can't be
 * used.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/DeviceFileSystem.h"
#include "platform/RootOption.h"
#include "platform/Text.h"
#include "platform/ScopedEnv.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

// An empty host stands for the base folder itself.
struct MapCase {
    std::u16string device;
    std::string host;  // relative to the base given to expectMaps
};

void expectMaps(const DeviceFileSystem& files, const fs::path& base, const MapCase& c) {
    auto host = files.hostPath(c.device);
    // A fatal assertion returns from this helper alone, so the caller's loop still goes on to the
    // remaining cases.
    ASSERT_TRUE(host.has_value()) << "device \"" << toUtf8(c.device) << "\"";
    // Appending an empty path would add a trailing separator, and the comparison is by string, so
    // the empty case takes the base as it is.
    fs::path expected = c.host.empty() ? base : (base / c.host).lexically_normal();
    EXPECT_EQ(host->string(), expected.string()) << "device \"" << toUtf8(c.device) << "\"";
}

// The environment of a user with no XDG settings and no root.
void plainUser(ScopedEnv& env, const std::string& home) {
    env.set("HOME", home.c_str());
    env.set("XDG_DOCUMENTS_DIR", nullptr);
    env.set("XDG_DATA_HOME", nullptr);
    env.set("SUMORA_ROOT", nullptr);
}

TEST(DeviceMapping, DefaultsFollowHome) {
    TempRoot tmp;
    ScopedEnv env;
    plainUser(env, tmp.path().string());
    auto files = DeviceFileSystem::fromEnvironment(nullptr);
    // Both spellings of My Documents share one host folder, and whatever has no folder of its own
    // falls under device. My Documents2 must land there too: a prefix counts only when it ends at
    // a backslash or at the end of the path. The last case turns U+00E9 into its two UTF-8 bytes.
    const MapCase cases[] = {
        {u"\\My Documents\\x.suw", "Documents/Sumora/x.suw"},
        {u"\\My Documents\\", "Documents/Sumora"},
        {u"\\Storage\\My Documents\\Scripts\\a.suw", "Documents/Sumora/Scripts/a.suw"},
        {u"\\Program Files\\Sumora\\prefs.prf", ".local/share/sumora/prefs.prf"},
        {u"\\Program Files\\Sumora\\", ".local/share/sumora"},
        {u"\\Storage\\x.txt", ".local/share/sumora/device/Storage/x.txt"},
        {u"\\Program Files\\Other\\y", ".local/share/sumora/device/Program Files/Other/y"},
        {u"\\My Documents2\\z", ".local/share/sumora/device/My Documents2/z"},
        {u"\\", ".local/share/sumora/device"},
        {u"", ".local/share/sumora/device"},
        {u"\\caf\u00E9.suw", ".local/share/sumora/device/caf\xC3\xA9.suw"},
    };
    for (const auto& c : cases) expectMaps(files, tmp.path(), c);
}

TEST(DeviceMapping, XdgFoldersWinOverHome) {
    TempRoot tmp;
    ScopedEnv env;
    // HOME points to a folder beside docs and data, so a mapping that wrongly fell back to it
    // would show in the path.
    plainUser(env, (tmp.path() / "home").string());
    env.set("XDG_DOCUMENTS_DIR", (tmp.path() / "docs").c_str());
    env.set("XDG_DATA_HOME", (tmp.path() / "data").c_str());
    auto files = DeviceFileSystem::fromEnvironment(nullptr);
    const MapCase cases[] = {
        {u"\\My Documents\\x.suw", "docs/Sumora/x.suw"},
        {u"\\Storage\\My Documents\\x.suw", "docs/Sumora/x.suw"},
        {u"\\Program Files\\Sumora\\default.suw", "data/sumora/default.suw"},
        {u"\\Storage\\x", "data/sumora/device/Storage/x"},
    };
    for (const auto& c : cases) expectMaps(files, tmp.path(), c);
}

TEST(DeviceMapping, RelativeXdgFoldersAreIgnored) {
    TempRoot tmp;
    ScopedEnv env;
    plainUser(env, tmp.path().string());
    // One relative and one empty value: both count as unset, and the paths fall back to those
    // under HOME.
    env.set("XDG_DOCUMENTS_DIR", "docs");
    env.set("XDG_DATA_HOME", "");
    auto files = DeviceFileSystem::fromEnvironment(nullptr);
    expectMaps(files, tmp.path(), {u"\\My Documents\\x", "Documents/Sumora/x"});
    expectMaps(files, tmp.path(), {u"\\Program Files\\Sumora\\p", ".local/share/sumora/p"});
}

TEST(DeviceMapping, RootMapsEveryPathPlainly) {
    TempRoot tmp;
    auto files = DeviceFileSystem::withRoot(tmp.path(), tmp.path() / "bundled");
    // With a root there are no special folders: \Storage\My Documents is its own folder here, not
    // a second name for \My Documents, and the program folder is kept under its full device name.
    const MapCase cases[] = {
        {u"\\My Documents\\x.suw", "My Documents/x.suw"},
        {u"\\Storage\\My Documents\\x.suw", "Storage/My Documents/x.suw"},
        {u"\\Program Files\\Sumora\\prefs.prf", "Program Files/Sumora/prefs.prf"},
        {u"\\A\\B", "A/B"},
        {u"\\Storage", "Storage"},
        {u"\\", ""},
    };
    for (const auto& c : cases) expectMaps(files, tmp.path(), c);
}

TEST(DeviceMapping, RootOptionBeatsEnvironmentWhichBeatsXdg) {
    TempRoot tmp;
    ScopedEnv env;
    plainUser(env, (tmp.path() / "home").string());
    env.set("SUMORA_ROOT", (tmp.path() / "env").c_str());
    // Kept in a named string, because the c_str() passed below must stay valid during the call.
    std::string option = (tmp.path() / "opt").string();

    expectMaps(DeviceFileSystem::fromEnvironment(option.c_str()), tmp.path(), {u"\\A", "opt/A"});
    expectMaps(DeviceFileSystem::fromEnvironment(nullptr), tmp.path(), {u"\\A", "env/A"});
    // An empty option is treated as not given, so the environment still decides; the same goes for
    // an empty SUMORA_ROOT below, which leads on to the default under home.
    expectMaps(DeviceFileSystem::fromEnvironment(""), tmp.path(), {u"\\A", "env/A"});
    env.set("SUMORA_ROOT", "");
    expectMaps(DeviceFileSystem::fromEnvironment(nullptr), tmp.path(),
               {u"\\A", "home/.local/share/sumora/device/A"});
}

TEST(DeviceMapping, RelativeRootIsTakenFromTheCurrentFolder) {
    auto files = DeviceFileSystem::withRoot("portable", "/nonexistent-bundled");
    // The relative root "portable" must come back as an absolute path, joined to the current
    // folder.
    expectMaps(files, fs::current_path(), {u"\\My Documents\\x", "portable/My Documents/x"});
}

TEST(DeviceMapping, MountTableListsEveryFolder) {
    TempRoot tmp;
    auto files = DeviceFileSystem::withFolders(tmp.path() / "docs", tmp.path() / "prog",
                                               tmp.path() / "prog" / "device", tmp.path() / "bundled");
    // The order is part of the check: the bare "\" fits every device path, so it stands last,
    // behind the more specific folders.
    const auto& m = files.mounts();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(toUtf8(m[0].devicePath), "\\My Documents");
    EXPECT_EQ(m[0].host, tmp.path() / "docs");
    EXPECT_EQ(toUtf8(m[1].devicePath), "\\Storage\\My Documents");
    EXPECT_EQ(m[1].host, tmp.path() / "docs");
    EXPECT_EQ(toUtf8(m[2].devicePath), "\\Program Files\\Sumora");
    EXPECT_EQ(m[2].host, tmp.path() / "prog");
    EXPECT_EQ(m[2].readOnlyLayer, tmp.path() / "bundled");
    EXPECT_EQ(toUtf8(m[3].devicePath), "\\");
    EXPECT_EQ(m[3].host, tmp.path() / "prog" / "device");
    // Only the program folder, entry 2, has the bundled files as a read-only layer beneath it.
    for (size_t i = 0; i < m.size(); ++i)
        EXPECT_TRUE(i == 2 || m[i].readOnlyLayer.empty()) << i;
    // These two end in a backslash, ready for a file name to be appended, unlike the paths in the
    // mount table.
    EXPECT_EQ(toUtf8(files.programDirectory()), "\\Program Files\\Sumora\\");
    EXPECT_EQ(toUtf8(files.documentsDirectory()), "\\My Documents\\");
}

struct OptionCase {
    std::vector<const char*> args;
    const char* root;  // nullptr: none
};

TEST(RootOption, FindsTheFolderInEitherSpelling) {
    // When the option is repeated the last one wins. A bare --root at the end has no value and
    // gives null, while "--root=" gives an empty string, and --rooted is not taken for the option.
    const OptionCase cases[] = {
        {{"sumora"}, nullptr},
        {{"sumora", "--root", "/r"}, "/r"},
        {{"sumora", "--root=/r"}, "/r"},
        {{"sumora", "--scale", "2", "--root", "/r", "x.suw"}, "/r"},
        {{"sumora", "--root", "/a", "--root=/b"}, "/b"},
        {{"sumora", "--root"}, nullptr},
        {{"sumora", "--rooted", "/r"}, nullptr},
        {{"sumora", "x.suw", "--root="}, ""},
    };
    for (const auto& c : cases) {
        // Holds no null entry at the end, unlike the argv of main, so rootOption has to stop at
        // the count; the case ending in a bare --root would otherwise read past the vector.
        std::vector<char*> argv;
        std::string shown;
        for (const char* a : c.args) {
            argv.push_back(const_cast<char*>(a));
            shown += std::string(a) + " ";
        }
        const char* got = rootOption(static_cast<int>(argv.size()), argv.data());
        if (!c.root) EXPECT_EQ(got, nullptr) << shown;
        else {
            ASSERT_NE(got, nullptr) << shown;
            EXPECT_STREQ(got, c.root) << shown;
        }
    }
}

// A root that is not an existing folder is named with where it came from;
// nothing is created in its place.
TEST(RootOption, ARootThatIsNoFolderIsAProblem) {
    TempRoot tmp;
    ScopedEnv env;
    plainUser(env, tmp.path().string());
    const std::string folder = tmp.path().string();
    // Two missing levels, so that creating any part of the path would leave "typo" behind for the
    // last check to find.
    const std::string typo = (tmp.path() / "typo" / "deeper").string();
    const std::string file = (tmp.path() / "file").string();
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    struct ProblemCase {
        const char* option;      // nullptr: no --root
        const char* environment; // SUMORA_ROOT, nullptr: unset
        std::string problem;     // empty: none
    };
    // The message names the source that was in effect. A good --root hides a bad SUMORA_ROOT, an
    // empty --root lets it through, and with neither set there is nothing to report.
    const ProblemCase cases[] = {
        {nullptr, nullptr, ""},
        {folder.c_str(), nullptr, ""},
        {typo.c_str(), nullptr, "--root '" + typo + "' does not exist"},
        {file.c_str(), nullptr, "--root '" + file + "' is not a folder"},
        {nullptr, typo.c_str(), "SUMORA_ROOT '" + typo + "' does not exist"},
        {"", typo.c_str(), "SUMORA_ROOT '" + typo + "' does not exist"},
        {folder.c_str(), typo.c_str(), ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        // Set anew for each case, null included, so no value carries over from the case before.
        env.set("SUMORA_ROOT", c.environment);
        const auto got = rootProblem(c.option);
        EXPECT_EQ(got.value_or(""), c.problem)
            << "--root " << (c.option ? c.option : "(none)") << ", SUMORA_ROOT "
            << (c.environment ? c.environment : "(unset)");
    }
    EXPECT_FALSE(fs::exists(tmp.path() / "typo"));
}

} // namespace

// The seed files of the two file-reader fuzz targets: valid files of every
// version and a few edge shapes. Each must decode as expected; with
// SUMORA_WRITE_FUZZ_SEEDS set to the fuzz/corpus folder they are written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "workspace/files/PreferencesCodec.h"
#include "workspace/files/SampleFiles.h"
#include "workspace/files/WorkspaceCodec.h"

namespace {

// Does nothing unless the environment variable is set, so an ordinary test run leaves the corpus
// untouched. Binary mode keeps line-end bytes from being translated on platforms that do so.
void writeSeed(const char* target, const std::string& name, const std::vector<uint8_t>& bytes) {
    const char* root = std::getenv("SUMORA_WRITE_FUZZ_SEEDS");
    if (!root) return;
    auto dir = std::filesystem::path(root) / target;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       std::streamsize(bytes.size()));
}

TEST(FuzzSeeds, WorkspaceFiles) {
    // Versions 0, 7 and 8 must be refused, and 6 has a result of its own. The refused ones are
    // written as seeds too.
    for (unsigned version = 0; version <= 8; ++version) {
        auto file = sample::file(version);
        WorkspaceRecord ws;
        auto result = decodeWorkspace(file.bytes, {}, ws);
        EXPECT_EQ(result, version == 0 || version > 6 ? WorkspaceRead::Refused
                          : version == 6              ? WorkspaceRead::LoadedVersion6
                                                      : WorkspaceRead::Loaded)
            << version;
        writeSeed("workspace_file", "version" + std::to_string(version) + ".suw", file.bytes);
    }
    WorkspaceRecord rich;
    decodeWorkspace(sample::file(5).bytes, {}, rich);
    Matrix* m = newMatrix(2, 3);
    for (int i = 0; i < 6; ++i) m->re[i] = i, m->im[i] = -i;
    // OwnedMatrix takes over the raw matrix, which is why nothing here frees it.
    rich.variables.push_back({makeNameSlot(u"M"), OwnedMatrix(m)});
    rich.variables.push_back({makeNameSlot(u"e"), OwnedMatrix(newMatrix(0, 0))});
    // The sample already has one function, so these thirty bring the total to 31.
    for (int i = 0; i < 30; ++i) rich.functions.push_back({u"x+1", u"F", uint32_t(i % 4)});
    auto richBytes = encodeWorkspace(rich);
    writeSeed("workspace_file", "rich.suw", richBytes);
    writeSeed("workspace_file", "variables-only.suw", encodeWorkspace(rich, true));
    WorkspaceRecord many;
    // The flags run through all 64 values of the low six bits and start over at block 64.
    for (int i = 0; i < 105; ++i) many.blocks.push_back({u"ANS+1", std::nullopt, uint32_t(i & 0x3F)});
    writeSeed("workspace_file", "many-blocks.suw", encodeWorkspace(many));
    // Nine bytes end in the middle of the fifth 16-bit header field.
    writeSeed("workspace_file", "short-header.suw", std::vector<uint8_t>(richBytes.begin(), richBytes.begin() + 9));
    WorkspaceRecord back;
    EXPECT_EQ(decodeWorkspace(richBytes, {}, back), WorkspaceRead::Loaded);
    // Functions beyond the slot count are dropped, not treated as an error.
    EXPECT_EQ(back.functions.size(), wsfile::FunctionSlots);  // 31 given
    EXPECT_EQ(back.variables.size(), 5u);
}

TEST(FuzzSeeds, PreferencesFiles) {
    PreferencesRecord p;
    p.rpnMode = true;
    p.currentSlot = 1;
    p.libraries = {u"Basic", u"Trig", std::nullopt, u"Stats", std::nullopt};
    p.scriptDirectory = u"\\My Documents\\";
    auto v3 = encodePreferences(p);
    EXPECT_TRUE(decodePreferences(v3).optionsRead);
    writeSeed("preferences", "version3.prf", v3);
    auto v1 = v3;
    v1[0] = 1;
    // Library records are 60 bytes each and start at 80, so the fifth lies from 320 up to the
    // directory at 380. Removing it gives the version 1 layout.
    v1.erase(v1.begin() + 320, v1.begin() + 380);  // four records, the directory after them
    // Reading the directory correctly confirms that the cut left it where version 1 expects it.
    EXPECT_EQ(decodePreferences(v1).scriptDirectory, u"\\My Documents\\");
    writeSeed("preferences", "version1.prf", v1);
    // The first 80 bytes are the 16-byte header and the 64 option bytes, with no library record
    // after them.
    writeSeed("preferences", "options-only.prf", std::vector<uint8_t>(v3.begin(), v3.begin() + 80));
}

}  // namespace

// prefs.prf as the program takes it: round trip through the Program, a
// version-1 file, missing and short files, and Libraries no longer present.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"
#include "workspace/PreferencesState.h"
#include "workspace/files/ByteWriter.h"

namespace {

struct Prefs : ::testing::Test {
    TempRoot root;
    FakeUi ui;
    // Each call builds a separate Program over the same temporary root, so settings pass from one
    // to the next only through the file.
    Program fresh() { return Program(DeviceFileSystem::withRoot(root.path(), root.path() / "none"), &ui); }
    // The order matters: quick-select slots hold indexes into this list, so "Units" is 1 and
    // "Stats" is 2, while the file stores the names.
    const std::vector<std::u16string> libraries{u"Scientific", u"Units", u"Stats", u"Bits", u"Extra"};
    void writePrefs(const ByteWriter& w) {
        const auto& d = w.data();
        root.write("Program Files/Sumora/prefs.prf",
                   std::string(reinterpret_cast<const char*>(d.data()), d.size()));
    }
    // Writes a fixed-width field, two bytes per unit, padded with zeros. The text must fit: the
    // subtraction is unsigned and would wrap for a longer one. "Stats" in 60 bytes is 10 bytes of
    // text and 50 of padding.
    static void fixedText(ByteWriter& w, std::u16string_view text, size_t bytes) {
        w.units(text);
        w.zeros(bytes - 2 * text.size());
    }
};

TEST_F(Prefs, RoundTripThroughTheProgram) {
    {
        Program p = fresh();
        p.setRpnMode(true);
        FormatSettings& f = p.formats();
        f.slots[1].formatCode = 0x0104;
        f.slots[1].polarForm = true;
        f.slots[2].formatCode = 0x0502;
        f.slots[2].roundResults = true;
        f.slots[2].answerRows = 0;
        f.slots[2].spareFlag = false;
        f.current = 2;
        // -1 marks an empty slot. The last entry, 3, is there to show that it does not survive
        // reading.
        p.quickSelect() = {1, 4, -1, 2, 3};
        p.setScriptDirectory(u"\\Storage\\Scripts\\");
        p.writePreferences(libraries);
    }
    const std::string bytes = root.read("Program Files/Sumora/prefs.prf");
    // 16 bytes of header, 64 of options, five Library records of 60 and a directory field of 520
    // make 900. The records therefore start at 80 and the directory at 380, the offsets used
    // below.
    ASSERT_EQ(bytes.size(), 900u);
    EXPECT_EQ(bytes[0], 3);                 // version
    EXPECT_EQ(bytes[16], 1);                // RPN
    // The format code is split over two bytes, low byte first: 0x0104 gives 4 here and 1 in the
    // next byte.
    EXPECT_EQ(bytes[16 + 2], 4);            // slot 1 digits
    EXPECT_EQ(bytes[16 + 3], 1);            // slot 1 mode
    EXPECT_EQ(bytes[16 + 23], 2);           // current slot
    // The explicit length of 4 is needed because the expected bytes contain zeros, at which a
    // plain C string would end.
    EXPECT_EQ(bytes.substr(80, 4), std::string("U\0n\0", 4));  // slot 0: "Units"
    EXPECT_EQ(bytes.substr(380, 4), std::string("\\\0S\0", 4));

    Program q = fresh();
    q.readPreferences(libraries);
    EXPECT_TRUE(q.formats().slots[1].polarForm);
    EXPECT_EQ(q.formats().slots[1].formatCode, 0x0104);
    EXPECT_EQ(q.formats().slots[2].formatCode, 0x0502);
    EXPECT_TRUE(q.formats().slots[2].roundResults);
    EXPECT_EQ(q.formats().slots[2].answerRows, 0);
    EXPECT_FALSE(q.formats().slots[2].spareFlag);
    EXPECT_EQ(q.formats().current, 2);
    EXPECT_EQ(q.scriptDirectory(), u"\\Storage\\Scripts\\");
    // Slot 4 is always emptied; the first non-empty slot gives the Library.
    const std::array<int16_t, 5> slots{1, 4, -1, 2, -1};
    EXPECT_EQ(q.quickSelect(), slots);
    EXPECT_EQ(q.preferredLibrary(), 1);
    // RPN entry is switched on by the start-up, not by reading.
    q.startUp(std::nullopt, libraries);
    EXPECT_TRUE(q.rpnMode());
}

// With four records instead of five, the directory starts at 320, not 380. Reading it correctly
// shows that the version byte decides the layout.
TEST_F(Prefs, Version1FileWithFourLibraryRecords) {
    ByteWriter w;
    w.u8(1);
    w.zeros(15);
    std::vector<uint8_t> options(64, 0);
    options[0] = 1;                     // RPN
    options[2] = 9, options[3] = 1;     // a slot-1 record: not taken before version 3
    options[23] = 2;
    w.bytes(options.data(), options.size());
    fixedText(w, u"Stats", 60);
    w.bytes(options.data(), 60);        // an empty slot
    fixedText(w, u"Gone", 60);          // no longer present
    fixedText(w, u"Scientific", 60);
    fixedText(w, u"\\My Documents\\Old\\", 520);
    writePrefs(w);

    Program p = fresh();
    p.readPreferences(libraries);
    EXPECT_EQ(p.scriptDirectory(), u"\\My Documents\\Old\\");
    // Names are looked up in the list passed in: "Stats" is found at 2, "Scientific" at 0, and
    // "Gone" is not found and leaves -1.
    const std::array<int16_t, 5> slots{2, -1, -1, 0, -1};
    EXPECT_EQ(p.quickSelect(), slots);
    // Taking the slot-1 record would have given 0x0109, and byte 23 would have made slot 2
    // current. The RPN byte, in contrast, does count in version 1.
    EXPECT_EQ(p.formats().slots[1].formatCode, 5);
    EXPECT_EQ(p.formats().current, 0);
    p.startUp(std::nullopt, libraries);
    EXPECT_TRUE(p.rpnMode());
}

TEST_F(Prefs, MissingFileFillsTheSlotsWithTheFirstLibraries) {
    Program p = fresh();
    // Changed first, so that the 5 expected below proves that reading without a file resets the
    // format slots rather than leaving them alone.
    p.formats().slots[1].formatCode = 0x0101;
    p.readPreferences(libraries);
    const std::array<int16_t, 5> slots{0, 1, 2, 3, -1};
    EXPECT_EQ(p.quickSelect(), slots);
    EXPECT_EQ(p.formats().slots[1].formatCode, 5);
    EXPECT_EQ(p.scriptDirectory(), u"\\My Documents\\");
    EXPECT_FALSE(p.rpnMode());

    Program none = fresh();
    none.readPreferences({});
    // With no file and no Libraries there is no index to give, hence -1.
    EXPECT_EQ(none.preferredLibrary(), -1);
}

TEST_F(Prefs, ShortFiles) {
    // Header and options whole, no directory: "\My Documents\".
    ByteWriter w;
    w.u8(3);
    w.zeros(15 + 64);
    // Five blank Library records bring the file to 380 bytes, so it ends exactly where the
    // directory would begin.
    w.zeros(300);
    writePrefs(w);
    Program p = fresh();
    p.setScriptDirectory(u"\\Elsewhere\\");
    p.readPreferences(libraries);
    EXPECT_EQ(p.scriptDirectory(), u"\\My Documents\\");

    // Options cut short: the defaults stand, the directory too.
    ByteWriter cut;
    cut.u8(3);
    // 31 bytes in all: the header and only 15 of the 64 option bytes.
    cut.zeros(30);
    writePrefs(cut);
    Program q = fresh();
    q.setScriptDirectory(u"\\Elsewhere\\");
    q.readPreferences(libraries);
    EXPECT_EQ(q.scriptDirectory(), u"\\Elsewhere\\");
    // A cut file is not treated like a missing one, which would have filled the slots with 0, 1,
    // 2, 3.
    const std::array<int16_t, 5> slots{0, -1, -1, -1, -1};
    EXPECT_EQ(q.quickSelect(), slots);
}

TEST_F(Prefs, DirectoryWithoutItsSeparatorAndTheReadOnlyLookup) {
    Program p = fresh();
    // Nothing has been written yet, and the lookup answers from the file, so there is no directory
    // to report.
    EXPECT_EQ(preferredScriptDirectory(p.files()), std::nullopt);
    p.setScriptDirectory(u"\\Storage\\Work");
    p.writePreferences({});
    // The directory was set without its closing "\", yet both the lookup and a full read return it
    // with one, so callers can append a file name directly.
    EXPECT_EQ(preferredScriptDirectory(p.files()), u"\\Storage\\Work\\");
    Program q = fresh();
    q.readPreferences({});
    EXPECT_EQ(q.scriptDirectory(), u"\\Storage\\Work\\");
}

TEST_F(Prefs, AHugeFileIsRefusedUnreadAsIfMissing) {
    // A record followed by 30 GB of holes: taken as no file, at once.
    Program writer = fresh();
    writer.setScriptDirectory(u"\\Storage\\Work\\");
    writer.writePreferences(libraries);
    // The ull suffix is required, as 30 << 30 does not fit in a 32-bit int. Only the size grows;
    // the valid record at the front stays intact.
    std::filesystem::resize_file(root.path() / "Program Files/Sumora/prefs.prf", 30ull << 30);
    Program p = fresh();
    p.readPreferences(libraries);
    // The record still names \Storage\Work\, so getting the default here shows that its contents
    // were not used.
    EXPECT_EQ(p.scriptDirectory(), u"\\My Documents\\");
    const std::array<int16_t, 5> slots{0, 1, 2, 3, -1};
    EXPECT_EQ(p.quickSelect(), slots);
    EXPECT_EQ(preferredScriptDirectory(p.files()), std::nullopt);
}

}  // namespace

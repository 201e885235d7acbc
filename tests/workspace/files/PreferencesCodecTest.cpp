// prefs.prf: byte-exact writing, reading versions 1 and 3, short files.
#include <gtest/gtest.h>

#include "workspace/files/FileBuilder.h"
#include "workspace/files/PreferencesCodec.h"

namespace {

// The options block of the record below, field by field.
FileBuilder options() {
    FileBuilder b;
    b.u8(1).u8(0);                                // RPN on
    b.u8(3).u8(1).u8(1).u8(0).u8(2).u8(1).u8(0);  // slot 1: Scientific 3 digits, round, 2 rows
    b.u8(0).u8(5).u8(0).u8(1).u8(0).u8(1).u8(1);  // slot 2: Fixed auto, polar, script rows
    // The block is 2 + 3*7 + 1 + 40 = 64 bytes; after the 16-byte header it puts the first library
    // record at offset 80.
    b.zeros(7).u8(2).zeros(40);                   // current slot 2
    return b;
}

// A 60-byte field with the name, its terminator and zeros. At most 29 characters fit; a longer
// name would make the unsigned fill count wrap around.
FileBuilder libraryRecord(std::u16string_view name) {
    FileBuilder b;
    b.text(name);
    return b.zeros(60 - 2 * (name.size() + 1));
}

// The same for the 520-byte directory field, which has room for 259 characters.
FileBuilder directory(std::u16string_view dir) {
    FileBuilder b;
    b.text(dir);
    return b.zeros(520 - 2 * (dir.size() + 1));
}

// The counterpart of options(): a value changed in one must be changed in the other. In the file
// make(1, 3) becomes the bytes 3, 1 and make(5, 0) the bytes 0, 5.
PreferencesRecord sampleRecord() {
    PreferencesRecord p;
    p.rpnMode = true;
    p.presets[0] = {fmtcode::make(1, 3), true, false, 2, 1, false};
    p.presets[1] = {fmtcode::make(5, 0), false, true, 0, 1, true};
    p.currentSlot = 2;
    p.libraries = {u"Basic", std::nullopt, u"Stats", std::nullopt, std::nullopt};
    p.scriptDirectory = u"\\My Documents\\Scripts\\";
    return p;
}

TEST(PreferencesCodec, WritesNineHundredBytesOfVersionThree) {
    auto opts = options();
    // The record of an absent library is not zeros: it repeats the first 60 bytes of the options
    // block.
    std::vector<uint8_t> emptySlot(opts.bytes.begin(), opts.bytes.begin() + 60);
    FileBuilder want;
    want.u8(3).zeros(15).append(opts.bytes);
    want.append(libraryRecord(u"Basic").bytes).append(emptySlot);
    want.append(libraryRecord(u"Stats").bytes).append(emptySlot).append(emptySlot);
    want.append(directory(u"\\My Documents\\Scripts\\").bytes);
    auto got = encodePreferences(sampleRecord());
    // 16 + 64 + 5*60 + 520 = 900.
    EXPECT_EQ(got.size(), prefsfile::FileBytes);
    EXPECT_EQ(got, want.bytes);
}

TEST(PreferencesCodec, RoundTrip) {
    auto bytes = encodePreferences(sampleRecord());
    auto p = decodePreferences(bytes);
    EXPECT_TRUE(p.optionsRead && p.presetsRead);
    EXPECT_EQ(p.version, 3);
    EXPECT_TRUE(p.rpnMode);
    EXPECT_EQ(p.presets[0].formatCode, fmtcode::make(1, 3));
    EXPECT_TRUE(p.presets[0].roundResults);
    EXPECT_EQ(p.presets[0].answerRows, 2);
    EXPECT_FALSE(p.presets[0].spareFlag);
    EXPECT_EQ(p.presets[1].formatCode, fmtcode::make(5, 0));
    EXPECT_TRUE(p.presets[1].polarForm);
    EXPECT_EQ(p.presets[1].answerRows, 0);
    EXPECT_EQ(p.currentSlot, 2);
    // Records of absent libraries are counted as well, so this is 5 although only two names are
    // set.
    EXPECT_EQ(p.libraryRecordsRead, 5u);
    EXPECT_EQ(p.libraries, sampleRecord().libraries);
    EXPECT_EQ(p.scriptDirectory, sampleRecord().scriptDirectory);
    EXPECT_EQ(encodePreferences(p), bytes);
}

TEST(PreferencesCodec, VersionOneHasFourLibraryRecordsAndTheDirectoryAfterThem) {
    FileBuilder b;
    b.u8(1).zeros(15);
    // The nines lie where version 3 keeps its first preset, so taking them by mistake would show
    // in the format code below.
    b.u8(0).u8(0).u8(9).u8(9).u8(9).u8(9).u8(9).u8(9).u8(9).zeros(55);  // presets not taken
    b.append(libraryRecord(u"Basic").bytes).append(libraryRecord(u"Trig").bytes);
    b.append(libraryRecord(u"").bytes).append(libraryRecord(u"Stats").bytes);
    b.append(directory(u"\\Storage\\").bytes);
    // One library record fewer than version 3: 16 + 64 + 4*60 + 520 = 840.
    ASSERT_EQ(b.size(), 840u);
    auto p = decodePreferences(b.bytes);
    EXPECT_EQ(p.version, 1);
    EXPECT_TRUE(p.optionsRead);
    EXPECT_FALSE(p.presetsRead);
    EXPECT_FALSE(p.rpnMode);
    EXPECT_EQ(p.presets[0].formatCode, 5);  // defaults stand
    EXPECT_EQ(p.libraryRecordsRead, 4u);
    EXPECT_EQ(p.libraries[0], u"Basic");
    EXPECT_EQ(p.libraries[1], u"Trig");
    EXPECT_EQ(p.libraries[3], u"Stats");
    // There is no fifth record, and the directory that follows the fourth must not be read as one.
    EXPECT_FALSE(p.libraries[4]);
    EXPECT_EQ(p.scriptDirectory, u"\\Storage\\");
}

TEST(PreferencesCodec, ShortFiles) {
    auto full = encodePreferences(sampleRecord());
    struct Case {
        size_t size;
        bool optionsRead;
        size_t libraryRecords;
        std::optional<std::u16string> directory;
    };
    // Only complete parts count. 79 bytes are one short of header and options, 200 hold 80 + 2*60,
    // and at 899 the directory lacks its last byte, so the default stands. Below 80 bytes not even
    // the default directory is set.
    const Case cases[] = {
        {0, false, 0, std::nullopt},
        {16, false, 0, std::nullopt},
        {79, false, 0, std::nullopt},
        {80, true, 0, u"\\My Documents\\"},
        {200, true, 2, u"\\My Documents\\"},
        {899, true, 5, u"\\My Documents\\"},
        {900, true, 5, u"\\My Documents\\Scripts\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto p = decodePreferences(std::span(full).first(c.size));
        EXPECT_EQ(p.optionsRead, c.optionsRead);
        // The sample has RPN on, so the mode is true exactly when the options were read.
        EXPECT_EQ(p.rpnMode, c.optionsRead);
        EXPECT_EQ(p.presetsRead, c.optionsRead);
        EXPECT_EQ(p.libraryRecordsRead, c.libraryRecords);
        EXPECT_EQ(p.scriptDirectory, c.directory);
        if (!c.optionsRead) {
            EXPECT_EQ(p.currentSlot, 0);
        }
    }
}

TEST(PreferencesCodec, OutOfRangeBytesAreTakenAsTheProgramHoldsThem) {
    FileBuilder b;
    b.u8(3).zeros(15);
    b.u8(2).u8(0);                                  // 2 is not "on"
    b.u8(4).u8(0).u8(7).u8(7).u8(9).u8(8).u8(7);    // rows 9, layout 8
    b.zeros(7).zeros(7).u8(7).zeros(40);            // current slot 7
    auto p = decodePreferences(b.bytes);
    // A 2 does not turn RPN on, whereas a 7 sets each of the three preset flags.
    EXPECT_FALSE(p.rpnMode);
    // Nine rows are held to 3, and the layout value 8 becomes 1.
    EXPECT_EQ(p.presets[0].answerRows, 3);
    EXPECT_EQ(p.presets[0].layoutWord, 1);
    EXPECT_TRUE(p.presets[0].roundResults && p.presets[0].polarForm && p.presets[0].spareFlag);
    // A current slot out of range falls back to 0 and is not cut to the nearest slot.
    EXPECT_EQ(p.currentSlot, 0);
}

TEST(PreferencesCodec, LongNamesAndDirectoryAreCutToTheirFields) {
    PreferencesRecord p;
    p.libraries[0] = std::u16string(40, u'L');
    p.scriptDirectory = std::u16string(300, u'D');
    auto bytes = encodePreferences(p);
    // Cutting keeps the file size fixed, so an overlong name cannot shift the fields behind it.
    ASSERT_EQ(bytes.size(), prefsfile::FileBytes);
    auto back = decodePreferences(bytes);
    EXPECT_EQ(back.libraries[0], std::u16string(prefsfile::LibraryNameChars, u'L'));
    EXPECT_EQ(back.scriptDirectory, std::u16string(prefsfile::DirectoryChars, u'D'));
    // A directory field without its terminator is cut the same way.
    std::fill(bytes.begin() + 380, bytes.end(), 'D');
    // The fill leaves no zero unit up to the end of the file, so only the length limit ends the
    // text.
    EXPECT_EQ(decodePreferences(bytes).scriptDirectory->size(), prefsfile::DirectoryChars);
}

}  // namespace

namespace {

TEST(PreferencesCodec, PresetsAndCurrentSlotComeOnlyFromVersionThreeOn) {
    // Version 1 is left out because it has a different layout; 4 shows that a number above the
    // written one is still read.
    for (uint8_t version : {0, 2, 3, 4}) {
        SCOPED_TRACE(int(version));
        auto bytes = encodePreferences(sampleRecord());
        // Only the version byte changes, so the preset bytes are present in each case and any
        // difference comes from the version check.
        bytes[0] = version;
        auto p = decodePreferences(bytes);
        bool taken = version >= 3;
        EXPECT_EQ(p.presetsRead, taken);
        // Below version 3 the defaults stand: format code 5 and current slot 0.
        EXPECT_EQ(p.presets[0].formatCode, taken ? fmtcode::make(1, 3) : 5);
        EXPECT_EQ(p.currentSlot, taken ? 2 : 0);
        EXPECT_EQ(p.libraryRecordsRead, 5u);
        EXPECT_TRUE(p.rpnMode);
    }
}

}  // namespace

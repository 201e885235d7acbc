// Nothing lost on a crash: the work the exit would save is written to
// recovery.suw in the program directory about two seconds after it last
// changed, and a start that finds that file newer than default.suw knows
// the last run did not end cleanly and loads it in default.suw's place.
// default.suw itself is written only by "Save Default" and the exit, so
// "Load Default" keeps its meaning; the clean exit deletes the recovery file.
//
// "Changed" is found by polling, not by hooks in the commands: each tick
// encodes what the exit would write (the workspace and the preferences) and
// compares it with what the last tick saw. The preferences, which a
// workspace file cannot carry, go straight to prefs.prf, as the exit would
// write them.
//
// Uses the Program (which must outlive it) and its device file system.
#pragma once
#include <cstdint>
#include <vector>

#include "program/Program.h"

class Recovery {
public:
    // How long the work must stay unchanged before it is written.
    static constexpr uint32_t QuietMs = 2000;

    explicit Recovery(Program& program) : program_(program) {}

    // Takes what the exit would write now as safe on disk (after start-up).
    // Before this, tick does nothing.
    void arm(uint32_t now);
    // A poll at tick `now` (milliseconds of a steady clock; it may wrap).
    // Writes what changed once it has stayed the same for QuietMs; a write
    // that fails is tried again QuietMs later.
    void tick(uint32_t now);
    // Writes the workspace to the recovery file now; false when it cannot be.
    bool writeNow();
    // Deletes the recovery file: the work is safe in default.suw.
    void discard();

private:
    struct Snapshot {
        std::vector<uint8_t> workspace;
        std::vector<uint8_t> preferences;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot current() const;
    bool writeWorkspace(const std::vector<uint8_t>& bytes);

    Program& program_;
    bool armed_ = false;
    Snapshot seen_;   // at the last tick
    Snapshot safe_;   // on disk
    uint32_t changedAt_ = 0;
};

// Whether the program directory holds a recovery file a run left that did
// not end cleanly: it exists, and default.suw is missing or older.
bool recoveryLeftByCrash(const Program& program);

// The start-up's messages when it loads the recovery file, or keeps it
// beside a command-line file (the kept file's device path follows the text).
extern const char16_t* const RecoveredCaption;  // "Sumora"
extern const char16_t* const RecoveredText;
extern const char16_t* const RecoveredBesideText;

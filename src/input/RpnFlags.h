// The two flags of RPN entry: the mode the user chose ("RPN/AOS", kept in
// the preferences) and whether RPN entry is in force now, which it is only
// while the mode is on, the active block is the last block and no string
// or index literal is being typed.
#pragma once

struct RpnFlags {
    bool mode = false;
    bool active = false;
};

// RPN entry in force (on) or not. With the mode off, or `on` already in
// force, nothing changes. Returns whether it changed (the legend's overlay
// must then be drawn again).
inline bool setRpnActive(RpnFlags& flags, bool on) {
    if (!flags.mode || flags.active == on) return false;
    flags.active = on;
    return true;
}

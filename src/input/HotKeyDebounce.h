// The debounce of the hot keys: one is acted on only when more than 200 ms
// have passed since the last accepted one (a dialog that takes Back itself
// may ask for a shorter interval on the same time). Ticks are milliseconds
// from the caller's clock (the replay runs a virtual one); they may wrap.
#pragma once
#include <cstdint>

class HotKeyDebounce {
public:
    static constexpr int32_t Interval = 200;

    // Whether a hot key at `now` is acted on, more than `interval` ms after
    // the last accepted one; if so, its time is stored.
    bool accept(uint32_t now, int32_t interval = Interval) {
        if (accepted_ && int32_t(now - last_) <= interval) return false;
        accepted_ = true;
        last_ = now;
        return true;
    }
    // The next hot key counts from `extra` ms after the last accepted one
    // (Record: 1,200 ms before the next).
    void holdOff(uint32_t extra) { last_ += extra; }

private:
    bool accepted_ = false;
    uint32_t last_ = 0;
};

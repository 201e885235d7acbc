// One control of an in-screen dialog (label, check box, spin list, text
// paragraph, button row). The dialog lays controls out top to bottom, gives
// each its rectangle, and sends keys and typed text to the focused one.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "display/Painter.h"

enum class DialogKey { Up, Down, Left, Right, Action, Back, Tab, BackTab };

// A rectangle in screen pixels.
struct DialogRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

class DialogControl {
public:
    virtual ~DialogControl() = default;
    // Height at the given width (wrapped text needs the metrics).
    virtual int height(const TextMetrics& metrics, int width) const;
    // A disabled control is drawn grey and takes no input.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // Whether focus may rest here (an enabled, interactive control).
    virtual bool takesFocus() const { return false; }
    virtual void paint(Painter& painter, const DialogRect& area, bool focused) const = 0;
    // Input for the focused control; each returns whether the control used
    // it (an unused Action or Back goes to the dialog's soft keys).
    virtual bool key(DialogKey) { return false; }
    virtual bool typeText(std::u16string_view) { return false; }
    // A click at screen point (x, y) inside area.
    virtual bool click(const DialogRect&, int, int) { return false; }
    // The control as one line of text, e.g. "[x] Variables".
    virtual std::u16string rowText() const = 0;
    // The lines the control gives the dialog's rows(): rowText() alone,
    // unless the control shows several (a list, one line per entry).
    virtual std::vector<std::u16string> rowTexts() const { return {rowText()}; }

private:
    bool enabled_ = true;
};

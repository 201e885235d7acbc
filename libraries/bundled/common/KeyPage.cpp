/*
 * Turns a key code into typed text and draws the legend and name pictures. Typing and legend both
 * look keys up with findKey, so a key is shown under the same level and character that types it.
 * The edit line itself decides the entry mode: an "@" in it means RPN. Drawing goes straight into
 * the caller's pixel buffer, after a check that the picture fits.
 */
#include "KeyPage.h"

#include <string>

#include "LegendFont.h"

namespace bundled {
namespace {

// The first match wins when two entries share a level and key. For example, 0x00020031 splits into
// level 2 and character 0x31, '1'.
const KeyDef* findKey(const KeyPage& page, uint32_t keyCode) {
    const int level = int(SUMORA_KEY_LEVEL(keyCode));
    const unsigned ch = SUMORA_KEY_CHAR(keyCode);
    for (size_t i = 0; i < page.count; ++i)
        if (page.keys[i].level == level && unsigned(static_cast<unsigned char>(page.keys[i].key)) == ch)
            return &page.keys[i];
    return nullptr;
}

bool holdsOperandMark(SumoraEditControl* edit) {
    // The first call asks only for the length; the buffer then needs one unit more for the
    // terminating 0.
    const int length = edit->getText(edit->context, nullptr, 0);
    if (length <= 0) return false;
    std::u16string text(size_t(length) + 1, u'\0');
    edit->getText(edit->context, reinterpret_cast<uint16_t*>(text.data()), length + 1);
    return text.find(u'@') != std::u16string::npos;
}

bool isTemplate(const char16_t* text) { return std::u16string_view(text).find(u'@') != std::u16string_view::npos; }

// Keypad layout: row by row, the pound key last.
constexpr char Layout[12] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '.', '0', '#'};
constexpr int CellWidth = 58;
constexpr int CellHeight = 27;
constexpr int GridLeft = 1;
constexpr int GridTop = 1;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t GridColour = 0xB4B4B4;
constexpr uint32_t KeyColour = 0x505050;

void fillRect(SumoraPixelBuffer& b, int x0, int y0, int w, int h, uint32_t colour) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (x >= 0 && y >= 0 && x < b.width && y < b.height) b.pixels[y * b.stride + x] = colour;
}

// A digit's label lives in one static buffer that the next digit overwrites, so draw it before
// calling again.
const char* keyLabel(char key) {
    switch (key) {
    case '.': return "*";
    case '#': return "#";
    default: {
        static char digit[2];
        digit[0] = key;
        digit[1] = 0;
        return digit;
    }
    }
}

}  // namespace

uint32_t typeKey(const KeyPage& page, uint32_t keyCode, SumoraEditControl* edit) {
    const KeyDef* key = findKey(page, keyCode);
    if (!key || !edit) return SUMORA_KEY_NOTHING;
    if (!holdsOperandMark(edit)) {
        edit->replaceSelection(edit->context, reinterpret_cast<const uint16_t*>(key->text));
        return SUMORA_KEY_NOTHING;
    }
    if (isTemplate(key->rpn)) {
        // The whole line must be selected first. With the caret after the "@", inserting "1/(@)"
        // alone would give "@1/(@)", with two operand marks.
        edit->setSelection(edit->context, 0, edit->getText(edit->context, nullptr, 0));
        edit->replaceSelection(edit->context, reinterpret_cast<const uint16_t*>(key->rpn));
        return SUMORA_KEY_COMMIT;
    }
    // A bare name or operator goes in at the caret and the "@" stays, for the program to combine
    // with the stack.
    edit->replaceSelection(edit->context, reinterpret_cast<const uint16_t*>(key->rpn));
    return SUMORA_KEY_NOTHING;
}

bool drawLegend(const KeyPage& page, SumoraPixelBuffer* buffer) {
    if (!buffer || !buffer->pixels || buffer->width < SUMORA_LEGEND_WIDTH || buffer->height < SUMORA_LEGEND_HEIGHT)
        return false;
    SumoraPixelBuffer& b = *buffer;
    fillRect(b, 0, 0, SUMORA_LEGEND_WIDTH, SUMORA_LEGEND_HEIGHT, White);
    // Grid: 3 columns x 4 rows with one-pixel lines around every cell.
    for (int c = 0; c <= 3; ++c) fillRect(b, GridLeft - 1 + c * CellWidth, GridTop - 1, 1, 4 * CellHeight + 1, GridColour);
    for (int r = 0; r <= 4; ++r) fillRect(b, GridLeft - 1, GridTop - 1 + r * CellHeight, 3 * CellWidth + 1, 1, GridColour);
    for (int cell = 0; cell < 12; ++cell) {
        // Cell 7, the '8' key, is column 1 of row 2, so x = 1 + 58 = 59 and y = 1 + 54 = 55.
        const int x = GridLeft + (cell % 3) * CellWidth;
        const int y = GridTop + (cell / 3) * CellHeight;
        const char key = Layout[cell];
        drawText(b, x + 2, y + 2, keyLabel(key), KeyColour);
        if (key == '#') {
            drawText(b, x + 10, y + 10, page.title, KeyColour);
            continue;
        }
        // Levels 2, 3 and 4 start 2, 10 and 18 pixels down the cell; the last 7-pixel glyph row
        // still ends inside its 27.
        for (int level = 2; level <= 4; ++level) {
            const uint32_t code = (uint32_t(level) << 16) | uint32_t(static_cast<unsigned char>(key));
            if (const KeyDef* def = findKey(page, code))
                drawText(b, x + 10, y + 2 + (level - 2) * LineHeight, def->label, LevelColour[level]);
        }
    }
    return true;
}

int drawName(const char* name, SumoraPixelBuffer* buffer) {
    if (!buffer) return 0;
    const int width = textWidth(name) + 4;
    const int height = GlyphHeight + 4;
    // Without pixels this is the size query: it reports the size that the later drawing call must
    // provide, 2 pixels of margin on each side.
    if (!buffer->pixels) {
        buffer->width = width;
        buffer->height = height;
        return 1;
    }
    if (buffer->width < width || buffer->height < height) return 0;
    drawText(*buffer, 2, 2, name, 0x000000);
    return 1;
}

}  // namespace bundled

/*
 * The smallest useful Library: it claims the name "twice", which doubles its
 * argument (numbers and matrices, element by element), and brings one error
 * message and one help text. Written in C99 against sumora_library.h alone.
 *
 * Build: cc -std=c99 -shared -fPIC -I.. example.c -o Example.dll -lsumora_matrix
 */
#include "sumora_library.h"

/* "twice": code number 1, class 5 (a function), one argument. */
#define TWICE_CODE 0x0115u
/* Our own error: a message of our string table. */
#define NEEDS_NUMBER 120u

/* C99 has no UTF-16 literals: the table keeps ASCII and widens on demand. */
struct Entry {
    unsigned id;
    const char* text;
};

static const struct Entry kStrings[] = {
    {NEEDS_NUMBER, "twice needs a number"},
    {SUMORA_HELP_STRING(TWICE_CODE), "twice(x) doubles x"},
};
#define STRING_COUNT (sizeof kStrings / sizeof kStrings[0])
#define STRING_UNITS 64

static uint16_t wideStrings[STRING_COUNT][STRING_UNITS];

static int sameName(const uint16_t* name, const char* ascii) {
    while (*ascii && *name == (uint16_t)(unsigned char)*ascii) {
        ++name;
        ++ascii;
    }
    return *ascii == 0 && *name == 0;
}

static void typeAscii(SumoraEditControl* edit, const char* ascii) {
    uint16_t wide[32];
    int n = 0;
    while (ascii[n] && n < 31) {
        wide[n] = (uint16_t)(unsigned char)ascii[n];
        ++n;
    }
    wide[n] = 0;
    edit->replaceSelection(edit->context, wide);
}

SUMORA_EXPORT uint16_t GetOperator(int ch) {
    (void)ch;
    return 0;
}

SUMORA_EXPORT uint16_t GetStrOperator(const uint16_t* name) {
    return sameName(name, "twice") ? (uint16_t)TWICE_CODE : 0;
}

SUMORA_EXPORT uint16_t doOperation(uint16_t code, int degrees, int elementWise, Matrix* stack, uint16_t* top,
                                   const SumoraHostApi* host) {
    Matrix* x;
    (void)degrees;
    (void)elementWise;
    (void)host;
    if (code != TWICE_CODE) return 12; /* "Invalid function reference" */
    x = &stack[*top];
    if (x->type != MATRIX_NUMBER && x->type != MATRIX_MATRIX) return NEEDS_NUMBER;
    /* x + x: the matrix library allows the right operand to be the left one. */
    return addMatrix(x, x, 0);
}

SUMORA_EXPORT uint16_t doGraph(const double* sampleX, SumoraPlotRecord* records, int* recordCount, uint16_t code,
                               int degrees, int elementWise, Matrix* stack, uint16_t* top,
                               const SumoraHostApi* host) {
    (void)sampleX, (void)records, (void)recordCount, (void)code, (void)degrees;
    (void)elementWise, (void)stack, (void)top, (void)host;
    return 0; /* sample it as usual */
}

SUMORA_EXPORT uint32_t MapKeyboard(uint32_t keyCode, SumoraEditControl* edit, const SumoraHostApi* host) {
    (void)host;
    if (SUMORA_KEY_LEVEL(keyCode) == 2 && SUMORA_KEY_CHAR(keyCode) == '1') typeAscii(edit, "twice(");
    return SUMORA_KEY_NOTHING;
}

SUMORA_EXPORT int LoadBMP(SumoraPixelBuffer* buffer) {
    /* A green bar over the "1" key stands for "twice" at level 2. */
    int x, y;
    for (y = 4; y < 10 && y < buffer->height; ++y)
        for (x = 4; x < 54 && x < buffer->width; ++x) buffer->pixels[y * buffer->stride + x] = 0x00AC00u;
    return 1;
}

SUMORA_EXPORT const uint16_t* GetLibraryString(unsigned id) {
    size_t i;
    for (i = 0; i < STRING_COUNT; ++i) {
        if (kStrings[i].id == id) {
            int n = 0;
            while (kStrings[i].text[n] && n < STRING_UNITS - 1) {
                wideStrings[i][n] = (uint16_t)(unsigned char)kStrings[i].text[n];
                ++n;
            }
            wideStrings[i][n] = 0;
            return wideStrings[i];
        }
    }
    return NULL;
}

/*
 * A Library for the tests only: it misuses the stack on purpose and calls
 * every word of the host table, so the tests can watch what the program does
 * with each. Names (class 0 unless said):
 *   popper       pops two values more than it has       -> top below 4
 *   flood        raises top by 80                       -> top 80 and above
 *   calc(s)      tokenize + evaluate the string s (host words 0-2)
 *   varof(s)     the value of the variable named s (words 3, 4); 101 when none
 *   newvar(s)    creates the variable s, gives its index (word 5)
 *   raise(n)     answers the error code n
 *   sdir         the script directory as a string (word 6)
 *   words        1 when words 7-9 are 0 and 10-12 return their argument
 *   complain(n)  shows error n through the host (word 13), gives 0
 *   drawn        doGraph adds one point record and draws the block itself
 *   probetok     claimed by nobody; asking for it calls tokenize from inside
 *                the name lookup and keeps the answer for
 *   tokanswer    the answer tokenize gave there
 *   badcall      hands the host's tokenize a bad address: the program crashes
 *   setcount     doGraph sets the record count to the first sample's x
 *
 * On request it crashes: with SUMORA_PROBE_CRASH set to the name of an entry
 * point (or "start-up", "clean-up" for its initialiser and finaliser) that
 * one crashes, by SUMORA_PROBE_SIGNAL: segv (the default), stack (endless
 * recursion), ill, abort, bus or fpe (the last two sent, not caused).
 * SUMORA_PROBE_NAME_SIZE ("WxH") gives it a blank name picture of that size.
 */
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "sumora_library.h"

enum {
    POPPER = 0x0100,
    FLOOD = 0x0200,
    CALC = 0x0315,
    VAROF = 0x0415,
    NEWVAR = 0x0515,
    RAISE = 0x0615,
    SDIR = 0x0700,
    WORDS = 0x0800,
    COMPLAIN = 0x0915,
    DRAWN = 0x0A00,
    TOKANSWER = 0x0B00,
    BADCALL = 0x0C00,
    SETCOUNT = 0x0D00
};

/* Read through a volatile, so the compiler cannot see the address is bad. */
static volatile uintptr_t badAddress = 16;

static int recurse(volatile int depth) {
    volatile char frame[256];
    if (depth < 0) return 0;
    frame[0] = (char)depth;
    return recurse(depth + 1) + frame[0];
}

static void crashIfAsked(const char* entryPoint) {
    const char* asked = getenv("SUMORA_PROBE_CRASH");
    const char* how = getenv("SUMORA_PROBE_SIGNAL");
    if (!asked || strcmp(asked, entryPoint) != 0) return;
    if (!how) how = "segv";
    if (strcmp(how, "stack") == 0) recurse(0);
    if (strcmp(how, "ill") == 0) __builtin_trap();
    if (strcmp(how, "abort") == 0) abort();
    if (strcmp(how, "bus") == 0) raise(SIGBUS);
    if (strcmp(how, "fpe") == 0) raise(SIGFPE);
    *(volatile int*)badAddress = 1;
}

__attribute__((constructor)) static void startUp(void) { crashIfAsked("start-up"); }
__attribute__((destructor)) static void cleanUp(void) { crashIfAsked("clean-up"); }

static const SumoraHostApi* lastHost;
static int tokenizeAnswer = -1;

static int sameName(const uint16_t* name, const char* ascii) {
    while (*ascii && *name == (uint16_t)(unsigned char)*ascii) {
        ++name;
        ++ascii;
    }
    return *ascii == 0 && *name == 0;
}

static const uint16_t* text(const Matrix* m) { return m->type == MATRIX_STRING ? (const uint16_t*)m->re : NULL; }

SUMORA_EXPORT uint16_t GetOperator(int ch) {
    (void)ch;
    crashIfAsked("GetOperator");
    return 0;
}

SUMORA_EXPORT uint16_t GetStrOperator(const uint16_t* name) {
    static const struct {
        const char* name;
        uint16_t code;
    } names[] = {{"popper", POPPER}, {"flood", FLOOD},   {"calc", CALC},         {"varof", VAROF},
                 {"newvar", NEWVAR}, {"raise", RAISE},   {"sdir", SDIR},         {"words", WORDS},
                 {"complain", COMPLAIN}, {"drawn", DRAWN}, {"tokanswer", TOKANSWER},
                 {"badcall", BADCALL}, {"setcount", SETCOUNT}};
    size_t i;
    crashIfAsked("GetStrOperator");
    if (sameName(name, "probetok") && lastHost) {
        static const uint16_t one[] = {'1', 0};
        SumoraToken* tokens = NULL;
        tokenizeAnswer = lastHost->tokenize(one, &tokens);
        lastHost->releaseTokens(tokens);
        return 0;
    }
    for (i = 0; i < sizeof names / sizeof names[0]; ++i)
        if (sameName(name, names[i].name)) return names[i].code;
    return 0;
}

SUMORA_EXPORT uint16_t doOperation(uint16_t code, int degrees, int elementWise, Matrix* stack, uint16_t* top,
                                   const SumoraHostApi* host) {
    Matrix* x = &stack[*top];
    (void)elementWise;
    lastHost = host;
    crashIfAsked("doOperation");
    switch (code) {
    case POPPER:
        *top = (uint16_t)(*top - 2);
        return 0;
    case FLOOD:
        *top = (uint16_t)(*top + 80);
        return 0;
    case CALC: {
        SumoraToken* tokens = NULL;
        uint16_t e;
        Matrix* result;
        if (!text(x)) return 8;
        e = host->tokenize(text(x), &tokens);
        if (e) return e;
        result = newMatrix(1, 1);
        e = host->evaluate(tokens, result, degrees);
        host->releaseTokens(tokens);
        if (!e) e = copyMatMatrix(x, result);
        delMatrix(result);
        return e;
    }
    case VAROF: {
        int index;
        Matrix* value;
        if (!text(x)) return 8;
        index = host->findVariable(text(x));
        if (index == 8192) return 101;
        value = host->resolveVariable(index);
        return value ? copyMatMatrix(x, value) : 101;
    }
    case NEWVAR:
        if (!text(x)) return 8;
        return copyValMatrix(x, host->addVariable(text(x)), 0);
    case RAISE:
        return x->type == MATRIX_NUMBER ? (uint16_t)x->re[0] : 14;
    case SDIR:
        ++*top;
        return copyStrMatrix(&stack[*top], (const MatrixChar*)host->scriptDirectory);
    case WORDS: {
        int fine = SUMORA_HOST_WORD(host, 7) == 0 && SUMORA_HOST_WORD(host, 8) == 0 &&
                   SUMORA_HOST_WORD(host, 9) == 0 && host->passThrough10(12345) == 12345 &&
                   host->passThrough11((uintptr_t)-7) == (uintptr_t)-7 && host->passThrough12(0) == 0;
        ++*top;
        return copyValMatrix(&stack[*top], fine, 0);
    }
    case COMPLAIN:
        host->showError((uint16_t)x->re[0], NULL);
        return copyValMatrix(x, 0, 0);
    case DRAWN:
        ++*top;
        return copyValMatrix(&stack[*top], 0, 0);
    case TOKANSWER:
        ++*top;
        return copyValMatrix(&stack[*top], tokenizeAnswer, 0);
    case BADCALL: {
        SumoraToken* tokens = NULL;
        return host->tokenize((const uint16_t*)badAddress, &tokens);
    }
    default:
        return 12;
    }
}

SUMORA_EXPORT uint16_t doGraph(const double* sampleX, SumoraPlotRecord* records, int* recordCount, uint16_t code,
                               int degrees, int elementWise, Matrix* stack, uint16_t* top,
                               const SumoraHostApi* host) {
    (void)degrees, (void)elementWise, (void)stack, (void)top, (void)host;
    crashIfAsked("doGraph");
    if (code == SETCOUNT) {
        *recordCount = (int)sampleX[0];
        return 1;
    }
    if (code != DRAWN) return 0;
    records[*recordCount].kind = 0;
    records[*recordCount].recXMin = sampleX[0];
    records[*recordCount].recXMax = sampleX[(int)sampleX[-1] - 1];
    ++*recordCount;
    return 1;
}

SUMORA_EXPORT uint32_t MapKeyboard(uint32_t keyCode, SumoraEditControl* edit, const SumoraHostApi* host) {
    (void)keyCode, (void)edit, (void)host;
    crashIfAsked("MapKeyboard");
    return 0;
}

SUMORA_EXPORT int LoadBMP(SumoraPixelBuffer* buffer) {
    (void)buffer;
    crashIfAsked("LoadBMP");
    return 0;
}

SUMORA_EXPORT const uint16_t* GetLibraryString(unsigned id) {
    static const uint16_t noSuchVariable[] = {'n', 'o', ' ', 's', 'u', 'c', 'h', 0};
    crashIfAsked("GetLibraryString");
    return id == 101 ? noSuchVariable : NULL;
}

SUMORA_EXPORT int GetNameBitmap(SumoraPixelBuffer* buffer) {
    const char* size = getenv("SUMORA_PROBE_NAME_SIZE");
    int width = 0, height = 0;
    crashIfAsked("GetNameBitmap");
    if (!size || sscanf(size, "%dx%d", &width, &height) != 2) return 0;
    if (!buffer->pixels) {
        buffer->width = width;
        buffer->height = height;
    }
    return 1;
}

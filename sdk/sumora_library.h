/*
 * sumora_library.h - everything a Sumora Library needs, in plain C.
 *
 * A Library is a shared object named like "Name.dll" (ELF, whatever the
 * extension says) placed in the program directory. The program loads it at
 * start, looks its entry points up by their exported names, calls them on
 * its one user-interface thread, and unloads it at exit. Build a Library
 * against this header alone and link the matrix library (libsumora_matrix.so)
 * for the Matrix operations below:
 *
 *     cc -std=c99 -shared -fPIC -I<sdk> my.c -o My.dll -lsumora_matrix
 *
 * Compiles as C99 and as C++; no C++ types. Wide text is zero-terminated
 * UTF-16 (uint16_t units). Numbers are IEEE-754 doubles.
 *
 * Codes a Library hands out (GetOperator, GetStrOperator) are 16 bits:
 *   bits 0-3  class: 0 operand (a constant such as pi), 1 additive operator,
 *             2 multiplicative, 3 higher two-operand operator (grouped from
 *             the left: 2^3^2 is (2^3)^2), 4 postfix operator (3!), 5 function
 *             written before its parenthesised arguments;
 *   bits 4-7  for class 5 the argument count the tokenizer checks: 1-14
 *             exactly that many, 0 unchecked, 15 any number (the count is
 *             then pushed as one more argument);
 *   bits 8-15 the code's own number, telling the Library's codes apart.
 * The program adds the Library's number (1-16) in bits 16-19 of its token and
 * hands the 16-bit code back to doOperation. So "sin" may be 0x0115 (number
 * 1, class 5, one argument) and "mod" 0x0225 (two arguments).
 *
 * Error codes a Library returns are 16 bits; 0 is success. A value below 100
 * shows the program's own message of that number (51 "Incompatible
 * matrices", 53 "Matrix singular or near sing." ...); 100-255 show string
 * number code of this Library's table (GetLibraryString). The program marks
 * the code with the Library's number in its high byte.
 *
 * Help texts: string 0x8000 + code is the help of a claimed name or operator
 * (0x8115 for the code 0x0115), shown in the program's key help.
 */
#ifndef SUMORA_LIBRARY_H
#define SUMORA_LIBRARY_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define SUMORA_EXPORT __declspec(dllexport)
#else
#define SUMORA_EXPORT __attribute__((visibility("default")))
#endif

/* ------------------------------------------------------------------------
 * The value record and the matrix library (libsumora_matrix.so): the one
 * value record of the language and the library that makes, copies and
 * combines it. The program is built against these same declarations. Plain C so that Libraries written in C can use it;
 * every operation has C linkage under its exported name.
 *
 * Record rules:
 *  - type 0 empty, 1 number (1x1), 2 matrix, 3 string.
 *  - Numeric values keep rows*cols complex elements, row-major: the real parts
 *    in re[], the imaginary parts in im[] (0 for a real element), and
 *    capacity >= rows*cols.
 *  - A string keeps zero-terminated 16-bit characters in re[], four to a cell,
 *    so n characters need n/4+1 cells; im[] is allocated alike and never read.
 *    Only type and the terminator matter for a string; rows and cols are 1.
 *  - An empty record may have capacity 0 and no arrays.
 *  - The canonical 0 is 1x1, type 1, capacity 1, re[0] = im[0] = 0.
 *  - Every record owns its arrays, allocated and released only by this
 *    library (malloc/free inside), so a record may cross the Library boundary.
 *
 * capacity is 32-bit here: the language builds matrices of up to
 * SUMORA_MAX_ELEMENTS elements, which a 16-bit count cannot describe.
 *
 * Result codes (0 success):
 *   51 incompatible shapes (or types that cannot meet, e.g. string * number)
 *   52 division by a zero scalar
 *   53 singular or nearly singular matrix
 *   55 operation not supported on the data type (strings, empty records)
 *   56 out of bounds: a result larger than SUMORA_MAX_ELEMENTS or than 16-bit
 *      rows/cols, or storage that could not be allocated
 * The library never aborts on allocation failure and never calls back.
 */
#ifndef SUMORA_VALUES_MATRIX_H
#define SUMORA_VALUES_MATRIX_H

#ifdef __cplusplus
typedef char16_t MatrixChar;
extern "C" {
#else
typedef uint_least16_t MatrixChar;
#endif

enum {
    MATRIX_EMPTY = 0,
    MATRIX_NUMBER = 1,
    MATRIX_MATRIX = 2,
    MATRIX_STRING = 3
};

enum {
    MATRIX_OK = 0,
    MATRIX_INCOMPATIBLE = 51,
    MATRIX_DIVISION_BY_ZERO = 52,
    MATRIX_SINGULAR = 53,
    MATRIX_LU_FAILED = 54,
    MATRIX_UNSUPPORTED_TYPE = 55,
    MATRIX_OUT_OF_BOUNDS = 56
};

/* The largest matrix the language builds (identity, zero, literals, mat). */
#define SUMORA_MAX_ELEMENTS 640000u

typedef struct Matrix {
    uint16_t rows;
    uint16_t cols;
    int16_t type;
    double* re;
    double* im;
    uint32_t capacity;
} Matrix;

typedef uint16_t MatrixResult;

/* A new 1x1 zero (rows, cols 1,1) or an empty record (0,0); other shapes give
 * a zero-filled matrix. Owned by the caller, released with delMatrix.
 * Returns NULL when storage cannot be had. */
Matrix* newMatrix(uint16_t rows, uint16_t cols);
/* Releases the record and its arrays; NULL is ignored. */
void delMatrix(Matrix* m);

/* m becomes numeric rows x cols (type 2, or 1 for 1x1) with room for every
 * element; existing cells are kept only as raw storage, callers write the
 * cells they use. 56 when rows*cols exceeds SUMORA_MAX_ELEMENTS or the
 * storage cannot be had (m unchanged). NULL m does nothing. */
MatrixResult resizeMatrix(Matrix* m, uint16_t rows, uint16_t cols);
/* m becomes the string text (copied), rows = cols = 1. NULL text gives the
 * empty string. 56 past SUMORA_MAX_ELEMENTS cells (4 characters each). */
MatrixResult copyStrMatrix(Matrix* m, const MatrixChar* text);
/* dst becomes a deep copy of src. Does nothing (0) when dst is NULL; a NULL
 * or empty src makes dst empty. */
MatrixResult copyMatMatrix(Matrix* dst, const Matrix* src);
/* m becomes the number re + im*i (type 1). Does nothing when m is NULL. */
MatrixResult copyValMatrix(Matrix* m, double re, double im);
/* Trims spare capacity; the value is unchanged. */
MatrixResult packMatrix(Matrix* m);

/* left <- left op right; right is never changed and may be left itself.
 * On any failure left is unchanged. Terms: "s" a numeric 1x1 (type 1, or a
 * type-2 1x1), "M" a numeric r x c, "str" a string, "empty" a null record, a
 * type-0 record, one without storage or with fewer cells than rows*cols.
 *
 *   operands (either order)     + -            *               /
 *   --------------------------  -------------  --------------  ------------------
 *   empty with anything         55             55              55
 *   str with str                + joins, - 55  55              55
 *   str with s or M             51             51              51
 *   s  op s                     element        element         element; 52 if right is 0
 *   M  op s                     each element   each element    each element; 52 if s is 0
 *   s  op M                     each element   each element    flag: s/each, 52 on a 0 element
 *                                                              no flag: s*inv(M): 51 M not
 *                                                              square, 53 M singular
 *   M(rxc) op M(rxc)            element-wise   flag: element   flag: element, 52 on a 0 element
 *                                              no flag: below  no flag: below
 *   M(rxk) * M(kxc), no flag    -              product (r x c) -
 *   M(rxn) / M(nxn), no flag    -              -               solves X*B = A (LU, no inverse);
 *                                                              53 B singular
 *   any other shapes            51             51              51
 *
 * A zero divisor is 52 whether it is the scalar or one element of an
 * element-wise division (V: 1/[1,0] agrees with 1/0); no inf/nan is made.
 * Result type: 1 only when both operands are type 1; otherwise 2, also for a
 * 1x1 result ([5]+1, [1,2]*[3;4] are type-2 1x1). A result over
 * SUMORA_MAX_ELEMENTS elements (e.g. a 1000x1 * 1x1000 product), over 16-bit
 * sides, or whose storage cannot be had is 56. The element-wise flag matters
 * only for * and /. "Singular": see invMatrix. */
MatrixResult addMatrix(Matrix* left, const Matrix* right, uint8_t elementWise);
MatrixResult subMatrix(Matrix* left, const Matrix* right, uint8_t elementWise);
MatrixResult multMatrix(Matrix* left, const Matrix* right, uint8_t elementWise);
MatrixResult divMatrix(Matrix* left, const Matrix* right, uint8_t elementWise);

/* m <- plain (not conjugate) transpose, inverse, reduced row echelon form;
 * the type is kept. Strings and empty records give 55 (m unchanged).
 * invMatrix: 51 when not square; 53 when singular: complex LU with partial
 *   pivoting finds a pivot |u_kk| <= n * DBL_EPSILON * (largest |a_kj| of
 *   row k, |z| taken as max(|re|,|im|)) — zero within rounding, independent
 *   of row scaling — or a zero row.
 * rrefMatrix: Gauss-Jordan with partial pivoting; entries at or below
 *   max(rows,cols) * DBL_EPSILON * ||m||_inf count as zero, so rank-deficient
 *   input gives exact zero rows; pivots are exactly 1. */
MatrixResult transMatrix(Matrix* m);
MatrixResult invMatrix(Matrix* m);
MatrixResult rrefMatrix(Matrix* m);
/* Determinant into *re, *im (either may be NULL; untouched on failure): the
 * LU of invMatrix; exactly 0 when singular by the same test (never 53),
 * 51 when not square, 55 for strings and empty records. m is not changed. */
MatrixResult detMatrix(const Matrix* m, double* re, double* im);

/* Moves src's value into dst without copying: dst's arrays are released,
 * dst takes src's fields and src becomes empty. With src NULL dst becomes the
 * canonical 0. dst and src must differ. */
void moveMatrix(Matrix* dst, Matrix* src);

#ifdef __cplusplus
}
#endif

#endif /* SUMORA_VALUES_MATRIX_H */

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------
 * Records shared with the program.
 * ---------------------------------------------------------------------- */

/* One compiled element (16 bytes). An array ends with a token of code 0. */
typedef struct SumoraToken {
    uint32_t code;     /* (library << 16) | 16-bit code; 0 ends the array */
    uint32_t reserved; /* always 0 */
    union {
        double number;  /* literals, variable indexes */
        uint16_t* text; /* string literals (owned by the array) */
    } operand;
} SumoraToken;

/* One plotted curve or point set of the graph (see doGraph). The program's
 * graph keeps 20 of them. Field order and widths are fixed; pointers have the
 * platform's width, with natural alignment (208 bytes with 4-byte pointers,
 * 232 with 8-byte ones). Arrays hung on a record are owned by it and released
 * by the program with free(): allocate them with malloc(). */
typedef struct SumoraPlotRecord {
    uint8_t kind;            /* 1 sampled curve (one y per column), 0 point data */
    uint8_t reserved0;
    uint16_t blockIndex;     /* the block the record came from */
    uint16_t pointCount;     /* points in use */
    uint16_t pointCapacity;  /* doubles xs and ys can hold */
    uint16_t colour;         /* 1 red 2 green 3 yellow 4 blue 5 purple 6 cyan 7 silver 8 black */
    uint16_t connect;        /* 1: join consecutive points with lines */
    uint16_t marker;         /* 0 none, 1 cross, 2 circle, 3 square, 4 dot,
                                10 label at every point, 11 label at the pixel (xs[0], ys[0]) */
    uint16_t xDependent;     /* 1: depends on the x range; pans and zooms resample */
    uint8_t reserved1[16];   /* zero */
    double* xs;              /* x of each point (point data only) */
    double* ys;              /* y of each point */
    void* extra;             /* a further array owned by the record; only ever freed */
    uint8_t* connectFlags;   /* null, or per point: 1 joins it to the point before */
    double recXMin;          /* extents of the record's data */
    double recXMax;
    double recYMin;
    double recYMax;
    uint16_t label[60];      /* text of markers 10 and 11: 59 units and a 0 */
    uint16_t* rescaleRequest; /* shared flag: write non-zero to ask for the view to fit the data */
    uintptr_t reserved2;
} SumoraPlotRecord;

/* The edit control a key mapper types into: the entry line, or in RPN entry
 * a hidden line (see MapKeyboard). Positions count UTF-16 units. */
typedef struct SumoraEditControl {
    void* context; /* pass it back to every function below */
    /* Copies at most capacity-1 units of the text and a 0 into buffer (capacity
     * >= 1); returns the length of the whole text. buffer may be NULL with
     * capacity 0 to ask for the length alone. */
    int (*getText)(void* context, uint16_t* buffer, int capacity);
    /* The selection [*start, *end); start == end is the caret. */
    void (*getSelection)(void* context, int* start, int* end);
    /* Selects [start, end), clamped to the text. */
    void (*setSelection)(void* context, int start, int end);
    /* Replaces the selection by text (zero-terminated); the caret goes after
     * it. The control may refuse text past its length limit (99 units). */
    void (*replaceSelection)(void* context, const uint16_t* text);
} SumoraEditControl;

/* A 32-bit pixel image: pixels[y * stride + x] is 0x00RRGGBB (the high byte
 * is ignored). stride counts pixels, not bytes. */
typedef struct SumoraPixelBuffer {
    int32_t width;
    int32_t height;
    int32_t stride;
    uint32_t* pixels;
} SumoraPixelBuffer;

/* ------------------------------------------------------------------------
 * The host table: 14 machine words the program hands to MapKeyboard,
 * doOperation and doGraph. Every function acts on the program's one
 * language state; call them only from inside those entry points (on the
 * thread that called you). Never change the table.
 * ---------------------------------------------------------------------- */
typedef struct SumoraHostApi {
    /* 0: compiles text into a token array in evaluation order. On 0, *out is
     * the new array (release it with releaseTokens) or NULL for an empty
     * line; otherwise an error code and *out is NULL. Refused (13) while the
     * program is itself compiling, i.e. from GetOperator / GetStrOperator. */
    uint16_t (*tokenize)(const uint16_t* text, SumoraToken** out);
    /* 1: evaluates a token array (NULL gives 0) above the values already on
     * the stack and copies the result into result (may be NULL); degrees
     * non-zero for degree trigonometry. Leaves the stack as it found it.
     * Returns 0 or an error code. */
    uint16_t (*evaluate)(const SumoraToken* tokens, Matrix* result, int degrees);
    /* 2: releases an array from tokenize; NULL is ignored. */
    void (*releaseTokens)(SumoraToken* tokens);
    /* 3: the value record of a variable index: below 0x1000 a global,
     * 0x1000 and up a local of the running workspace function. NULL when
     * there is no such variable. The record stays the program's. */
    Matrix* (*resolveVariable)(int index);
    /* 4: the index of a variable name, 8192 when there is none. */
    int (*findVariable)(const uint16_t* name);
    /* 5: creates a global variable (the name is copied and cut to 10 units)
     * and returns its index. A NULL or empty name gives 0. */
    int (*addVariable)(const uint16_t* name);
    /* 6: the script directory, a device path such as "\My Documents\" (data,
     * not a function). Valid until the call that received the table returns. */
    const uint16_t* scriptDirectory;
    /* 7-9: zero. */
    uintptr_t zero7;
    uintptr_t zero8;
    uintptr_t zero9;
    /* 10-12: each returns its argument unchanged. */
    uintptr_t (*passThrough10)(uintptr_t word);
    uintptr_t (*passThrough11)(uintptr_t word);
    uintptr_t (*passThrough12)(uintptr_t word);
    /* 13: shows the message of an error code, as evaluate returns them, in
     * the program's "Error" box: below 100 the program's own message, with a
     * Library number in the high byte that Library's message. owner is
     * reserved: pass NULL. */
    void (*showError)(uint16_t code, void* owner);
} SumoraHostApi;

/* The table as 14 words (word i of a SumoraHostApi* api). */
#define SUMORA_HOST_WORDS 14
#define SUMORA_HOST_WORD(api, i) (((const uintptr_t*)(const void*)(api))[i])

/* Compile-time check that the table is 14 words (C99 has no static assert). */
typedef char sumora_host_api_is_14_words[(sizeof(SumoraHostApi) == SUMORA_HOST_WORDS * sizeof(uintptr_t)) ? 1 : -1];
typedef char sumora_token_is_16_bytes[(sizeof(SumoraToken) == 16) ? 1 : -1];

/* Key codes handed to MapKeyboard: the shift level (2-4) in the high half,
 * the key's character in the low half: '0'-'9' for the digit keys and '.'
 * for the star key. */
#define SUMORA_KEY_LEVEL(keyCode) ((unsigned)((keyCode) >> 16))
#define SUMORA_KEY_CHAR(keyCode) ((unsigned)((keyCode) & 0xFFFFu))

/* What MapKeyboard asks the program to do next (low 4 bits of its result). */
enum {
    SUMORA_KEY_NOTHING = 0,
    SUMORA_KEY_REPAINT = 2, /* repaint the main window below the list */
    SUMORA_KEY_COMMIT = 3,  /* commit the line (as EXE) */
    SUMORA_KEY_GRAPH = 4,   /* commit and graph the block in red */
    SUMORA_KEY_IN_PLACE = 5 /* commit in place */
};

/* The legend LoadBMP draws. */
#define SUMORA_LEGEND_WIDTH 176
#define SUMORA_LEGEND_HEIGHT 111

/* ------------------------------------------------------------------------
 * Entry points a Library exports, by these exact names, with C linkage.
 *
 * Required (a file lacking one is not loaded): MapKeyboard, LoadBMP,
 * GetOperator, GetStrOperator, doOperation, doGraph.
 * Optional: GetLibraryString (no strings without it), GetNameBitmap,
 * GetClaimedName (no completion of its names without it), GetButtonRect
 * and doDraw (looked up, never called).
 * ---------------------------------------------------------------------- */

/* Claims an operator character the program has no meaning for ("^", "!",
 * "<"). ch is the UTF-16 unit. Returns the 16-bit code, or 0 when this
 * Library does not claim it (the next Library is asked). Called while a
 * line is compiled: do not call tokenize from here. */
SUMORA_EXPORT uint16_t GetOperator(int ch);

/* Claims a name (letters only, zero-terminated, compared with case) that is
 * no keyword and no function block of the workspace. Returns its code or 0.
 * A one-letter name hides every variable of that name, so claim only names
 * a user would not pick for a variable. Same rules as GetOperator. */
SUMORA_EXPORT uint16_t GetStrOperator(const uint16_t* name);

/* Evaluates one of this Library's codes.
 *   code         the 16-bit code from GetOperator / GetStrOperator
 *   degrees      non-zero: angles in degrees
 *   elementWise  non-zero inside a "V:" line: matrices act element by element
 *   stack        the program's evaluation stack, 90 records
 *   top          the index of the top value; stack[*top] is the last operand
 *                (a function's last argument), stack[*top - 1] the one before
 *   host         the host table
 * Pop the operands and push the result by changing *top: a one-argument
 * function replaces stack[*top]; a two-operand operator writes its result
 * into stack[*top - 1] and lowers *top by one; a constant raises *top by one
 * and writes stack[*top]. Treat records as the matrix library's rules say and
 * never write outside stack[4..80]. The program checks *top afterwards: below
 * 4 is 11 "Not enough parameters", 80 and above 13 "Stack over flow". Check
 * the types of your operands (strings, empty records). Returns 0 or an error
 * code; on an error the evaluation stops. */
SUMORA_EXPORT uint16_t doOperation(uint16_t code, int degrees, int elementWise, Matrix* stack, uint16_t* top,
                                   const SumoraHostApi* host);

/* Graph hook, called once per graphed block that holds one of this Library's
 * codes, before doOperation, when the graph is resampled.
 *   sampleX      176 doubles, the x of each pixel column; sampleX[-1] holds
 *                the count (176.0)
 *   records      the graph's 20 plot records
 *   recordCount  records in use; fill records[*recordCount] onwards and raise
 *                *recordCount (at most 20) for each record you add
 * The other arguments are those of doOperation. Return non-zero when this
 * Library has drawn the block itself (the program then does not sample it),
 * 0 to have it sampled as usual. doOperation's result is ignored in this
 * pass. */
SUMORA_EXPORT uint16_t doGraph(const double* sampleX, SumoraPlotRecord* records, int* recordCount, uint16_t code,
                               int degrees, int elementWise, Matrix* stack, uint16_t* top,
                               const SumoraHostApi* host);

/* Types the text of a key of shift levels 2-4 into edit at its caret.
 * Called for the current Library only. In RPN entry edit is a hidden line
 * holding "@" (the operand's place) with the caret after it:
 *   - type an operator or a function name alone ("^", "sin") and return
 *     0-2: the program combines it with the stack as for its own keys;
 *   - or write a whole expression around the "@" ("1/(@)") and return 3 or
 *     more: the program puts the operand where the "@" is.
 * In algebraic entry type the text a user would (a function name with its
 * "(", "sin("). Returns SUMORA_KEY_* in the low 4 bits; the higher bits are
 * not read. */
SUMORA_EXPORT uint32_t MapKeyboard(uint32_t keyCode, SumoraEditControl* edit, const SumoraHostApi* host);

/* Draws the key legend: what each key does at shift levels 2, 3 and 4. The
 * buffer is SUMORA_LEGEND_WIDTH x SUMORA_LEGEND_HEIGHT (176 x 111), filled
 * with white. The keypad is 3 columns by 4 rows: 1 2 3 / 4 5 6 / 7 8 9 /
 * star 0 pound. The program draws its own level legend over it, with pure
 * blue (0x0000FF) as its transparent colour. Returns non-zero when drawn. */
SUMORA_EXPORT int LoadBMP(SumoraPixelBuffer* buffer);

/* The Library's string table: error messages (100-255) and help texts
 * (SUMORA_HELP_STRING of the code). Returns a zero-terminated UTF-16 string
 * that stays valid while the Library is loaded, or NULL when there is no
 * string id. */
#define SUMORA_HELP_STRING(code) (0x8000u + (unsigned)(code))
SUMORA_EXPORT const uint16_t* GetLibraryString(unsigned id);

/* The Library's name picture ("NAME"), read once at load. Called first with
 * pixels NULL: set width and height (1-256 each) and return non-zero, or
 * return 0 when there is none. Then called with a buffer of that size, filled
 * with white, to draw it. */
SUMORA_EXPORT int GetNameBitmap(SumoraPixelBuffer* buffer);

/* The names this Library claims through GetStrOperator, one by one: index
 * 0, 1, 2 ... give a zero-terminated UTF-16 name each, NULL past the last.
 * The strings stay valid while the Library is loaded. Used to complete
 * names as they are typed (sumora-cli's interactive session). */
SUMORA_EXPORT const uint16_t* GetClaimedName(unsigned index);

/* Reserved; looked up and never called. Export them or not. */
SUMORA_EXPORT int GetButtonRect(uint32_t keyCode, int32_t* rect);
SUMORA_EXPORT int doDraw(void* reserved);

/* Function pointer types of the entry points, for the program's loader. */
typedef uint16_t (*SumoraGetOperatorFn)(int);
typedef uint16_t (*SumoraGetStrOperatorFn)(const uint16_t*);
typedef uint16_t (*SumoraDoOperationFn)(uint16_t, int, int, Matrix*, uint16_t*, const SumoraHostApi*);
typedef uint16_t (*SumoraDoGraphFn)(const double*, SumoraPlotRecord*, int*, uint16_t, int, int, Matrix*, uint16_t*,
                                    const SumoraHostApi*);
typedef uint32_t (*SumoraMapKeyboardFn)(uint32_t, SumoraEditControl*, const SumoraHostApi*);
typedef int (*SumoraLoadBmpFn)(SumoraPixelBuffer*);
typedef const uint16_t* (*SumoraGetLibraryStringFn)(unsigned);
typedef int (*SumoraGetNameBitmapFn)(SumoraPixelBuffer*);
typedef const uint16_t* (*SumoraGetClaimedNameFn)(unsigned);
typedef int (*SumoraGetButtonRectFn)(uint32_t, int32_t*);
typedef int (*SumoraDoDrawFn)(void*);

#ifdef __cplusplus
}
#endif

#endif /* SUMORA_LIBRARY_H */

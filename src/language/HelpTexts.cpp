/*
 * Maps a help string id to the program's own text by searching one constant table. The rows are
 * keyed by the bare code, without the 0x8000 that ids carry, so the single lookup function takes
 * that base off before it searches. Nothing here changes at run time and no call depends on an
 * earlier one. The rows stand in ascending order of code, each code once, and the codes have gaps:
 * 0x13F6 is followed by 0x13F8. A code without a row has no text, which callers must expect.
 */
#include "language/HelpTexts.h"

#include "language/StringTable.h"

namespace {

// By the code of the key or operator; the texts are kept as written,
// spelling included.
constexpr StringEntry Texts[] = {
    {0x101, u"+ adds two values or concatenates strings"},
    {0x102, u"* multiply values\r\nIf * is the first character on a line that line is ingnored"},
    {0x145, u"FOR(\"k\",a,b,c)  loop the variable k from a to c incrementing by b each iteration"},
    {0x1F5, u"Use [ ] to identify sub items in a matrix.  a[1,5] denotes the 1st row 5th column.  a[5] denotes the 5th element.  See : for extracting sub matrices."},
    {0x225, u"round(x,n) rounds x to n significant digits"},
    {0x300, u"the imaginary number, sqrt(-1)"},
    {0x315, u"inv(x) returns the inverse of a square matrix x"},
    {0x3F5, u"{ } used to create a matrix.  Separate columns with a \",\" and rows with a \" | \". \r\n{1,2 | 4,6} is a 2x2 matrix"},
    {0x400, u"Use to separate parameters items in a function or columns in a matrix"},
    {0x415, u"det(x) finds the determinate of a square matrix x"},
    {0x500, u"Use to separate rows in a matrix.  {1, 2 | 3, 4} is a 2x2 matrix"},
    {0x505, u"= assigns a variable to a value, ie,  b = {1,2,3} assigns b to the matrix"},
    {0x515, u"T(d) is the transpose of d. "},
    {0x615, u"eval(d) evaluates the string d as if it were entered as an expression"},
    {0x715, u"re(x) returns the real portion of x"},
    {0x815, u"im(x) returns the imaginary portion of x"},
    {0x915, u"I(n) returns an n x n identity matrix"},
    {0xA00, u"ANS recalls the answer from the previous expression block.  ANS(n) recalls the answer from n blocks back."},
    {0xA15, u"rref(x) returns the row reduced echelon form of x.  x must have more columns than rows."},
    {0xA25, u"zero(n,m) returns a n x m matrix of all zeros"},
    {0xB00, u"Use to assign/extract multiple item from a matrix.  a[:,1]  denotes every row in the first column.  a[:,4:7] denotes every row in columns 4 through 7"},
    {0xB15, u"RETURN(b)  stops the script and returns the value b"},
    {0xC15, u"WHILE(b) continues looping while b is non-zero.  Must have an END to complete the loop"},
    {0xD00, u"ELSE used in IF ELSE END contitional branches"},
    {0xD15, u"IF(b) continues if b is non-zero. If zero the programs jumps to the next END or ELSE"},
    {0xE00, u"END ends WHILE, FOR, IF and IF-ELSE structures"},
    {0xE15, u"LOCAL(\"abc\") set the characters in the string as local variables. Use \"data,x\" for multi char variables. x,y,z,a,b,c are always local"},
    {0x1015, u"save(\"file\") saves the workspace variables to the workspace named \"file\""},
    {0x10F5, u"load(\"file\") or  load(\"file\",\"b\") loads all variables from a workspace or only the variable b.  "},
    {0x1115, u"FUNC(\"a,b,c\") makes a,b,c local and passes function parameters into these variables.  If not specified, parameters are passed into x,y,z,a,b,c.  FUNC returns the number of parameters the user passes."},
    {0x1215, u"GLOBAL(\"a,b,c\") use in a script to ensure that the listed variables exist as global variables in the workspace.  If they don't exist they are created.  If used, GLOBAL, should be at the beginning of a script"},
    {0x13F5, u"CONTIFGRAPHING(b) returns b if the graph view  is not showing and thus the script is not graphing."},
    {0x13F6, u"preceed an expression with V: to force operations to be performed element by element on a matrix.  Used to process data stored in a matrix as a list"},
    {0x13F8, u"undoes the last operation.  Only one level of undo is supported."},
    {0x13F9, u"exchange the bottom two stack items when in RPN mode"},
    {0x13FA, u"disables RPN until  EXE is pressed or another block is activated"},
    {0x13FB, u"change sign of value or exponent if E has been used"},
    {0x13FC, u"use to enter hexadecimal values.  E143 hex is entered as 0xE143.  Hex values are assumed unsigned. Max hex value is 0xFFFFFFFF  (32 bits)"},
    {0x13FD, u"Evaluates the active expression in Algebraic mode.\r\nPushes a value on the stack in RPN mode."},
    {0x13FE, u"Returns graph to previous scaling.\r\nCan also Tap and Hold on graph."},
    {0x13FF, u"Auto scales the graph in the Y direction only.\r\nCan also Tap and Hold on graph."},
    {0x1400, u"Auto scales the graph.\r\nCan also Tap and Hold on the graph."},
    {0x1401, u"Zoom in on the graph.\r\nCan also Tap and Hold on the graph."},
    {0x1402, u"Zoom out on the graph.\r\nCan also Tap and Hold on the graph."},
    {0x1403, u"Show the grids dialog.\r\nCan also Tap and Hold on the graph."},
    {0x1404, u"Restores the default axis and scaling. Use Settings dialog to set the defaults\r\nCan also Tap and Hold on the graph."},
    {0x1405, u"Show the settings dialog.\r\nCan also Tap and Hold on the graph."},
};

}  // namespace

// Id 0x8225 becomes code 0x225 and finds the text for round(x,n), while 0x93F7 becomes 0x13F7,
// which has no row and so gives null. The id carries no Library number, so a caller has to decide
// beforehand whether the program or a Library is being asked. The table has static storage and is
// constant: the caller neither frees nor edits the text. Some texts contain \r\n, which reaches
// the caller unchanged.
const char16_t* ownHelpText(unsigned id) {
    // The range test must come before the subtraction because both operands are unsigned: id
    // 0x7FFF less 0x8000 would wrap to 0xFFFFFFFF instead of going negative, and the search would
    // run with a meaningless code. Id 0x8000 itself passes the test and becomes code 0, which no
    // row has.
    return id < HelpStringBase ? nullptr : findString(Texts, id - HelpStringBase);
}

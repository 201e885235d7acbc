// Variable lookup, creation and resolution. Indexes: 0-99 global, 4096+k a
// local value slot of the running workspace function, 8192 not found.
#pragma once
#include "language/Interpreter.h"
#include "values/Matrix.h"

// The index of `name`: with a local table active, "x" "y" "z" "a" "b" "c"
// give 4096..4101 and declared names 4102+k; then the globals in order; else
// var::NotFound. Null or empty names give var::NotFound.
int findVariable(Interpreter& in, const char16_t* name);

// findVariable in the global table alone, as if no local table were active
// (a workspace function's own x, y, z would otherwise hide the globals).
int findGlobalVariable(Interpreter& in, const char16_t* name);

// Creates `name` (cut to 10 characters in place) in `local` when given, else
// in the global table. A null or empty name gives 0 and adds nothing. The
// global table holds 100 names; once full, every creation reuses index 99.
// The value record is not touched. var::NotFound when the local table cannot
// grow (out of memory).
int addVariable(Interpreter& in, char16_t* name, LocalTable* local);

// The value record of an index: global slot, or local slot index-4096 of the
// running call (null when no call runs or the slot is out of range). Null for
// var::NotFound and other indexes outside both tables.
Matrix* resolveVariable(Interpreter& in, int index);

// Back to the six initial variables sX sY x y z t, each 0; the values of the
// other slots are released.
void resetVariables(Interpreter& in);

// resolveVariable, and an empty record (type 0 or no storage) becomes the
// number 0. Null as resolveVariable.
Matrix* readableVariable(Interpreter& in, int index);

// A variable's name: at most MaxVariableNameChars characters, held
// zero-terminated in a fixed slot. Every table of names (globals, a workspace
// function's locals, a saved workspace) keeps names to this length.
#pragma once
#include <array>

// A new name made by assignment or FOR may not be longer; a name made any
// other way is cut to this length.
constexpr int MaxVariableNameChars = 10;

constexpr int VariableNameSlot = MaxVariableNameChars + 2;  // the characters, terminator, spare
using VariableName = std::array<char16_t, VariableNameSlot>;

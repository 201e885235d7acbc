// Which workspace names can be called as functions, and the warning a save
// gives when the name cannot be.
//
// A workspace is callable when its name is shorter than 20 characters, its
// first character is an upper-case letter and the tokenizer reads it as one
// name (NameLookup decides this when it compiles a call). Saving under a
// name holding a digit or one of + , ; = [ ] warns, then saves anyway.
#pragma once
#include <string>
#include <string_view>

#include "platform/Ui.h"

extern const char16_t* const NotCallableWarning;   // the warning's text
extern const char16_t* const NotCallableCaption;   // "Warning"

// The file name of a device path: the part after the last "\" (the whole
// path when it has none), without its last four characters (the extension).
// This is the name a function of that file is called by.
std::u16string functionNameOfPath(std::u16string_view path);

// True when the name of the file `path` names (the part after the last "\")
// holds a digit or one of "+,;=[]". Only the file's name is looked at: the
// folders do not take part in a call, so a digit there warns of nothing.
bool nameBlocksCalls(std::u16string_view path);

// Shows the warning (OK button, exclamation icon) when nameBlocksCalls(path);
// returns whether it did.
bool warnIfNotCallable(Ui& ui, std::u16string_view path);

// Script runs of a block list and the workspace functions (modules) they may
// call. Owned by the Program.
#pragma once

class ScriptEngine {
public:
    ScriptEngine() = default;
};

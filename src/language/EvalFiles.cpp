// save("name") and load("name"[, "variable"]): the variables to and from a
// workspace file of the script directory. The host forms the path and does
// the file work; its codes (64, 59) are returned as they are.
#include "language/EvalFiles.h"

#include "language/EvalStack.h"
#include "language/LanguageHost.h"

namespace handlers {

using namespace eval;

ErrorCode save(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    const Matrix& name = topSlot(in);
    if (!isString(name)) return err::RequiresString;
    return in.host->saveVariables(textOf(name));  // the name stays as the value
}

ErrorCode load(Interpreter& in, const Token&, bool) {
    int n = 0;
    if (ErrorCode error = readCount(in, n)) return error;
    in.top = uint16_t(in.top - n);
    const Matrix& name = topSlot(in);
    if (!isString(name)) return err::RequiresString;
    const char16_t* only = nullptr;
    if (n != 1) {
        const Matrix& variable = in.stack[in.top + 1];
        if (!isString(variable)) return err::RequiresString;
        only = textOf(variable);
    }
    return in.host->loadVariables(textOf(name), only);
}

}  // namespace handlers

// The options word of the "Workspace Options" dialog, as loadWorkspace takes
// it (the loadopt bits of WorkspaceRecord.h). The dialog itself lives in the
// window layer; this is what its check boxes mean.
#pragma once
#include <cstdint>

#include "workspace/files/WorkspaceRecord.h"

namespace loadopt {
// What the dialog answers for Cancel: the caller then loads nothing.
constexpr int32_t Cancelled = -1;
// What callers pass that want everything with the old variables kept (the
// start-up workspace): bit 5 has no meaning and loads as 0 does.
constexpr int32_t Everything = 32;
}  // namespace loadopt

// The four boxes (all checked when the dialog opens): a box left unchecked
// sets its skip bit; "Delete Existing" checked sets 16. All checked gives 16.
constexpr int32_t loadOptionsWord(bool equations, bool variables, bool deleteExisting,
                                  bool functions) {
    int32_t word = 0;
    if (!equations) word |= int32_t(loadopt::SkipEquations);
    if (!functions) word |= int32_t(loadopt::SkipFunctions);
    if (!variables) word |= int32_t(loadopt::SkipVariables);
    if (deleteExisting) word |= int32_t(loadopt::DeleteVariables);
    return word;
}

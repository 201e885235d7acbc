// The table of loaded workspace functions: at most 20 functions, found by
// exact name, first match.
//
// Functions are shared: a running call holds its function too, so a function
// dropped from the table while it runs (unloadAll, unloadNamed) lives until
// that call ends, and the next call loads the file afresh.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "workspace/WorkspaceFunction.h"

class WorkspaceFunctionTable {
public:
    static constexpr int Slots = 20;

    int count() const { return int(functions_.size()); }
    bool full() const { return count() >= Slots; }
    // Index of the function named `name`, or -1.
    int find(std::u16string_view name) const;
    // The function at i, null outside the table.
    const std::shared_ptr<WorkspaceFunction>& at(int i) const;
    // The first function no call is running, or -1 when every one is in use.
    int firstIdle() const;

    // Appends (the table must not be full) or replaces the function at i.
    void append(std::shared_ptr<WorkspaceFunction> function);
    void replace(int i, std::shared_ptr<WorkspaceFunction> function);
    // Drops the function at i and closes the gap.
    void remove(int i);
    // Drops the function named `name` if one is loaded.
    void removeNamed(std::u16string_view name);
    void clear() { functions_.clear(); }

private:
    std::vector<std::shared_ptr<WorkspaceFunction>> functions_;
};

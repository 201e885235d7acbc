/*
 * Keeps the loaded functions in a vector of shared pointers, searched from the front. Indexes come
 * from find or firstIdle and shift down when an earlier entry is removed, so they must not be kept
 * across a removal.
 */
#include "workspace/WorkspaceFunctionTable.h"

int WorkspaceFunctionTable::find(std::u16string_view name) const {
    for (size_t i = 0; i < functions_.size(); ++i)
        if (functions_[i]->name == name) return int(i);
    return -1;
}

const std::shared_ptr<WorkspaceFunction>& WorkspaceFunctionTable::at(int i) const {
    // One shared null pointer lets at() return a reference even for an index outside the table.
    static const std::shared_ptr<WorkspaceFunction> none;
    return i >= 0 && i < count() ? functions_[size_t(i)] : none;
}

int WorkspaceFunctionTable::firstIdle() const {
    for (size_t i = 0; i < functions_.size(); ++i)
        if (functions_[i]->inUse == 0) return int(i);
    return -1;
}

void WorkspaceFunctionTable::append(std::shared_ptr<WorkspaceFunction> function) {
    if (!full()) functions_.push_back(std::move(function));
}

void WorkspaceFunctionTable::replace(int i, std::shared_ptr<WorkspaceFunction> function) {
    if (i >= 0 && i < count()) functions_[size_t(i)] = std::move(function);
}

void WorkspaceFunctionTable::remove(int i) {
    if (i >= 0 && i < count()) functions_.erase(functions_.begin() + i);
}

// When the name is not found, find gives -1, which the range check in remove ignores.
void WorkspaceFunctionTable::removeNamed(std::u16string_view name) { remove(find(name)); }

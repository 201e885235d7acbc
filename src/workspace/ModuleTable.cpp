/*
 * Keeps loaded functions in a vector searched from the front. An index holds only until a removal,
 * which shifts the later entries down.
 */
#include "workspace/ModuleTable.h"

int ModuleTable::find(std::u16string_view name) const {
    for (size_t i = 0; i < modules_.size(); ++i)
        if (modules_[i]->name == name) return int(i);
    return -1;
}

const std::shared_ptr<Module>& ModuleTable::at(int i) const {
    // The result is a reference, so the out-of-range case needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<Module> none;
    return i >= 0 && i < count() ? modules_[size_t(i)] : none;
}

int ModuleTable::firstIdle() const {
    for (size_t i = 0; i < modules_.size(); ++i)
        if (modules_[i]->inUse == 0) return int(i);
    return -1;
}

void ModuleTable::append(std::shared_ptr<Module> module) {
    if (!full()) modules_.push_back(std::move(module));
}

void ModuleTable::replace(int i, std::shared_ptr<Module> module) {
    if (i >= 0 && i < count()) modules_[size_t(i)] = std::move(module);
}

void ModuleTable::remove(int i) {
    if (i >= 0 && i < count()) modules_.erase(modules_.begin() + i);
}

// An unknown name gives -1, which remove ignores.
void ModuleTable::removeNamed(std::u16string_view name) { remove(find(name)); }

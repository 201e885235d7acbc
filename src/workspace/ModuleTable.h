// The table of loaded workspace functions: at most 20 modules, found by
// exact name, first match.
//
// Modules are shared: a running call holds its module too, so a module
// dropped from the table while it runs (unloadAll, unloadNamed) lives until
// that call ends, and the next call loads the file afresh.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "workspace/Module.h"

class ModuleTable {
public:
    static constexpr int Slots = 20;

    int count() const { return int(modules_.size()); }
    bool full() const { return count() >= Slots; }
    // Index of the module named `name`, or -1.
    int find(std::u16string_view name) const;
    // The module at i, null outside the table.
    const std::shared_ptr<Module>& at(int i) const;
    // The first module no call is running, or -1 when every one is in use.
    int firstIdle() const;

    // Appends (the table must not be full) or replaces the module at i.
    void append(std::shared_ptr<Module> module);
    void replace(int i, std::shared_ptr<Module> module);
    // Drops the module at i and closes the gap.
    void remove(int i);
    // Drops the module named `name` if one is loaded.
    void removeNamed(std::u16string_view name);
    void clear() { modules_.clear(); }

private:
    std::vector<std::shared_ptr<Module>> modules_;
};

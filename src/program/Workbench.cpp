/*
 * Hooks the entry line, list metrics and load options question into the Program for the
 * Workbench's lifetime.
 */
#include "program/Workbench.h"

Workbench::Workbench(Program& program, Shell& shell, const TextMetrics& metrics)
    : program_(program),
      shell_(shell),
      entryLine_(metrics),
      display_(program.blockList(), program.formats(), screen_, entryLine_, metrics, program),
      keys_(*this),
      graph_(program, shell),
      recovery_(program) {
    program_.setEditLine(&entryLine_);
    program_.setListMetrics(&display_);
    wireEntryLine();
    program_.setLoadOptionsQuestion([this] { return shell_.loadOptionsDialog(); });
}

Workbench::~Workbench() {
    // The Program outlives this object, so neither the pointers nor the lambda's this may stay
    // behind.
    program_.setEditLine(nullptr);
    program_.setListMetrics(nullptr);
    program_.setLoadOptionsQuestion(nullptr);
}

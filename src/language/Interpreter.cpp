/*
 * Starts the stack and scratch records off as the number 0, and finally releases their arrays with
 * those of variables and call results.
 */
#include "language/Interpreter.h"

#include "language/Variables.h"

Interpreter::Interpreter() : host(&nullLanguageHost()) {
    for (Matrix& slot : stack) copyValMatrix(&slot, 0.0, 0.0);
    copyValMatrix(&scratch, 0.0, 0.0);
    copyValMatrix(&ansScratch, 0.0, 0.0);
    resetVariables(*this);
}

Interpreter::~Interpreter() {
    // copyMatMatrix from null releases a record's arrays in place.
    for (Matrix& slot : stack) copyMatMatrix(&slot, nullptr);
    for (Matrix& value : variables.varValues) copyMatMatrix(&value, nullptr);
    copyMatMatrix(&scratch, nullptr);
    copyMatMatrix(&ansScratch, nullptr);
    // The constructor writes no number into these, so some may still be empty here.
    for (Matrix& result : callResults) copyMatMatrix(&result, nullptr);
}

/*
 * Reads a command's input whole, from standard input or a named file, and turns a failed read into
 * a message for the user.
 */
#include "CliInput.h"

#include <unistd.h>

#include "platform/WholeFile.h"

std::optional<std::string> readInput(const std::optional<std::string>& file, size_t maxBytes,
                                     std::string& error) {
    const bool standardInput = !file || *file == "-";
    WholeFile read = standardInput ? readWholeDescriptor(STDIN_FILENO, maxBytes) : readWholeFile(*file, maxBytes);
    // On success `error` is left untouched.
    if (read.ok()) return std::move(read.bytes);
    error = "cannot read " + (standardInput ? std::string("standard input") : "'" + *file + "'") + ": " +
            describe(read.failure, maxBytes);
    return std::nullopt;
}

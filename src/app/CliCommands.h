// The commands of sumora-cli, each on a fresh Program: no start-up or
// default workspace and no preferences are loaded or written; only the
// script directory is taken from the root's prefs.prf unless --script-dir
// names one. FILE and OUT are host paths given by the user and used as they
// are; everything the engine itself opens (save() and load() of scripts,
// workspace functions) goes through the device file system of the root.
#pragma once
#include "CliArguments.h"

// Runs the command; returns the exit status (see the usage text).
int runCommand(const Arguments& args);

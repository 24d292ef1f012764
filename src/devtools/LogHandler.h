// The error log that a player can send in: every error of the run with the lines that led up to it, in a dated file.
// A run without errors writes none.
#pragma once

#include <string>

namespace LogHandler {

/// Listens to the log from now on.
void init();

/// The whole text so far, as the developer window shows it.
const std::string& log();

std::string getDirPath();

/// Today's file.
std::string getPath();

} // namespace LogHandler

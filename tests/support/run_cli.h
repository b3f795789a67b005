#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vexlor::testing {

struct CliRun {
    int status = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs a program (a path) with the arguments as its own process, in `dir` (the current directory
// when empty); no shell is involved.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::filesystem::path& dir = {});

// Runs vexlor-cli with the arguments as its own process, in `dir` (the current directory when
// empty); no shell is involved.
CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& dir = {});

// An exported scene's second line holds the date and time of the run; this gives `actual` with
// the expected file's line there, after checking that it is such a line.
std::string WithExpectedDateLine(const std::string& actual, const std::string& expected);

}  // namespace vexlor::testing

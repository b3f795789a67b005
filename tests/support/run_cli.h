#pragma once

#include <string>
#include <vector>

namespace vexlor::testing {

// Runs vexlor-cli with the arguments, its standard output discarded and its standard error
// written to the file `errors`; returns its exit status (-1 when it did not exit normally).
int RunCli(const std::vector<std::string>& args, const std::string& errors);

}  // namespace vexlor::testing

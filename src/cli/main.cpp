// vexlor-cli: the headless companion of VEXLOR, for scripts and batch work.

#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace {

// The caller picks the stream: standard output when help was asked for, standard error when the
// arguments were wrong.
void PrintUsage(std::ostream& out) {
    out << "usage: vexlor-cli COMMAND [OPTIONS] ...\n"
           "\n"
           "Commands:\n";
    // Taken from the command list, so a subcommand added there shows up here too.
    for (const auto& c : vexlor::cli::Commands()) out << "  " << c.usage << "\n";
    out << "\nvexlor-cli COMMAND --help describes one command.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintUsage(std::cerr);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    for (const auto& c : vexlor::cli::Commands()) {
        // The subcommand gets the arguments after its own name, and its status becomes that of the
        // program.
        if (args[0] == c.name) return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    std::cerr << "vexlor-cli: unknown command \"" << args[0] << "\"\n";
    PrintUsage(std::cerr);
    return 2;
}

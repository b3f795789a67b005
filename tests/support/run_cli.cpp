/*
 * Runs a program as a child process and returns its exit status and both output streams, and evens
 * out the date line of two texts. The streams go to files, so the parent can wait first and read
 * afterwards without the child blocking on a full pipe.
 */
#include "support/run_cli.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_app.h"

namespace vexlor::testing {

CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    return RunProgram(VEXLOR_CLI_PATH, args, dir);
}

CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::filesystem::path& dir) {
    TempDir streams;
    const std::string outPath = streams.Path("stdout");
    const std::string errPath = streams.Path("stderr");
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers lead into the strings of `argv`, so it must be complete before they are
    // taken; execv needs the closing null.
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The directory is entered before execv, so a relative program path is looked up from
        // there.
        if (out < 0 || err < 0 || (!dir.empty() && chdir(dir.c_str()) != 0)) _exit(127);
        dup2(out, 1);
        dup2(err, 2);
        execv(cargs[0], cargs.data());
        // Reached only when execv fails; it keeps the child from running on into the test code.
        _exit(127);
    }
    CliRun run;
    int status = 0;
    // After a failed fork or an end by signal, `status` keeps its initial value.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

std::string WithExpectedDateLine(const std::string& actual, const std::string& expected) {
    // Gives the start and length of the second line: "ab\r\ncd\r\n" gives 4 and 2.
    auto line2 = [](const std::string& text) {
        const size_t start = text.find("\r\n") + 2;
        return std::pair{start, text.find("\r\n", start) - start};
    };
    if (actual.find("\r\n") == std::string::npos || expected.find("\r\n") == std::string::npos)
        return actual;
    const auto [a, aLength] = line2(actual);
    const auto [e, eLength] = line2(expected);
    // The prefix is still checked, so only what follows it on that line may differ.
    EXPECT_EQ(actual.compare(a, 13, "//Created on "), 0) << actual.substr(a, aLength);
    return actual.substr(0, a) + expected.substr(e, eLength) + actual.substr(a + aLength);
}

}  // namespace vexlor::testing

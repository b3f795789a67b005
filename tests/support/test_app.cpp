/*
 * Scripts the open-file dialog through the fake platform, manages temporary directories and
 * whole-file reads and writes, and compares texts for golden-file tests. MatchesGolden either
 * rewrites the expected file through WriteFile, or reads it with ReadFile and hands both texts to
 * SameText. SameText splits them with Lines and prints them through Visible, so a difference in
 * line endings alone can be read in the failure message.
 */
#include "support/test_app.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "files/open_file_dialog.h"

namespace vexlor::testing {

void TestApp::ChooseFile(const std::string& path) {
    // The lambda keeps its own copy of the path but only a pointer to this TestApp, which must
    // still exist when the dialog is answered. For "/tmp/a/scene.x" it sets Directory to "/tmp/a"
    // and SelectedFile to "scene.x" before the OK command runs.
    platform.OnDialog(OpenDialogName, [this, path] {
        std::filesystem::path p(path);
        app.files.Dialog.Directory = p.parent_path().string();
        app.files.Dialog.SelectedFile = p.filename().string();
        OpenDialogOKCMD(app);
    });
}

void TestApp::CancelFileDialog() {
    platform.OnDialog(OpenDialogName, [this] { OpenDialogCancelCMD(app); });
}

TempDir::TempDir() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() /
           ("vexlor-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor; the
    // directory then stays behind silently.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps "\r\n" as it is on disk. A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

namespace {
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        // The newline stays with its line, so a missing final newline counts as a difference:
        // "a\nb" gives "a\n" and "b".
        line.push_back(c);
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string Visible(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out.push_back(c);
    }
    return out;
}
}  // namespace

::testing::AssertionResult SameText(const std::string& expected, const std::string& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    auto e = Lines(expected);
    auto a = Lines(actual);
    size_t first = 0;
    while (first < e.size() && first < a.size() && e[first] == a[first]) ++first;
    std::ostringstream msg;
    msg << "texts differ first at line " << first + 1 << "\n";
    msg << "  expected: \"" << (first < e.size() ? Visible(e[first]) : "<end>") << "\"\n";
    msg << "  actual:   \"" << (first < a.size() ? Visible(a[first]) : "<end>") << "\"\n";
    msg << "--- expected (" << e.size() << " lines)\n";
    for (const auto& l : e) msg << "  " << Visible(l) << "\n";
    msg << "--- actual (" << a.size() << " lines)\n";
    for (const auto& l : a) msg << "  " << Visible(l) << "\n";
    return ::testing::AssertionFailure() << msg.str();
}

}  // namespace vexlor::testing

namespace vexlor::testing {

::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(VEXLOR_FIXTURES_DIR) + "/" + name;
    const char* generate = std::getenv("TEST_GENERATE");
    if (generate && std::string(generate) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteFile(path, actual);
        return ::testing::AssertionSuccess();
    }
    if (!std::filesystem::exists(path))
        return ::testing::AssertionFailure()
               << "missing expected file " << path << " (run with TEST_GENERATE=1 to write it)";
    return SameText(ReadFile(path), actual);
}

}  // namespace vexlor::testing

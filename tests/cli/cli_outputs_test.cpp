// vexlor-cli writing to outputs that are not plain files: a FIFO in place of a device such as
// /dev/null or /dev/full, a symbolic link; and what it says about data files it cannot read.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/fifo_reader.h"
#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

namespace fs = std::filesystem;
using testing::FifoReader;
using testing::ReadFile;
using testing::RunCli;
using testing::WriteFile;

// Gives every test its own folder with a scene of one box and a matching texture file. Passing
// dir.Dir() to RunCli lets the command line use bare names for files in that folder.
class CliOutputs : public ::testing::Test {
  protected:
    CliOutputs() {
        WriteFile(dir.Path("s.cad"), "\"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
        WriteFile(dir.Path("s.tex"), "\"\"\r\n");
    }
    bool IsFifo(const std::string& name) const {
        struct stat st {};
        // lstat does not follow links, so a link put in the FIFO's place would not pass for it. A
        // missing name gives false.
        return ::lstat(dir.Path(name).c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
    testing::TempDir dir;
};

TEST_F(CliOutputs, ExportAndDrawWriteIntoADeviceAndLeaveIt) {
    for (const char* out : {"device.pov", "device.svg"}) {
        // The reader is started before the program, because opening a FIFO for writing normally
        // waits until someone reads. Finish is called after the run and returns what arrived.
        FifoReader reader(dir.Path(out), false);
        ASSERT_TRUE(reader.Created());
        // The extension picks the command: draw for ".svg", export for ".pov".
        const bool draw = std::string(out).ends_with(".svg");
        const testing::CliRun run = RunCli({draw ? "draw" : "export", "s.cad", out}, dir.Dir());
        const std::string received = reader.Finish();
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(IsFifo(out)) << out << " was replaced";
        EXPECT_TRUE(received.starts_with(draw ? "<?xml" : "//PROGRAM:   DEVICE.POV")) << received;
    }
}

TEST_F(CliOutputs, ADeviceThatTakesNothingFailsTheExport) {
    FifoReader reader(dir.Path("full.pov"), true);
    ASSERT_TRUE(reader.Created());
    // A scene larger than a pipe holds, so the write meets the reader's leaving.
    std::string raw;
    // Each line is one triangle of nine numbers. What has to outgrow the pipe is the POV text made
    // from them, not this input.
    for (int i = 0; i < 3000; ++i) raw += "0 0 0 1 0 0 0 1 0\r\n";
    WriteFile(dir.Path("big.raw"), raw);
    WriteFile(dir.Path("s.cad"), "\"RAW big.raw 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    const testing::CliRun run = RunCli({"export", "s.cad", "full.pov"}, dir.Dir());
    // The received text is of no interest here; the call ends the reader before the checks.
    reader.Finish();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "Export to POV: Could not write full.pov: Nothing reads from it any more. Nothing "
              "was exported.\n");
    EXPECT_TRUE(IsFifo("full.pov"));
}

TEST_F(CliOutputs, AnOutputLinkStaysALink) {
    fs::create_directory(dir.Path("renders"));
    WriteFile(dir.Path("renders/today.pov"), "old");
    // The target is relative to the link's own folder, so it resolves inside the test directory.
    fs::create_symlink("renders/today.pov", dir.Path("latest.pov"));
    const testing::CliRun run = RunCli({"export", "s.cad", "latest.pov"}, dir.Dir());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(dir.Path("latest.pov")));
    // The text lands in the link's target and replaces "old", while the header carries the name
    // given on the command line.
    EXPECT_TRUE(ReadFile(dir.Path("renders/today.pov")).starts_with("//PROGRAM:   LATEST.POV"));
}

TEST_F(CliOutputs, UnreadableDataFilesAreNamedOnStandardError) {
    WriteFile(dir.Path("s.cad"),
              "\"RAW gone.raw 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n"
              "\"BEZ gone.bez 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n"
              "\"SPH 1 0.0 0.0 0.0 0 0 0 1 1 1\"\r\n");
    WriteFile(dir.Path("s.tex"), "");
    const testing::CliRun exported = RunCli({"export", "s.cad", "s.pov"}, dir.Dir());
    // Unreadable data files are a warning, not a failure: the status stays 0 and the output is
    // still written. The names appear in scene order, and the sphere is not listed because it has
    // no data file.
    EXPECT_EQ(exported.status, 0);
    EXPECT_EQ(exported.err,
              "Export to POV: These data files could not be read; their objects were exported "
              "empty: gone.raw, gone.bez\n");
    EXPECT_TRUE(fs::exists(dir.Path("s.pov")));

    // Drawing reports the same names but opens the message with its own command name.
    const testing::CliRun drawn = RunCli({"draw", "s.cad", "s.svg"}, dir.Dir());
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(drawn.err,
              "vexlor-cli draw: These data files could not be read; their objects were drawn "
              "empty: gone.raw, gone.bez\n");
    EXPECT_TRUE(fs::exists(dir.Path("s.svg")));
}

}  // namespace
}  // namespace vexlor

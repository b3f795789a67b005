#pragma once
// A FIFO stands in for a device in the tests: the writer must keep it and write into it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace vexlor::testing {

// A FIFO in place of a device, with a reader that takes everything written to it, or leaves
// at once. Finish unblocks a reader that still waits, should the writer have replaced the FIFO.
class FifoReader {
  public:
    FifoReader(const std::string& path, bool leaveAtOnce) : keep_(path + ".keep") {
        created_ = ::mkfifo(path.c_str(), 0600) == 0 && ::link(path.c_str(), keep_.c_str()) == 0;
        reader_ = std::thread([this, leaveAtOnce] {
            std::ifstream in(keep_, std::ios::binary);
            if (!leaveAtOnce) received_.assign(std::istreambuf_iterator<char>(in), {});
        });
    }
    ~FifoReader() {
        if (reader_.joinable()) Finish();
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool Created() const { return created_; }
    std::string Finish() {
        const int fd = ::open(keep_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        reader_.join();
        ::unlink(keep_.c_str());
        return received_;
    }

  private:
    std::string keep_;
    bool created_ = false;
    std::string received_;
    std::thread reader_;
};

}  // namespace vexlor::testing

#pragma once
// A child program that runs on text from a scene (the ray tracer) is kept to the folders it
// needs: it may read the system's libraries and programs, its own program file and the folders
// it is given, and write only the folders it is given for writing. The kernel enforces it
// (Landlock), so no directive of the scene can reach another file. Where the kernel cannot, the
// child runs as before.

#include <string>
#include <vector>

namespace vexlor {

// The folders and files a child may reach besides the system's libraries.
struct FileAccess {
    std::vector<std::string> read;
    std::vector<std::string> readWrite;
    // A file the child may write outside those folders: this prefix and its own process id.
    // It is made for the child before it starts and removed by RemoveScratchFile after it ends.
    std::string scratchPrefix;
    // No folders at all: the child is not confined.
    bool Empty() const { return read.empty() && readWrite.empty(); }
};

// The rules, built in the parent before the child starts; Enter applies them in the child.
class ChildConfinement {
  public:
    // `program` is the child's program as it will be started (a name looked up in PATH, or a
    // path); it may be read and run.
    ChildConfinement(const FileAccess& access, const std::string& program);
    ~ChildConfinement();
    ChildConfinement(const ChildConfinement&) = delete;
    ChildConfinement& operator=(const ChildConfinement&) = delete;

    // True when the rules are ready, so that the child will be confined.
    bool Ready() const { return ruleset_ >= 0; }
    // In the child, after fork and before exec: only system calls, nothing allocated. False
    // when the kernel refused (the child should then not run the program).
    bool Enter() const noexcept;

  private:
    int ruleset_ = -1;
    char scratchPrefix_[256] = {};
};

// Removes the scratch file of the child `pid`, once the child has ended.
void RemoveScratchFile(const FileAccess& access, long pid);

// The kernel can confine a child's file access here.
bool FileConfinementAvailable();

// The program's path as exec would find it through PATH; the name itself when it has a slash,
// empty when there is none.
std::string FindProgram(const std::string& name);

}  // namespace vexlor

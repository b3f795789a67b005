#pragma once
// What the subcommands share in reading their arguments: options and file names in any order,
// "--" before file names that start with a dash, whole numbers in a range, the named views.

#include <string>
#include <vector>

#include "state/view_state.h"

namespace vexlor::cli {

// The arguments in order. After "--" every argument is a file name, so a scene may be called
// "-x.cad".
class Arguments {
  public:
    explicit Arguments(const std::vector<std::string>& args) : args_(args) {}

    // Moves to the next argument that is not "--" itself; false past the last one.
    bool Next();
    const std::string& Current() const { return args_[index_]; }
    // The current argument is an option: it starts with a dash and comes before "--".
    bool IsOption() const;
    // The argument after the current one, taken as its value; false when there is none.
    bool TakeValue(std::string& value);

  private:
    const std::vector<std::string>& args_;
    size_t index_ = 0;
    bool started_ = false;
    bool filesOnly_ = false;
};

// Prints "vexlor-cli COMMAND: WHY" and the usage line to standard error; returns 2.
int BadArguments(const std::string& command, const std::string& usage, const std::string& why);

// A whole number from low to high, the whole text; false for anything else.
bool ReadInt(const std::string& text, int low, int high, int& value);

// "iso", "yx", "yz" or "zx".
bool IsViewName(const std::string& name);
// Turns the view to the named one.
void SetNamedView(ViewState& view, const std::string& name);

}  // namespace vexlor::cli

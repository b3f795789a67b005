/*
 * Walks a subcommand's arguments one at a time and checks the values they carry; a caller loops on
 * Next, asks IsOption, and calls TakeValue for an option that needs a value.
 */
#include "cli/arguments.h"

#include <charconv>
#include <iostream>

#include "core/vec3.h"
#include "view/projection.h"

namespace vexlor::cli {

bool Arguments::Next() {
    for (;;) {
        // The first call must stay on index 0, so only later calls advance. Only the first "--" is
        // skipped; a second one is returned as a file name.
        if (started_) ++index_;
        started_ = true;
        if (index_ >= args_.size()) return false;
        if (filesOnly_ || args_[index_] != "--") return true;
        filesOnly_ = true;
    }
}

bool Arguments::IsOption() const {
    const std::string& a = Current();
    // A lone "-" counts as a file name, not an option.
    return !filesOnly_ && a.size() > 1 && a[0] == '-';
}

bool Arguments::TakeValue(std::string& value) {
    if (index_ + 1 >= args_.size()) return false;
    // The value is taken as it stands, even when it starts with a dash, and the next call of Next
    // moves past it.
    value = args_[++index_];
    return true;
}

int BadArguments(const std::string& command, const std::string& usage, const std::string& why) {
    std::cerr << "vexlor-cli " << command << ": " << why << "\n"
              << "usage: vexlor-cli " << usage << "\n";
    return 2;
}

bool ReadInt(const std::string& text, int low, int high, int& value) {
    int v = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || v < low || v > high)
        return false;
    value = v;
    return true;
}

bool IsViewName(const std::string& name) {
    return name == "iso" || name == "yx" || name == "yz" || name == "zx";
}

void SetNamedView(ViewState& view, const std::string& name) {
    const auto right = static_cast<float>(Rad(90));
    if (name == "yx") SetViewAngles(view, 0, 0, 0);
    if (name == "yz") SetViewAngles(view, 0, right, 0);
    if (name == "zx") SetViewAngles(view, right, 0, 0);
    if (name == "iso") SetViewAngles(view, 0.4f, 0.4f, 0);
}

}  // namespace vexlor::cli

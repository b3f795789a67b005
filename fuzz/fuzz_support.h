#pragma once
// What the fuzz targets share: a platform and a surface that answer nothing and draw nowhere,
// a private working directory, and the input cut into texts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/object_list.h"
#include "core/platform.h"
#include "core/surface.h"

namespace vexlor::fuzz {

// Every prompt is cancelled, every question answered No, every dialog left unanswered.
class NullPlatform : public Platform {
  public:
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    MessageResult MessageBox(const std::string&, const std::string&, MessageButtons buttons,
                             MessageIcon) override {
        if (buttons == MessageButtons::SaveDontSaveCancel) return MessageResult::Cancel;
        return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
    }
    void Beep() override {}
    void ShowDialog(const std::string&, bool) override {}
    void HideDialog(const std::string&) override {}
    std::string ShortDate() override { return "20/12/2026"; }
    std::string ShortTime() override { return "10:30:00"; }
};

// Makes a fresh directory under the system's temporary directory the working directory, and
// removes it when the process ends. Inputs that name files then reach only that directory,
// as long as they hold no "/" (see NamesOnlyTheSandbox).
std::string EnterSandbox();
// Empties the sandbox again, for targets whose inputs create files.
void ClearSandbox();
// Writes or removes a file of the sandbox, for the inputs of a target.
void WriteSandboxFile(const std::string& name, const std::string& content);
void RemoveSandboxFile(const std::string& name);
// The data files and catalogues that the scene of every kind of the tests names: mesh.tri,
// poly.tri, patch.bez, path.dat, colors.pv, textures.pv and colors.def.
void WriteEveryKindDataFiles();
// False for inputs that could name a file outside the sandbox.
bool NamesOnlyTheSandbox(const std::string& text);

std::string Text(const uint8_t* data, size_t size);
// The parts of text between `separator` characters.
std::vector<std::string> Split(const std::string& text, char separator);

// One object per line, as many as the list holds: the record, then "|" and its texture entry.
ObjectList ObjectsOfLines(const std::string& text);

// Aborts with the message when a property of the program does not hold: libFuzzer then keeps
// the input that broke it.
void Require(bool holds, const char* what);

}  // namespace vexlor::fuzz

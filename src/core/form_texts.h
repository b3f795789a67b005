#pragma once
// The captions and texts of the main window's controls, by control name. Commands read and
// write them ("GridOn", the ZoomFactor text, ObjectText); the Qt window mirrors them.

#include <cstdint>
#include <map>
#include <string>

namespace vexlor {

inline constexpr const char* ProgramCaption = "VEXLOR 2.0b";

struct FormTexts {
    // The main window's caption.
    std::string Caption = ProgramCaption;
    // Control name -> caption or text.
    std::map<std::string, std::string> Texts;
    // The object scroll bar (1 to MaxObjects).
    int16_t VScroll1 = 1;
    // A line for the status bar about what the last command did; the next command clears it.
    std::string StatusNote;

    std::string& operator[](const std::string& control) { return Texts[control]; }
    std::string Get(const std::string& control) const {
        auto it = Texts.find(control);
        return it == Texts.end() ? std::string() : it->second;
    }
};

}  // namespace vexlor

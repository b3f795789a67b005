#pragma once
// The program's only way to the desktop: prompts, message boxes, the beep, dialogs, printing,
// the clock texts and the main window. The Qt program, the tests and the command-line companion
// each provide one.

#include <cstdint>
#include <string>

namespace vexlor {

class RayTraceProcess;

// YesNoDefaultNo marks a question whose Yes loses data: No must be its default button.
// SaveDontSaveCancel is the question before unsaved work would be lost: Save is its default,
// Escape cancels.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo, SaveDontSaveCancel };
enum class MessageIcon { None, Exclamation };
enum class MessageResult { Ok, Yes, No, Save, DontSave, Cancel };

// The captions of the answers as the user and scripts name them ("Don't Save").
const char* MessageResultCaption(MessageResult result);

class Platform {
  public:
    virtual ~Platform() = default;

    // Single-line input prompt; the empty text when cancelled.
    virtual std::string InputBox(const std::string& message, const std::string& title,
                                 const std::string& defaultText) = 0;
    virtual MessageResult MessageBox(const std::string& text, const std::string& title,
                                     MessageButtons buttons, MessageIcon icon) = 0;
    virtual void Beep() = 0;

    // Shows the dialog of that form name. A modal showing returns once the dialog is hidden
    // again; the dialog's buttons run their commands, which hide it.
    virtual void ShowDialog(const std::string& name, bool modal) = 0;
    virtual void HideDialog(const std::string& name) = 0;

    // The locale's short date and time forms of now.
    virtual std::string ShortDate() = 0;
    virtual std::string ShortTime() = 0;

    // The main window: shown maximised at start-up, printed by Print, closed by Exit.
    virtual void MaximiseWindow() {}
    // Prints the main window's client area; returns a note for the user, empty when it went to
    // the printer as asked.
    virtual std::string PrintMainWindow() { return {}; }
    virtual void Quit() {}
    // Where the ray tracer runs; none on a platform that cannot run it.
    virtual RayTraceProcess* RayTracing() { return nullptr; }
    // A second one for File > Render Image, which runs beside the preview.
    virtual RayTraceProcess* FinalRayTracing() { return nullptr; }

    // Long work (reading a large data file, drawing a large scene) calls this at points where
    // nothing of the scene is half-changed. A platform with a window lets it answer there:
    // paints, timers and the window system's requests, but no input and no other command.
    virtual void KeepAnswering() {}
};

// The platform whose KeepAnswering long work reaches where it has no platform at hand: the
// window's, while it is there, or the one of the command that runs. Returns the one before.
Platform* SetAnsweringPlatform(Platform* platform);
// Forgets the platform if it is still the one set.
void ForgetAnsweringPlatform(Platform* platform);
// KeepAnswering of that platform; nothing when there is none.
void KeepAnswering();

// The three prompts without title or default text.
std::string PromptText(Platform& platform, const std::string& message);
// NumberValue of the answer: 0 when cancelled or not a number; a value beyond a single's range
// is asked for again.
double PromptNumber(Platform& platform, const std::string& message);
// The answer's value as the nearest 16-bit integer, halves to even.
int16_t PromptInteger(Platform& platform, const std::string& message);

// The local time formatted with an strftime pattern, for platforms without a locale service.
std::string LocalTimeText(const char* pattern);

// Exclamation message with an OK button, the program's way of refusing a command.
void Warn(Platform& platform, const std::string& text, const std::string& title);

}  // namespace vexlor

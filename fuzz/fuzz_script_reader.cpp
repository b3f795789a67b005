// The script reader and runner: any text as a scripted session, run against a fresh program
// state. Scripts may save and export, so they run in an emptied working directory and may not
// name other directories.

#include <sstream>

#include "fuzz_support.h"
#include "script/script_platform.h"
#include "script/script_runner.h"
#include "shell/startup.h"
#include "state/app.h"

using namespace vexlor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script = fuzz::Text(data, size);
    if (!fuzz::NamesOnlyTheSandbox(script)) return 0;
    fuzz::ClearSandbox();
    std::ostringstream log;
    ScriptPlatform platform(log);
    NullSurface surface;
    App app(platform, surface);
    platform.Attach(app);
    NewScene(app);
    app.startup.FirstActivation = 1;
    const ScriptResult result = RunScript(script, app, platform, log);
    fuzz::Require(result.status >= 0 && result.status <= 2, "an exit status out of range");
    fuzz::Require((result.status == 0) == result.error.empty(), "a status without its reason");
    return 0;
}

// The geometry file set: a ".cad", ".tex" and ".wrl" file of any content, read as Open reads
// them. Whatever is loaded stays within the list, and a scene without double quotes comes
// back the same after it is written and read again.

#include "core/records.h"
#include "files/geometry_files.h"
#include "fuzz_support.h"
#include "state/app.h"

using namespace vexlor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterSandbox();
    return 0;
}

namespace {

bool HasQuote(const ObjectList& list) {
    for (int i = 1; i <= list.ObjectCount; ++i)
        if (HasDoubleQuote(list.Record(i)) || HasDoubleQuote(list.TextureEntry(i))) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The three files, separated by NUL bytes; a missing part is a missing file.
    const std::vector<std::string> parts = fuzz::Split(fuzz::Text(data, size), '\0');
    const char* names[] = {"s.cad", "s.tex", "s.wrl"};
    for (size_t i = 0; i < 3; ++i) {
        if (i < parts.size())
            fuzz::WriteSandboxFile(names[i], parts[i]);
        else
            fuzz::RemoveSandboxFile(names[i]);
    }

    fuzz::NullPlatform platform;
    NullSurface surface;
    App app(platform, surface);
    fuzz::Require(LoadGeometrySet(app, "s.cad"), "the geometry file could not be loaded");
    const ObjectList& list = app.objects;
    fuzz::Require(list.ObjectCount >= 0 && list.ObjectCount <= MaxObjects, "count out of range");
    fuzz::Require(list.CurrentObject == list.ObjectCount, "the last record is not current");
    for (int i = list.ObjectCount + 1; i <= MaxObjects; ++i)
        fuzz::Require(list.Record(i).empty() && list.TextureEntry(i).empty(),
                      "an entry above the count");

    if (HasQuote(list)) return 0;
    fuzz::WriteSandboxFile("t.cad", GeometryFileText(list));
    fuzz::WriteSandboxFile("t.tex", TextureFileText(list));
    auto again = ReadGeometrySet("t.cad", app.view);
    fuzz::Require(again.has_value(), "the written set could not be read");
    fuzz::Require(again->objects.ObjectCount == list.ObjectCount, "a record was lost");
    for (int i = 1; i <= list.ObjectCount; ++i) {
        fuzz::Require(again->objects.Record(i) == list.Record(i), "a record changed");
        fuzz::Require(again->objects.TextureEntry(i) == list.TextureEntry(i), "an entry changed");
    }
    return 0;
}

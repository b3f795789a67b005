/*
 * Reads and writes the three-file geometry set and brings it into the running scene. Opening goes
 * in two stages: ReadGeometrySet fills a separate LoadedSet, and LoadGeometrySet copies that over
 * the scene only once the geometry file has been read. Merging skips this stage and appends
 * straight to the live list. Both also tell the shared data file cache which folders to search,
 * and both rely on the dialog having changed CurrentFile, which they put back when the scene still
 * belongs to its earlier file.
 */
#include "files/geometry_files.h"

#include <filesystem>

#include "core/number_text.h"
#include "core/text_file.h"
#include "files/data_file_cache.h"
#include "files/interrupted_save.h"
#include "files/open_file_dialog.h"
#include "state/app.h"

namespace vexlor {

namespace {

std::string TooManyMessage(const std::string& f) {
    return "The file " + f + " holds more than " + std::to_string(MaxObjects) +
           " objects. Only the first " + std::to_string(MaxObjects) + " were loaded.";
}

}  // namespace

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    // Leading periods are skipped before the search for the extension: in "a/.hid.cad" the name
    // starts at 2, the first other character is at 3 and the period found is at 6, giving
    // "a/.hid". A name made only of periods, or an empty one, finds nothing here and the whole
    // path comes back.
    const size_t first = path.find_first_not_of('.', name);
    const size_t dot = first == std::string::npos ? first : path.find('.', first);
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string FileNamePart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GeometryFileText(const ObjectList& objects) {
    LineWriter out;
    // Records count from 1. TextureFileText walks the same range, so line n of both files belongs
    // to the same object.
    for (int i = 1; i <= objects.ObjectCount; ++i) out.WriteQuoted(objects.Record(i));
    return out.Content();
}

std::string TextureFileText(const ObjectList& objects) {
    LineWriter out;
    for (int i = 1; i <= objects.ObjectCount; ++i) out.WriteQuoted(objects.TextureEntry(i));
    return out.Content();
}

std::string WindowFileText(const ViewState& view) {
    LineWriter out;
    // The lower corner goes first, then the upper one; ReadGeometrySet takes the four numbers back
    // in exactly this order.
    out.WriteLine(ZoneLayout({PrintNumber(view.WXmin), PrintNumber(view.WYmin)}));
    out.WriteLine(ZoneLayout({PrintNumber(view.WXmax), PrintNumber(view.WYmax)}));
    return out.Content();
}

std::optional<LoadedSet> ReadGeometrySet(const std::string& f, const ViewState& currentWindow) {
    auto geometry = ItemReader::Open(f);
    if (!geometry) return std::nullopt;
    LoadedSet set;
    ObjectList& list = set.objects;
    // The records past the list's room are counted, so that Save can say what it would lose.
    for (; !geometry->AtEnd(); ++set.heldCount) {
        // The record is read even when the list is full, because reading is what moves the loop
        // towards the end of the file. With three records too many, ObjectCount stops at
        // MaxObjects while heldCount reaches MaxObjects + 3.
        std::string record = geometry->ReadText();
        if (list.ObjectCount == MaxObjects) continue;
        ++list.ObjectCount;
        list.Records[static_cast<size_t>(list.ObjectCount)] = std::move(record);
    }
    set.truncated = set.heldCount > MaxObjects;
    list.CurrentObject = list.ObjectCount;

    // Texture lines beyond the records are ignored, so nothing lands above ObjectCount.
    if (auto textures = ItemReader::Open(BaseName(f) + ".tex")) {
        set.textureFileFound = true;
        for (int i = 1; i <= list.ObjectCount && !textures->AtEnd(); ++i)
            list.TextureEntries[static_cast<size_t>(i)] = textures->ReadText();
    }

    // Starting from the caller's view keeps its window when there is no window file.
    set.window = currentWindow;
    if (auto window = ItemReader::Open(BaseName(f) + ".wrl")) {
        set.windowFileFound = true;
        set.window.WXmin = static_cast<float>(window->ReadNumber());
        set.window.WYmin = static_cast<float>(window->ReadNumber());
        set.window.WXmax = static_cast<float>(window->ReadNumber());
        set.window.WYmax = static_cast<float>(window->ReadNumber());
    }
    return set;
}

std::string SceneFolder(const std::string& f) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(f, ec);
    // If no absolute path can be formed, the folder is taken from the path as given. Normalizing
    // works on the text alone, so "/a/b/../c/scene.cad" gives "/a/c".
    return (ec ? std::filesystem::path(f) : absolute).parent_path().lexically_normal().string();
}

bool LoadGeometrySet(App& app, const std::string& f) {
    // This has to come before any reading, since it may exchange the files on disk for those of
    // the previous save.
    OfferPreviousSet(app, f);
    app.files.TexFileName = BaseName(f) + ".tex";
    auto set = ReadGeometrySet(f, app.view);
    if (!set) {
        Warn(app.platform, OpenErrorMessage, "Open File Error");
        return false;
    }
    app.objects = set->objects;
    // Opening replaces the search folders, because the old scene is gone; merging adds one,
    // because the records already present still need theirs.
    SharedDataFiles().SetSearchFolders({SceneFolder(f)});
    // Save compares its target with this name to decide whether to ask before overwriting. A
    // complete load clears it, so a warning from an earlier file does not linger.
    app.files.TruncatedFile = set->truncated ? f : "";
    app.files.TruncatedCount = set->heldCount;
    if (set->truncated) Warn(app.platform, TooManyMessage(f), "Open File");
    if (!set->textureFileFound)
        Warn(app.platform,
             "Texture file: " + app.files.TexFileName +
                 "is not available. Program will load objects only.",
             "Texture File Not Found");
    if (set->windowFileFound) {
        app.view.WXmin = set->window.WXmin;
        app.view.WYmin = set->window.WYmin;
        app.view.WXmax = set->window.WXmax;
        app.view.WYmax = set->window.WYmax;
    }
    app.form.Caption = f;
    // An empty file leaves no current object; the scroll bar then rests at its minimum.
    app.form.VScroll1 = app.objects.CurrentObject >= 1 ? app.objects.CurrentObject : 1;
    ShowCurrentObject(app);
    return true;
}

bool OpenGeometrySet(App& app) {
    const std::string f = OpenFileDialog(app, "Load Geometry File", "*.cad");
    if (f.empty()) return false;
    // A set that cannot be opened leaves the scene, and the file it belongs to, as they were.
    if (LoadGeometrySet(app, f)) return true;
    // The dialog's OK button had already made the failed path current and moved the old one to
    // PreviousFile.
    app.files.CurrentFile = app.files.PreviousFile;
    return false;
}

bool MergeGeometrySet(App& app) {
    const std::string remembered = app.files.CurrentFile;
    const std::string f = OpenFileDialog(app, "Merge A Geometry File");
    if (f.empty()) return false;
    // The merged file must not become the scene's own file, or the next Save would write over it.
    app.files.CurrentFile = remembered;
    app.files.TexFileName = BaseName(f) + ".tex";
    auto geometry = ItemReader::Open(f);
    auto textures = ItemReader::Open(app.files.TexFileName);
    // Unlike Open, a merge needs the texture file as well, and gives up before touching the list
    // when either is missing.
    if (!geometry || !textures) {
        Warn(app.platform, OpenErrorMessage, "Open File");
        return false;
    }
    SharedDataFiles().AddSearchFolder(SceneFolder(f));
    ObjectList& list = app.objects;
    bool truncated = false;
    while (!geometry->AtEnd()) {
        // The test sits inside the loop, so a file whose last record exactly fills the list is not
        // reported as truncated.
        if (list.Full()) {
            truncated = true;
            break;
        }
        ++list.ObjectCount;
        const auto i = static_cast<size_t>(list.ObjectCount);
        list.Records[i] = geometry->ReadText();
        // A texture file shorter than the geometry file leaves the rest without a texture.
        list.TextureEntries[i] = textures->AtEnd() ? std::string() : textures->ReadText();
    }
    list.CurrentObject = 0;
    list.ClearAboveCount();
    if (truncated)
        Warn(app.platform,
             "The object list is full: only the first records of " + f + " were merged.", "Merge");
    return true;
}

}  // namespace vexlor

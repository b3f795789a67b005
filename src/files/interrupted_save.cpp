/*
 * Detects a save that stopped partway and restores the earlier set or clears up after it.
 * KeptFilesOf compares each file with its kept name on disk, OfferPreviousSet judges from the mix
 * of new and old files what happened, and PutKeptFilesBack carries out the renames and removals.
 * Nothing is remembered between runs: the state is worked out from the directory entries alone.
 */
#include "files/interrupted_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/file_write.h"
#include "files/geometry_files.h"
#include "state/app.h"

namespace vexlor {

namespace {

namespace fs = std::filesystem;

// The kept name beside the file a name leads to, as the writer makes it.
std::string KeptNameOf(const std::string& file) {
    std::error_code ec;
    // Links are resolved first, so the kept name is looked for beside the real file: "/s/box.tex"
    // gives "/s/.box.tex.vexlor-old". If resolving fails, the plain absolute path is used.
    fs::path real = fs::weakly_canonical(fs::absolute(file, ec), ec);
    if (ec) real = fs::absolute(file, ec);
    return (real.parent_path() / ("." + real.filename().string() + ".vexlor-old")).string();
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    // Three names read "a, b and c", two read "a and b".
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

}  // namespace

std::vector<KeptFile> KeptFilesOf(const std::string& f) {
    std::vector<KeptFile> files;
    for (const std::string& file : {f, BaseName(f) + ".tex", BaseName(f) + ".wrl"}) {
        KeptFile k{file, KeptNameOf(file), false};
        struct stat kept {
        }, now{};
        // A symbolic link under the kept name is not followed, and anything but a regular file
        // counts as no kept file.
        if (::lstat(k.kept.c_str(), &kept) != 0 || !S_ISREG(kept.st_mode)) {
            k.kept.clear();
        } else {
            // Equal device and inode numbers mean both names lead to one file, so it was not
            // replaced yet. A file that is gone counts as replaced, so its kept copy can be moved
            // back.
            k.replaced = ::stat(file.c_str(), &now) != 0 || now.st_dev != kept.st_dev ||
                         now.st_ino != kept.st_ino;
        }
        files.push_back(std::move(k));
    }
    return files;
}

bool PutKeptFilesBack(const std::vector<KeptFile>& files, std::string& problem) {
    for (const KeptFile& k : files) {
        if (k.kept.empty()) continue;
        const std::string target = fs::weakly_canonical(fs::absolute(k.file)).string();
        // A replaced file is overwritten by its old copy; otherwise the kept name is merely a
        // spare and is removed. The first failure ends the loop, with the files before it already
        // handled.
        const int result =
            k.replaced ? ::rename(k.kept.c_str(), target.c_str()) : ::unlink(k.kept.c_str());
        if (result != 0) {
            problem = "Could not put " + k.file + " back: " + WriteFailureReason(errno) + ".";
            return false;
        }
    }
    return true;
}

void OfferPreviousSet(App& app, const std::string& f) {
    const std::vector<KeptFile> files = KeptFilesOf(f);
    std::vector<std::string> fresh, old;
    bool anyKept = false;
    for (const KeptFile& k : files) {
        anyKept = anyKept || !k.kept.empty();
        (k.replaced ? fresh : old).push_back(k.file);
    }
    if (!anyKept) return;
    std::string problem;
    // Every file new, or none: the set is whole, only the old names are left to drop.
    if (fresh.empty() || old.empty()) {
        std::vector<KeptFile> drop = files;
        // Clearing the flag turns each rename into a removal, so the current files stay and only
        // the kept names go. A failure here is not reported.
        for (KeptFile& k : drop) k.replaced = false;
        PutKeptFilesBack(drop, problem);
        return;
    }
    const std::string question =
        "The last save of " + f + " did not finish: " + JoinNames(fresh) +
        (fresh.size() == 1 ? " is" : " are") + " new, " + JoinNames(old) +
        (old.size() == 1 ? " is" : " are") +
        " from the save before. Put the files of the save before back?\n"
        "(No opens the files as they are; their old copies stay until the set is saved again.)";
    if (app.platform.MessageBox(question, "Open", MessageButtons::YesNo,
                                MessageIcon::Exclamation) != MessageResult::Yes)
        return;
    if (!PutKeptFilesBack(files, problem)) Warn(app.platform, problem, "Open");
}

}  // namespace vexlor

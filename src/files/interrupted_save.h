#pragma once
// A save replaces the files of a set one after the other, keeping each old file under a second
// hidden name (".NAME.vexlor-old") until all are in place. A save killed in between leaves new
// files beside old ones, and those names. Open notices them and offers the set of the save
// before back.

#include <string>
#include <vector>

namespace vexlor {

struct App;

// One file of the set and its kept old name.
struct KeptFile {
    std::string file;
    std::string kept;       // empty when there is none
    bool replaced = false;  // the file is new: its kept name is another file
};

// The set of geometry file f (its .cad, .tex and .wrl) with the old names a save left.
std::vector<KeptFile> KeptFilesOf(const std::string& f);

// Puts the kept old files back in place. False, with the reason, when one could not be.
bool PutKeptFilesBack(const std::vector<KeptFile>& files, std::string& problem);

// Before Open reads f: when a save of its set stopped halfway, asks whether to put the previous
// set back, and does so on Yes; No opens the files as they are and leaves the old names for
// the next save. A save that had put every file in place only lost its clean-up: the old names
// go without a word.
void OfferPreviousSet(App& app, const std::string& f);

}  // namespace vexlor

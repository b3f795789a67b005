// The item reader: texts and numbers in any order over any content. Every read must move on,
// so a file is always read to its end.

#include "core/text_file.h"
#include "fuzz_support.h"

using namespace vexlor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte says which reads come in turn: bit set, a text; bit clear, a number.
    const uint8_t order = data[0];
    const std::string content = fuzz::Text(data + 1, size - 1);
    ItemReader reader(content);
    size_t reads = 0;
    while (!reader.AtEnd()) {
        fuzz::Require(reads <= content.size(), "a read that did not move on");
        if ((order >> (reads % 8)) & 1) {
            const std::string text = reader.ReadText();
            fuzz::Require(text.size() <= content.size(), "a text longer than the content");
        } else {
            reader.ReadNumber();
        }
        ++reads;
    }
    return 0;
}

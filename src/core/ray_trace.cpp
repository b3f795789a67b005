/*
 * Finds the latest progress figure by searching the text backwards; a "%)" without "(" and digits
 * before it is passed over, so "(40%) x%)" gives 40.
 */
#include "core/ray_trace.h"

#include <cctype>
#include <charconv>

namespace vexlor {

int LastPercentage(const std::string& text) {
    size_t end = text.rfind("%)");
    while (end != std::string::npos) {
        size_t start = end;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
        int value = 0;
        if (start < end && start > 0 && text[start - 1] == '(' &&
            std::from_chars(text.data() + start, text.data() + end, value).ec == std::errc())
            return value;
        // At 0, end - 1 would wrap round and find this same match for ever.
        if (end == 0) break;
        end = text.rfind("%)", end - 1);
    }
    return -1;
}

}  // namespace vexlor

#include "core/ray_trace.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>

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
        if (end == 0) break;
        end = text.rfind("%)", end - 1);
    }
    return -1;
}

bool PngComplete(const std::string& path) {
    static const unsigned char end[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char last[12];
    const bool whole = std::fseek(file, -12, SEEK_END) == 0 &&
                       std::fread(last, 1, sizeof last, file) == sizeof last &&
                       std::memcmp(last, end, sizeof end) == 0;
    std::fclose(file);
    return whole;
}

}  // namespace vexlor

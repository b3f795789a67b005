// NumberValue over any text, and every number text of the value it gives. A finite value's
// NumberText reads back as the same value to its precision.

#include <cmath>

#include "core/number_text.h"
#include "fuzz_support.h"

using namespace vexlor;

namespace {

bool Close(double a, double b, double relative) {
    // The allowed gap grows with the larger magnitude: at 1e-6, 1000 and 1000.0005 are close, as
    // .0005 is below .001. The equality test comes first because two equal infinities differ by
    // NaN, which fails the comparison.
    return a == b || std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    const double v = NumberValue(text);
    // A value such as 1e300 is finite as a double but not as a single, so the two read-back checks
    // below each test their own value.
    const auto f = static_cast<float>(v);
    const std::string texts[] = {NumberText(v),
                                 NumberText(f),
                                 PrintNumber(v),
                                 PrintNumber(f),
                                 CoordText(v),
                                 ExpText(f),
                                 TorusCoeff(v),
                                 ZoneLayout(Vec3{f, -f, f}),
                                 BlankSeparated({f, f, 0})};
    for (const std::string& t : texts) fuzz::Require(!t.empty(), "an empty number text");
    // The result is dropped: the call only has to get through whatever NumberValue returned.
    RoundToInt16(v);
    if (std::isfinite(v))
        fuzz::Require(Close(NumberValue(NumberText(v)), v, 1e-14),
                      "a double's text reads back as another value");
    if (std::isfinite(f))
        fuzz::Require(Close(static_cast<float>(NumberValue(NumberText(f))), f, 1e-6),
                      "a single's text reads back as another value");
    return 0;
}

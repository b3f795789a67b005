// The record operations over any text: split and join give the record back, and the field
// readers stay within the fields.

#include "core/records.h"
#include "fuzz_support.h"

using namespace vexlor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string record = fuzz::Text(data, size);
    const Fields fields = SplitRecord(record);
    const int n = FieldCount(fields);
    fuzz::Require(n >= 1 && n == static_cast<int>(fields.size()) - 1, "a miscounted split");
    fuzz::Require(JoinFields(fields) == record, "split and join changed the record");
    Field(fields, 0);
    Field(fields, n + 1);
    FirstTransformField(Field(fields, 1));
    IsGroupMarker(Field(fields, 1));
    ReadTransform(fields);
    ReadTransformRad(fields);
    return 0;
}

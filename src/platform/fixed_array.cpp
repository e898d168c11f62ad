// Failure path of the fixed-bounds arrays: an index outside the declared range is a defect of
// the engine, never of the input, so it stops at once with what is needed to find it.
#include "platform/fixed_array.h"

#include <cstdio>
#include <cstdlib>

namespace veska_detail {
void Report_Bad_Index(long index, long low, long high) {
    std::fprintf(stderr, "Veska internal fault: index %ld outside %ld..%ld\n", index, low, high);
    std::abort();
}
}  // namespace veska_detail

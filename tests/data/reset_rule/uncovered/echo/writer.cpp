// State kept at file scope and in a function instead of in records.
#include "echo/echo_tables.h"

namespace {

const char* Last_Heading = "";
int Lines_Written = 0;
const int Page_Width = 80;

}  // namespace

static double Last_Depth;

int Write_Line(double depth) {
    static int calls = 0;
    static const int limit = 100;
    ++calls;
    Last_Depth = depth;
    return calls < limit ? ++Lines_Written + Page_Width + Echo_Table.Count : 0;
}

struct Counter {
    static int Instances;
    static constexpr int Start = 0;
};

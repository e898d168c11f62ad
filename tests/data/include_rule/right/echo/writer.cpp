// An echo writer on the formatter below it.
#include <string>
#include "base/format.h"
#include "echo/writer.h"

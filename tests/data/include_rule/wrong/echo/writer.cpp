// An echo writer that reaches across into a sibling folder.
#include "soil/criterion.h"

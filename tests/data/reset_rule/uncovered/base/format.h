// A variable at namespace scope of a header that is no record.
#pragma once

static int Field_Width = 10;
extern int Field_Count;

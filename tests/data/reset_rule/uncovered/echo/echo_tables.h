// A folder with a record and no reset at all.
#pragma once

struct Echo_Table_Type {
    int Count;
};
inline Echo_Table_Type Echo_Table;

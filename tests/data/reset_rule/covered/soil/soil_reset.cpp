#include "soil/soil_work.h"

template <class T>
void Reset_Record(T& record) {
    static const T fresh{};
    record = fresh;
}

void Reset_Soil_Records() {
    Reset_Record(Soil_Work);
    Reset_Record(Soil_Work_Before);
}

// Stand-ins for the p-y criteria not built yet: each leaves the soil moduli of its layer as they
// stand (the starting modulus of the load case, or the last one a pass gave). Each is replaced
// by its own file when its criterion is built.
#include "soil/py_criteria.h"

void Compute_PY_Soft_Clay(int /*k*/) {}
void Compute_PY_Soft_Clay_With_J(int /*k*/) {}
void Compute_PY_Stiff_Clay_Free_Water(int /*k*/) {}
void Compute_PY_Stiff_Clay_No_Water(int /*k*/) {}
void Compute_PY_Stiff_Clay_No_Water_k(int /*k*/) {}
void Compute_PY_Reese_Sand(int /*k*/) {}
void Compute_PY_API_Sand(int /*k*/) {}
void Compute_PY_Cemented_Silt(int /*k*/) {}
void Compute_PY_Liquefied_Sand(int /*k*/) {}
void Compute_PY_Hybrid_Liquefied_Sand(int /*k*/) {}
void Compute_PY_Weak_Rock(int /*k*/) {}
void Compute_PY_Vuggy_Limestone(int /*k*/) {}
void Compute_PY_Massive_Rock(int /*k*/) {}
void Compute_PY_Piedmont_Residual(int /*k*/) {}
void Compute_PY_Loess(int /*k*/) {}
void Compute_PY_User_Input(int /*k*/) {}

// The joining of the soil layers into one continuous profile.
// Writes XLayerTop, XSoilPoint, XGamma_Point and the depth of the top curve of "User p-y"
// layers; reads XLayerBottom, the layer codes and the counts.
#include "records/soil_layer_table.h"

#include "records/user_py_curves.h"

void Join_Layer_Tops() {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const int n = T.i_Number_of_Layers < Max_Layers ? T.i_Number_of_Layers : Max_Layers;
    for (int l = 1; l <= n; ++l) {
        const double bottom = T.XLayerBottom(l);
        T.XLayerTop(l + 1) = bottom;
        if (l == n) break;
        // The top point of the layer below: its values hold from the joined top down, so a
        // property is never read from a depth that no layer covers (a gap) or covers twice.
        const int top_point = 2 * l + 1;
        if (top_point > T.i_Number_of_Soil_Points) break;
        T.XSoilPoint(top_point) = bottom;
        T.XGamma_Point(top_point) = bottom;
        if (T.i_SoilLayer_py_Type(l + 1) == PY_User_Curves) User_PY_Curves.UserPY_P(top_point, 0) = bottom;
    }
}

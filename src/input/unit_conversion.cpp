// The one-time conversion of US customary problem data to the internal inches and pounds, after
// the echo has printed them as entered. SI data are used as read.
// Writes (US runs) the depths and lengths of Pile_Geometry, Analysis_Scalars (XGround),
// Soil_Layer_Table, User_PY_Curves, Soil_Movement, Pile_Property_Points, PY_Output_Depths,
// PY_Modifier_Table and Pile_Section, the clay strengths and unit weights of Soil_Layer_Table,
// the property-point count and the guard ib_Units_Converted.
#include "input/unit_conversion.h"

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/py_input_tables.h"
#include "records/soil_layer_table.h"
#include "records/user_py_curves.h"
#include "base/run_status.h"

namespace {

constexpr double Inches_per_Foot = 12.0;
constexpr double Square_Inches_per_Square_Foot = 144.0;
constexpr double Cubic_Inches_per_Cubic_Foot = 1728.0;

template <class T, int Lo, int Hi>
void Scale_All(Fixed_Array<T, Lo, Hi>& list, double factor) {
    for (auto& item : list.Items) item *= factor;
}

// Every depth and length, whether its entry is used or not.
void Convert_Lengths() {
    Pile_Geometry.Pile_Length *= Inches_per_Foot;
    Analysis_Scalars.XGround *= Inches_per_Foot;
    Scale_All(Soil_Layer_Table.XGamma_Point, Inches_per_Foot);
    Scale_All(Soil_Layer_Table.XSoilPoint, Inches_per_Foot);
    Scale_All(Soil_Layer_Table.XLayerTop, Inches_per_Foot);
    Scale_All(Soil_Layer_Table.XLayerBottom, Inches_per_Foot);
    for (auto& depth : Soil_Movement.Soil_Move_Depth.Items) depth *= Inches_per_Foot;
    Scale_All(Pile_Property_Points.XProp, Inches_per_Foot);
    for (int k = 1; k <= PY_Output_Depths.i_Number_of_PY_Output_Depths; ++k)
        PY_Output_Depths.PY_Output_Record(k).Depth *= Inches_per_Foot;
    Scale_All(PY_Modifier_Table.XPYMod, Inches_per_Foot);
    for (int c = 1; c <= Max_User_PY_Curves; ++c) User_PY_Curves.UserPY_P(c, 0) *= Inches_per_Foot;
    for (int s = 1; s <= Max_Sections; ++s) {
        Pile_Section(s).Section_Length *= Inches_per_Foot;
        Pile_Section(s).Section_Top_Depth *= Inches_per_Foot;
        Pile_Section(s).Section_Bottom_Depth *= Inches_per_Foot;
    }
}

// Clay strengths and residual strengths from psf to psi. Weak rock and vuggy limestone hold their
// compressive strength in the same list, entered in psi already: theirs are restored.
void Convert_Strengths() {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    for (auto& value : T.Cohesion_Point.Items) value /= Square_Inches_per_Square_Foot;
    for (auto& value : T.Sr_Point.Items) value /= Square_Inches_per_Square_Foot;
    for (int l = 1; l <= T.i_Number_of_Layers; ++l) {
        const int code = T.i_SoilLayer_py_Type(l);
        if (code == PY_Weak_Rock || code == PY_Vuggy_Limestone) {
            T.Cohesion_Point(2 * l - 1) *= Square_Inches_per_Square_Foot;
            T.Cohesion_Point(2 * l) *= Square_Inches_per_Square_Foot;
        }
    }
}

}  // namespace

void Convert_Units_US() {
    if (Is_True(Run_Status.ib_Units_Converted)) return;
    if (Run_Options.IUNITS != 1) {
        Run_Status.ib_Units_Converted = L_True;
        return;
    }
    Convert_Lengths();
    Convert_Strengths();
    for (auto& value : Soil_Layer_Table.Gamma_Point.Items) value /= Cubic_Inches_per_Cubic_Foot;
    Analysis_Scalars.i_Number_of_Property_Points = 2 * Pile_Geometry.i_Number_of_Sections;
    Run_Status.ib_Units_Converted = L_True;
}

void Convert_Units_SI() {
    if (!Is_True(Run_Status.ib_Units_Converted)) Run_Status.ib_Units_Converted = L_True;
}

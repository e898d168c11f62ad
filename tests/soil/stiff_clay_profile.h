// The pile and clay of the stiff-clay tests: a 24 in pile, 120 in long, nodes every 12 in, in one
// layer of stiff clay of constant strength and unit weight (US units, internal psi and pci).
#pragma once

#include "records/node_arrays.h"
#include "records/py_input_tables.h"
#include "records/section_codes.h"
#include "records/soil_layer_table.h"
#include "base/run_status.h"
#include "soil/layer_dispatch.h"
#include "soil/py_output_points.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace stiff_clay_test {

using namespace soil_test;

constexpr double Width = 24.0;                  // in
constexpr double Unit_Weight = 60.0 / 1728.0;   // 60 pcf in pci

inline double Psf(double c) { return c / 144.0; }

inline void Start(int units = 1) {
    Reset_All_Records();
    Use_Memory_Units(units);
    Set_PY_Type_Names();
    Set_Mesh(11, 12.0);  // nodes at 0, 12, .. 120 in: node 5 at 4 ft, node 6 at 5 ft
    Set_Pile_Width(Width, 120.0);
}

// One layer 0 .. 120 in of the criterion `code`: strength c_psf, eps50 and the k at top and
// bottom (pci); unit weight 60 pcf.
inline void One_Layer(int code, double c_psf, double eps50, double k_top = 0.0, double k_bottom = 0.0) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    Set_Layers({{code, 0, 120}});
    Set_Points(T.Cohesion_Point, {{Psf(c_psf), Psf(c_psf)}});
    Set_Points(T.Gamma_Point, {{Unit_Weight, Unit_Weight}});
    Set_Points(T.Eps50_Point, {{eps50, eps50}});
    T.Kpy_LayerTop(1) = k_top;
    T.Kpy_LayerBottom(1) = k_bottom;
    Assign_Nodes_To_Layers(11);
}

// The soil resistance the stored modulus of `node` gives at deflection y: the p the solver uses.
inline double p_Used(int node, double y) {
    Node_Arrays.Y_Node(node) = y;
    Compute_PY_Curves_By_Layer(1);
    return Node_Arrays.Es_Node(node) * y;
}

// The p- and y-multipliers of every depth.
inline void Set_Multipliers(double p, double y) {
    Run_Status.ib_UsePYModifiers = L_True;
    PY_Modifier_Table.i_Number_of_PYMod_Points = 2;
    PY_Modifier_Table.XPYMod(1) = 0.0;
    PY_Modifier_Table.XPYMod(2) = 200.0;
    PY_Modifier_Table.PMult(1) = PY_Modifier_Table.PMult(2) = p;
    PY_Modifier_Table.YMult(1) = PY_Modifier_Table.YMult(2) = y;
}

// Report mode with one output point at depth z (in), one curve direction or two.
inline void Print_At(double z, int directions = 1) {
    Run_Options.i_PrintPYCurves = 1;
    Node_Arrays.X_Node(1) = z;
    PY_Output_Points.XPYOutput(1) = z;
    PY_Output_Depths.PY_Output_Record(1).Depth = z;
    Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 1;
    Section_Codes.i_Number_of_PY_Directions = directions;
}

}  // namespace stiff_clay_test

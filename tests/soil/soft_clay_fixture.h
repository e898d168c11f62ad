// The soft clay of the hand values (Matlock 1970): a pile of width 12 in in one layer of soft
// clay from the head (the ground surface) down to 20 ft, c = 500 psf, gamma' = 50 pcf,
// eps50 = 0.01, written in internal units (in, psi, pci) as the unit conversion leaves them, with
// nodes every foot. At 5 ft: gamma' z / c = 0.5, Np = 3 + 0.5 + 0.5 x 60 / 12 = 6.0,
// pu = 6 c b = 250 lb/in and y50 = 2.5 x 0.01 x 12 = 0.30 in.
#pragma once

#include <string>
#include <vector>

#include "records/py_input_tables.h"
#include "records/section_codes.h"
#include "soil/layer_dispatch.h"
#include "soil/py_curve_work.h"
#include "soil/py_output_points.h"
#include "soil_test_profile.h"

namespace soft_clay_test {

using namespace soil_test;

inline constexpr double Width = 12.0;                 // in
// psf to psi and pcf to pci as the unit conversion divides them
inline double Psi(double psf) { return psf / 144.0; }
inline double Pci(double pcf) { return pcf / 1728.0; }
inline constexpr int Nodes = 21;                      // 0 .. 240 in every 12 in
inline constexpr int Node_5_Feet = 6;                 // z = 60 in

// The hand values at 5 ft.
inline constexpr double Hand_pu = 250.0;   // lb/in
inline constexpr double Hand_y50 = 0.30;   // in

struct Clay {
    double c_psf = 500.0;
    double gamma_pcf = 50.0;
    double eps50 = 0.01;
    double J = 0.5;  // read by the criterion with J only
};

// A fresh US run with the one layer of the given code and clay, nodes assigned to it.
inline void Set_Soft_Clay_Profile(int code, const Clay& clay = Clay()) {
    Use_Memory_Units(1);
    Set_PY_Type_Names();
    PY_Curve_Work.J_Default = 0.5;
    Set_Mesh(Nodes, 12.0);
    Set_Pile_Width(Width, 240.0);
    Set_Layers({{code, 0.0, 240.0}});
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    Set_Points(T.Cohesion_Point, {{Psi(clay.c_psf), Psi(clay.c_psf)}});
    Set_Points(T.Gamma_Point, {{Pci(clay.gamma_pcf), Pci(clay.gamma_pcf)}});
    Set_Points(T.Eps50_Point, {{clay.eps50, clay.eps50}});
    Set_Points(T.J_Point, {{clay.J, clay.J}});
    Assign_Nodes_To_Layers(Nodes);
}

// The resistance p = Es y that solution mode gives at node i when its deflection is y (the
// dispatch of the pass before the first finite-difference pass).
inline double Resistance_At_Node(int i, double y) {
    for (int n = 1; n <= Nodes; ++n) Node_Arrays.Y_Node(n) = 0.0;
    Node_Arrays.Y_Node(i) = y;
    Compute_PY_Curves_By_Layer(1);
    return Node_Arrays.Es_Node(i) * y;
}

// One output point at depth z (in) of a vertical pile, for a criterion called in report mode on
// layer k with the given number of directions.
inline void Print_At(double z, int directions = 1) {
    Run_Options.i_PrintPYCurves = 1;
    Node_Arrays.X_Node(1) = z;
    Node_Arrays.Z_Node(1) = z;
    PY_Output_Points.XPYOutput(1) = z;
    PY_Output_Depths.PY_Output_Record(1).Depth = z;
    PY_Output_Depths.i_Number_of_PY_Output_Depths = 1;
    Analysis_Scalars.i_Current_First_Node = Analysis_Scalars.i_Current_Last_Node = 1;
    Section_Codes.i_Number_of_PY_Directions = directions;
}

// "label" padded to column 55 and "= " with the text after it.
inline std::string Value_Line(const std::string& label, const std::string& value) { return Block_Line(label, value); }

// A report table row: y and p in the cells of the p-y table.
inline std::string Row(const std::string& y, const std::string& p) { return "  " + y + "      " + p; }

// The plot record with its values in columns 1..119 and the label from column 120.
inline std::string Plot_Line(const std::string& values, const std::string& label) {
    return values + std::string(119 - values.size(), ' ') + label;
}

// The index of the first line equal to text, or lines.size().
inline std::size_t Index_Of(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k] == text) return k;
    return lines.size();
}

}  // namespace soft_clay_test

// Small soil profiles, meshes and output units for the soil tests, written straight into the
// records the SOIL LAYERS reader, the echo and the load-case set-up would fill.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"

namespace soil_test {

// The keys the entry point stores, by p-y code, padded to ten characters.
inline void Set_PY_Type_Names() { Fill_PY_Type_Names(); }

struct Layer {
    int Code;
    double Top, Bottom;
};

// Layers with their points (2l - 1 at the top, 2l at the bottom) in both point lists.
inline void Set_Layers(std::initializer_list<Layer> layers) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    int l = 0;
    for (const Layer& layer : layers) {
        ++l;
        T.i_SoilLayer_py_Type(l) = layer.Code;
        T.XLayerTop(l) = layer.Top;
        T.XLayerBottom(l) = layer.Bottom;
        T.XSoilPoint(2 * l - 1) = T.XGamma_Point(2 * l - 1) = layer.Top;
        T.XSoilPoint(2 * l) = T.XGamma_Point(2 * l) = layer.Bottom;
    }
    T.i_Number_of_Layers = l;
    T.i_Number_of_Soil_Points = T.i_Number_of_Gamma_Points = 2 * l;
}

// A property list given layer by layer as (top, bottom) pairs.
inline void Set_Points(Point_Real_List& list, std::initializer_list<std::pair<double, double>> values) {
    int l = 0;
    for (const auto& [top, bottom] : values) {
        ++l;
        list(2 * l - 1) = top;
        list(2 * l) = bottom;
    }
}

// Nodes at 0, h, 2h, ... (n of them) on a vertical pile of length (n - 1) h.
inline void Set_Mesh(int n, double h) {
    for (int i = 1; i <= n; ++i) Node_Arrays.X_Node(i) = Node_Arrays.Z_Node(i) = (i - 1) * h;
    Analysis_Scalars.i_Number_of_Nodes = n;
    Analysis_Scalars.Increment_Length = h;
    Pile_Geometry.Pile_Length = (n - 1) * h;
}

// One pile section of constant p-y width b over 0 .. length.
inline void Set_Pile_Width(double b, double length) {
    Pile_Property_Points_Type& P = Pile_Property_Points;
    Analysis_Scalars.i_Number_of_Property_Points = 2;
    P.XProp(1) = 0.0;
    P.XProp(2) = length;
    P.Prop_Diameter(1) = P.Prop_Diameter(2) = b;
    P.Prop_Inertia(1) = P.Prop_Inertia(2) = 1.0e4;
    P.Prop_Modulus(1) = P.Prop_Modulus(2) = 3.0e7;
    P.Prop_Area(1) = P.Prop_Area(2) = 100.0;
}

// Report, plot and run-message units kept in memory, US units with their labels.
inline void Use_Memory_Units(int units = 1) {
    Unit_Report.Memory_Mode = true;
    Unit_Plot.Memory_Mode = true;
    Unit_Messages.Memory_Mode = true;
    Run_Options.IUNITS = units;
    Set_Unit_Labels(units);
}

inline std::vector<std::string>& Report() { return Unit_Report.Memory_Lines; }
inline std::vector<std::string>& Plot() { return Unit_Plot.Memory_Lines; }
inline std::vector<std::string>& Messages() { return Unit_Messages.Memory_Lines; }

// "label" padded to column 55, then "= " and the field text, as the report block lines read.
inline std::string Block_Line(const std::string& label, const std::string& field) {
    std::string line = label;
    line.resize(55, ' ');
    return line + "= " + field;
}

}  // namespace soil_test

// The soft clay criterion (Matlock 1970) with the factor J of the layer's input in place of the
// default 0.5; otherwise the curve of the soft clay criterion.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work (b, c, gamma_avg, J), the report and
// the plot file (report mode), warnings 3041/3042 and the run error code; reads the soil
// properties at the depth (J_Point among them), Soil_Layer_Table, Pile_Geometry,
// Number_of_Cycles and the frame's inputs.
#include <iterator>
#include <string>
#include <string_view>

#include "records/node_arrays.h"
#include "records/soil_layer_table.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/soft_clay_curve.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

namespace {

// --- error blocks ---

// A cohesion of zero is accepted at a layer's first point only; a negative one nowhere.
const Message_Block Error_71{
    Message_Kind::Input_Error, 71, Message_Files::Messages_Then_Report,
    {"**** Input Data Error No. 71 ****", "",
     "An error was detected that is related to an incompatibility between the input ",
     "data defining soil layering and soil shear strength values when computing a ",
     "p-y curve using the API soft clay criteria.",
     "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
     "Solution: Please compare the depth values for soil layering and soil shear ",
     "          strength values and revise the input data.", ""}};

// Values: the node number.
const Message_Block Runtime_35{
    Message_Kind::Runtime_Error, 35, Message_Files::Report_Only,
    {"**** Runtime Error No. 35 ****", "",
     "The default value of soil modulus computed in API soft clay is not-a-number for node number {I0}", "",
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {},
    Code_Recording::Code_Only};
const Message_Block Runtime_36{
    Message_Kind::Runtime_Error, 36, Message_Files::Report_Only,
    {"**** Runtime Error No 36. ****", "",
     "The computed value of soil modulus computed in API soft clay is not-a-number for node number {I0}", "",
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {},
    Code_Recording::Code_Only};

// A curve that cannot be formed from the data. Values: the depth and its unit.
const Message_Block Runtime_38_Units{
    Message_Kind::Runtime_Error, 38, Message_Files::Report_Then_Messages,
    {"**** Runtime Error No. 38 ****", "",
     "Problem:  The p-y curve for soft clay with J cannot be formed at a depth of {F0.3} {A} below the pile head:",
     "          the default value of epsilon_50 depends on the units of the input, which are",
     "          neither US customary nor SI units, or on a cohesion that is not a number.", "",
     "Solution: Select the units of the input in the OPTIONS block, and check the input values",
     "          of cohesion and epsilon_50.", ""}};
const Message_Block Runtime_38_Resistance{
    Message_Kind::Runtime_Error, 38, Message_Files::Report_Then_Messages,
    {"**** Runtime Error No. 38 ****", "",
     "Problem:  The p-y curve for soft clay with J cannot be formed at a depth of {F0.3} {A} below the pile head:",
     "          the ultimate soil resistance found there is negative or not a number.", "",
     "Solution: Check the input values of effective unit weight, cohesion and J, and the ground",
     "          slope and pile batter, whose difference must stay below 45 degrees.", ""}};

// --- report block ---

const char* const Title_Static = "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading";
const char* const Title_Cyclic = "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading";
const char* const Label_Layer_Number = "Soil Layer Number            ";
const char* const Label_Layer_Top = "Depth of top of Layer ";
const char* const Label_Layer_Top_End = " below pile head  ";
const char* const Label_Curve_Depth = "Depth of p-y curve below pile head     ";
const char* const Label_Ground_Depth = "Depth of p-y curve below ground surface";
const char* const Label_Equivalent_Depth = "Equiv. depth of p-y curve below ground surface";
const char* const Label_Ground_Slope = "Ground slope angle         ";
const char* const Label_Batter = "Pile batter angle          ";
const char* const Label_Effective_Slope = "Effective slope angle      ";
const char* const Label_Diameter = "Pile diameter              ";
const char* const Label_Unit_Weight = "Average effective unit weight";
const char* const Label_Cohesion_US = "Undrained cohesion                ";
const char* const Label_Cohesion_SI = "Undrained cohesion                 ";
const char* const Label_Eps50 = "Epsilon_50         ";
const char* const Label_J = "J parameter                ";
const char* const Label_pu_Flat = "pu_s                       ";
const char* const Label_pu_Deep = "pu_d                       ";
const char* const Label_y50 = "y_50                       ";
const char* const Label_P_Multiplier = "p-multiplier               ";
const char* const Label_Y_Multiplier = "y-multiplier               ";
const char* const Label_Cycles = "Number of cycles of loading";
const char* const Label_F_Plus = "Positive-y Sloping Ground Factor";
const char* const Label_F_Minus = "Negative-y Sloping Ground Factor";
const char* const Label_F = "Sloping Ground Factor";
const char* const Label_pu_Static = "pu_static            ";
const char* const Label_pu_Cyclic = "pu_cyclic          ";

// With one direction the label of Line 7 has its own word order.
const char* const Line_7_US = "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ";
const char* const Line_7_SI = "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ";
const char* const Line_7_Words = "API soft clay";
const char* const Line_8_Words = "API soft clay";

// The printed cyclic curve, in multiples of y50.
constexpr double Cyclic_Deflections[] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                         1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
static_assert(std::size(Cyclic_Deflections) == PY_Table_Points);

// The unit of y50.
const char* Internal_Length_Unit() { return US_Units() ? "in" : "m"; }

std::string Line_7_Label(int d, int directions) {
    if (directions == 2) return PY_Line_7_Label(Line_7_Words, d, directions);
    return US_Units() ? Line_7_US : Line_7_SI;
}

void Report_Point(int k, int d, int directions, const Soft_Clay_Point& s) {
    const PY_Point& p = s.Point;
    const bool us = US_Units();
    const std::string_view depth_unit = PY_Report_Depth_Unit();
    const char* force_unit = us ? "lb/in" : "kN/m";
    const double cycles = Analysis_Scalars.Number_of_Cycles;
    const bool cyclic_title = !(cycles < 2.0);

    Write_PY_Title(cyclic_title ? Title_Cyclic : Title_Static);
    Write_PY_Integer_Line(Label_Layer_Number, k, "I12");
    Write_PY_Layer_Top_Line(Label_Layer_Top, k, Label_Layer_Top_End, PY_Report_Depth(Soil_Layer_Table.XLayerTop(k)),
                            "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Curve_Depth, PY_Report_Depth(p.z), "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Ground_Depth, PY_Report_Depth(p.z_g), "F12.3", depth_unit);
    Write_PY_Value_Line(Label_Equivalent_Depth, PY_Report_Depth(s.z_eq), "F12.3", depth_unit);
    Write_PY_Slope_Lines(Label_Ground_Slope, Label_Batter, Label_Effective_Slope, d, directions);
    Write_PY_Value_Line(Label_Diameter, us ? p.b : 1000.0 * p.b, "F12.3", us ? "in" : "mm");
    Write_PY_Value_Line(Label_Unit_Weight, us ? 1728.0 * s.gamma : s.gamma, "F12.5", us ? "pcf" : "kN/m3");
    if (us) {
        Write_PY_Value_Line(Label_Cohesion_US, 144.0 * s.c, "F12.3", "psf");
    } else {
        Write_PY_Value_Line(Label_Cohesion_SI, s.c, "F12.3", "kPa");
    }
    Write_PY_Value_Line(Label_Eps50, s.eps50, "F12.3");
    Write_PY_Value_Line(Label_J, s.J, "F12.3");
    Write_PY_Value_Line(Label_pu_Flat, s.pu_Flat, "F12.3", force_unit);
    Write_PY_Value_Line(Label_pu_Deep, s.pu_Deep, "F12.3", force_unit);
    Write_PY_Value_Line(Label_y50, s.y50, "F12.5", Internal_Length_Unit());
    Write_PY_Value_Line(Label_P_Multiplier, p.pmult, "F12.3");
    Write_PY_Value_Line(Label_Y_Multiplier, p.ymult, "F12.3");
    if (cyclic_title) {
        Write_Formatted(Unit_Report, "(A,T56,A,I12)", {Label_Cycles, "= ", Soft_Clay_Whole_Cycles(cycles)});
    }

    Write_PY_Plot_Line_7(Line_7_Label(d, directions), p.i, d, directions);
    Write_PY_Value_Line(Label_F_Plus, s.F_Plus, "F12.3");
    Write_PY_Value_Line(Label_F_Minus, s.F_Minus, "F12.3");
    Write_PY_Value_Line(Label_F, s.F, "F12.3");
    Write_PY_Value_Line(Label_pu_Static, s.pu, "F12.3", force_unit);
    if (cyclic_title) Write_PY_Value_Line(Label_pu_Cyclic, s.pc, "F12.3", force_unit);

    PY_Deflection_Table y{};
    if (s.Cyclic) {
        for (int j = 1; j <= PY_Table_Points; ++j) y(j) = s.y50 * Cyclic_Deflections[j - 1];
    } else {
        Soft_Clay_Static_Deflections(s.y50, y);
    }
    Stretch_PY_Deflections(y, p.i);
    Write_PY_Curve_Table(y, p.pmult, p.ymult, [&s](double deflection) { return Soft_Clay_Resistance(s, deflection); },
                         PY_Line_8_Words(Line_8_Words));
}

// The data of point i in the order the criterion takes them, up to the multipliers (eps50 is
// taken after the strength checks); false when one failed.
bool Take_Point_Data(int i, Soft_Clay_Point& s) {
    s.Point = PY_Point_Depths(i);
    if (!Take_PY_Pile_Width(s.Point)) return false;
    const double z = s.Point.z;
    s.c = fn_c(z);
    if (Run_Status.i_Error_Code > 0) return false;
    s.gamma = fn_Avg_Eff_Unit_Weight_at_Depth_X(z);
    if (Run_Status.i_Error_Code > 0) return false;
    s.J = fn_Soil_Data_at_Depth_X(z);
    if (Run_Status.i_Error_Code > 0) return false;
    PY_Curve_Work.c = s.c;
    PY_Curve_Work.gamma_avg = s.gamma;
    PY_Curve_Work.J = s.J;
    return Take_PY_Multipliers(s.Point);
}

// The curve of layer k at point i in direction d of `directions`: the point's data, the strength
// checks, eps50 with its default and the curve; false after the error that ends the criterion.
bool Soft_Clay_With_J_At_Point(int k, int i, int d, int directions, Soft_Clay_Point& s) {
    if (!Take_Point_Data(i, s)) return false;
    Soft_Clay_Strength_Warning(s.c);
    if ((i > Analysis_Scalars.i_Current_First_Node && s.c < Soft_Clay_Small_Strength) || s.c < 0.0) {
        Report_Message_Block(Error_71);
        return false;
    }
    s.eps50 = fn_Eps50_at_Depth_X(s.Point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    if (s.eps50 <= 0.0 && !Soft_Clay_Default_Eps50(s.c, s.eps50)) {
        Report_Message_Block(Runtime_38_Units, {s.Point.z, Soft_Clay_Length_Label()});
        return false;
    }
    if (!Build_Soft_Clay_Curve(k, d, directions, s)) {
        Report_Message_Block(Runtime_38_Resistance, {s.Point.z, Soft_Clay_Length_Label()});
        return false;
    }
    return true;
}

bool Store_Node_Modulus(int, const Soft_Clay_Point& s) { return Store_Soft_Clay_Modulus(s, Runtime_35, Runtime_36); }

}  // namespace

void Compute_PY_Soft_Clay_With_J(int k) {
    Sweep_PY_Wedge_Points<Soft_Clay_Point>(k, Soft_Clay_With_J_At_Point, Report_Point, Store_Node_Modulus);
}

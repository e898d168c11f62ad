// The soft clay criterion (Matlock 1970) with the factor J of the layer's input in place of the
// default 0.5; otherwise the curve of the soft clay criterion.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work (b, c, gamma_avg, J), the report and
// the plot file (report mode), warnings 3041/3042 and the run error code; reads the soil
// properties at the depth (J_Point among them), Soil_Layer_Table, Pile_Geometry,
// Number_of_Cycles and the frame's inputs.
#include <iterator>
#include <string>

#include "records/node_arrays.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/soft_clay_curve.h"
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

const Soft_Clay_Block_Labels Labels{
    .Title_Static = "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
    .Title_Cyclic = "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading",
    .Layer_Number = "Soil Layer Number            ",
    .Ground_Slope = "Ground slope angle         ",
    .Batter = "Pile batter angle          ",
    .Effective_Slope = "Effective slope angle      ",
    .Diameter = "Pile diameter              ",
    .pu_Flat = "pu_s                       ",
    .pu_Deep = "pu_d                       ",
    .y50 = "y_50                       ",
    .P_Multiplier = "p-multiplier               ",
    .Y_Multiplier = "y-multiplier               ",
    .pu_Static = "pu_static            ",
    .pu_Cyclic = "pu_cyclic          ",
    .Line_8_Words = "API soft clay",
};
const char* const Label_Unit_Weight = "Average effective unit weight";
const char* const Label_Cohesion_US = "Undrained cohesion                ";
const char* const Label_Cohesion_SI = "Undrained cohesion                 ";
const char* const Label_Eps50 = "Epsilon_50         ";
const char* const Label_J = "J parameter                ";
const char* const Label_Cycles = "Number of cycles of loading";

// With one direction the label of Line 7 has its own word order.
const char* const Line_7_US = "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ";
const char* const Line_7_SI = "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ";
const char* const Line_7_Words = "API soft clay";

// The printed cyclic curve, in multiples of y50.
constexpr double Cyclic_Multiples[] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                       1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
static_assert(std::size(Cyclic_Multiples) == PY_Table_Points);

void Cyclic_Deflections(double y50, PY_Deflection_Table& y) {
    for (int j = 1; j <= PY_Table_Points; ++j) y(j) = y50 * Cyclic_Multiples[j - 1];
}

std::string Line_7_Label(int d, int directions) {
    if (directions == 2) return PY_Line_7_Label(Line_7_Words, d, directions);
    return US_Units() ? Line_7_US : Line_7_SI;
}

void Report_Point(int k, int d, int directions, const Soft_Clay_Point& s) {
    const bool us = US_Units();
    Write_Soft_Clay_Block_Start(k, d, directions, s, Labels);
    Write_PY_Value_Line(Label_Unit_Weight, us ? 1728.0 * s.gamma : s.gamma, "F12.5", us ? "pcf" : "kN/m3");
    if (us) {
        Write_PY_Value_Line(Label_Cohesion_US, 144.0 * s.c, "F12.3", "psf");
    } else {
        Write_PY_Value_Line(Label_Cohesion_SI, s.c, "F12.3", "kPa");
    }
    Write_PY_Value_Line(Label_Eps50, s.eps50, "F12.3");
    Write_PY_Value_Line(Label_J, s.J, "F12.3");
    Write_Soft_Clay_Curve_Lines(s, Labels);
    if (Soft_Clay_Cyclic_Block()) {
        Write_Formatted(Unit_Report, "(A,T56,A,I12)",
                        {Label_Cycles, "= ", Soft_Clay_Whole_Cycles(Analysis_Scalars.Number_of_Cycles)});
    }
    Write_Soft_Clay_Block_End(Line_7_Label(d, directions), d, directions, s, Labels, Cyclic_Deflections);
}

// The data of point i in the order the criterion takes them, up to the multipliers (eps50 is
// taken after the strength checks); false when one failed.
bool Take_Point_Data(int i, Soft_Clay_Point& s) {
    if (!Take_Soft_Clay_Strength(i, s)) return false;
    s.J = fn_Soil_Data_at_Depth_X(s.Point.z);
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
    if (!Check_Soft_Clay_Strength(s, Error_71)) return false;
    s.eps50 = fn_Eps50_at_Depth_X(s.Point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    if (!Take_Soft_Clay_Default_Eps50(s, Runtime_38_Units)) return false;
    return Build_Soft_Clay_Curve(k, d, directions, s, Runtime_38_Resistance);
}

bool Store_Node_Modulus(int, const Soft_Clay_Point& s) { return Store_Soft_Clay_Modulus(s, Runtime_35, Runtime_36); }

}  // namespace

void Compute_PY_Soft_Clay_With_J(int k) {
    Sweep_PY_Wedge_Points<Soft_Clay_Point>(k, Soft_Clay_With_J_At_Point, Report_Point, Store_Node_Modulus);
}

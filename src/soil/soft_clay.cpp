// The soft clay criterion (Matlock 1970) with the default J of 0.5: static and cyclic p-y curves
// with the equivalent depth of the layering correction and the factors of sloping ground.
// Writes Es_Node and W_Node (solution mode), PY_Curve_Work (b, c, gamma_avg, J), the report and
// the plot file (report mode), warnings 3041/3042 and the run error code; reads the soil
// properties at the depth, Soil_Layer_Table, Pile_Geometry, Number_of_Cycles and the frame's
// inputs.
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
const Message_Block Error_12{
    Message_Kind::Input_Error, 12, Message_Files::Messages_Then_Report,
    {"**** Input Data Error No. 12 ****", "",
     "An error was detected that is related to an incompatibility between the input ",
     "data defining soil layering and soil shear strength values when computing a ",
     "p-y curve using the Matlock soft clay criteria.", "",
     "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
     "Solution:  Please check the depth values for soil layering and soil shear ",
     "strength values and revise the input data.", ""},
    {"**** Input Data Error No. 12 ****", "",
     "An error was detected that is related to an incompatibility between the input ",
     "data defining soil layering and soil shear strength values when computing a ",
     "p-y curve using the soft clay criteria.", "",
     "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
     "Solution:  Please check the depth values for soil layering and soil shear ",
     "strength values and revise the input data.", ""}};

// Values: the node number.
const Message_Block Runtime_33{
    Message_Kind::Runtime_Error, 33, Message_Files::Report_Only,
    {"**** Runtime Error No. 33 ****", "",
     "The default value of soil modulus computed in soft clay is not-a-number for node number {I0}", "",
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {},
    Code_Recording::Code_Only};
const Message_Block Runtime_34{
    Message_Kind::Runtime_Error, 34, Message_Files::Report_Only,
    {"**** Runtime Error No. 34 ****",
     "The computed value of soil modulus computed in soft clay is not-a-number for node number {I0}",
     "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
    {},
    Code_Recording::Code_Only};

// A curve that cannot be formed from the data. Values: the depth and its unit.
const Message_Block Runtime_37_Units{
    Message_Kind::Runtime_Error, 37, Message_Files::Report_Then_Messages,
    {"**** Runtime Error No. 37 ****", "",
     "Problem:  The p-y curve for soft clay cannot be formed at a depth of {F0.3} {A} below the pile head:",
     "          the default value of epsilon_50 depends on the units of the input, which are",
     "          neither US customary nor SI units, or on a cohesion that is not a number.", "",
     "Solution: Select the units of the input in the OPTIONS block, and check the input values",
     "          of cohesion and epsilon_50.", ""}};
const Message_Block Runtime_37_Resistance{
    Message_Kind::Runtime_Error, 37, Message_Files::Report_Then_Messages,
    {"**** Runtime Error No. 37 ****", "",
     "Problem:  The p-y curve for soft clay cannot be formed at a depth of {F0.3} {A} below the pile head:",
     "          the ultimate soil resistance found there is negative or not a number.", "",
     "Solution: Check the input values of effective unit weight and cohesion, and the ground",
     "          slope and pile batter, whose difference must stay below 45 degrees.", ""}};

// --- report block ---

const Soft_Clay_Block_Labels Labels{
    .Title_Static = "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
    .Title_Cyclic = "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading",
    .Layer_Number = "Soil Layer Number        ",
    .Ground_Slope = "Ground slope angle             ",
    .Batter = "Pile batter angle              ",
    .Effective_Slope = "Effective slope angle          ",
    .Diameter = "Pile diameter                  ",
    .pu_Flat = "Static pu_s for flat ground    ",
    .pu_Deep = "Static pu_d for flat ground    ",
    .y50 = "y_50                           ",
    .P_Multiplier = "p-multiplier                   ",
    .Y_Multiplier = "y-multiplier                   ",
    .pu_Static = "Positive-y, static pu           ",
    .pu_Cyclic = "Positive-y, cyclic pu        ",
    .Line_8_Words = "soft clay",
};
const char* const Label_Unit_Weight = "Average effective unit weight  ";
const char* const Label_Unit_Weight_pcf = "Average effective unit weight";
const char* const Label_Cohesion = "Undrained cohesion             ";
const char* const Label_Cohesion_psf = "Undrained cohesion           ";
const char* const Label_Eps50 = "Epsilon_50               ";
const char* const Label_J = "J (default value)              ";
const char* const Label_Xr = "Transition depth Xr          ";
const char* const Label_Cycles = "Number of cycles of loading  ";
const char* const Text_Cycles = " cycles";
const char* const Text_Equals = "= ";
const char* const Line_7_Words = "Soft clay";

// The cyclic deflections of the printed curve: 3 y50 ((k - 1) / 14)^3 up to 3 y50, then the
// end of the decline at 15 y50 and one point beyond.
constexpr double Cube_Root_3 = 1.4422495703074083;

void Cyclic_Deflections(double y50, PY_Deflection_Table& y) {
    y(1) = 0.0;
    for (int k = 2; k <= 14; ++k) {
        const double t = (k - 1) / 14.0 * Cube_Root_3;
        y(k) = y50 * (t * t * t);
    }
    y(15) = 3.0 * y50;
    y(16) = 15.0 * y50;
    y(17) = 16.0 * y50;
}

void Report_Point(int k, int d, int directions, const Soft_Clay_Point& s) {
    const bool us = US_Units();
    Write_Soft_Clay_Block_Start(k, d, directions, s, Labels);
    Write_PY_Value_Line(Label_Unit_Weight, s.gamma, "F12.5", us ? "pci" : "kN/m3");
    if (us) Write_PY_Value_Line(Label_Unit_Weight_pcf, 1728.0 * s.gamma, "F12.3", "pcf");
    Write_PY_Value_Line(Label_Cohesion, s.c, "F12.3", us ? "psi" : "kPa");
    if (us) Write_PY_Value_Line(Label_Cohesion_psf, 144.0 * s.c, "F12.3", "psf");
    Write_PY_Value_Line(Label_Eps50, s.eps50, "F12.4");
    Write_PY_Value_Line(Label_J, s.J, "F12.4");
    Write_PY_Value_Line(Label_Xr, PY_Report_Depth(s.Xr), "F12.3", PY_Report_Depth_Unit());
    Write_Soft_Clay_Curve_Lines(s, Labels);
    if (Soft_Clay_Cyclic_Block()) {
        Write_Formatted(Unit_Report, "(A,T56,A,I12,A)",
                        {Label_Cycles, Text_Equals, Soft_Clay_Whole_Cycles(Analysis_Scalars.Number_of_Cycles),
                         Text_Cycles});
    }
    Write_Soft_Clay_Block_End(PY_Line_7_Label(Line_7_Words, d, directions), d, directions, s, Labels,
                              Cyclic_Deflections);
}

// The data of point i in the order the criterion takes them; false when one failed.
bool Take_Point_Data(int i, Soft_Clay_Point& s) {
    if (!Take_Soft_Clay_Strength(i, s)) return false;
    if (!Take_PY_Multipliers(s.Point)) return false;
    s.eps50 = fn_Eps50_at_Depth_X(s.Point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    s.J = PY_Curve_Work.J;
    PY_Curve_Work.c = s.c;
    PY_Curve_Work.gamma_avg = s.gamma;
    return true;
}

// J is the default of the criterion at every call.
bool Take_Default_J(int) {
    PY_Curve_Work.J = PY_Curve_Work.J_Default;
    return true;
}

// The curve of layer k at point i in direction d of `directions`: the point's data, the default
// eps50, the strength checks and the curve; false after the error that ends the criterion.
bool Soft_Clay_At_Point(int k, int i, int d, int directions, Soft_Clay_Point& s) {
    if (!Take_Point_Data(i, s)) return false;
    if (!Take_Soft_Clay_Default_Eps50(s, Runtime_37_Units)) return false;
    if (!Check_Soft_Clay_Strength(s, Error_12)) return false;
    return Build_Soft_Clay_Curve(k, d, directions, s, Runtime_37_Resistance);
}

bool Store_Node_Modulus(int, const Soft_Clay_Point& s) { return Store_Soft_Clay_Modulus(s, Runtime_33, Runtime_34); }

}  // namespace

void Compute_PY_Soft_Clay(int k) {
    Sweep_PY_Wedge_Points<Soft_Clay_Point>(k, Take_Default_J, Soft_Clay_At_Point, Report_Point, Store_Node_Modulus);
}

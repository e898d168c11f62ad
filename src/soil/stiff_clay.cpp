// The pieces the three stiff-clay criteria share: the As and Ac fits, the wedge and flow
// resistances, the defaults by strength class, the k of a layer, the first data of a point with
// its strength checks, the average strength from the ground, the strength warnings, the
// sloping-ground factor and its limit, the guarded store of a node modulus, and the error blocks
// of the three criteria.
// Writes Kpy_LayerBottom (a bottom k of zero or less becomes the top k), PY_Curve_Work (b, c),
// Es_Node and W_Node (through the guarded store), i_Error_Code and the warning counts; reads
// Soil_Layer_Table, Soil_Property_Work.b_AtNode, Pile_Geometry, Run_Status and Run_Options.
#include "soil/stiff_clay.h"

#include <cmath>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "base/error_records.h"
#include "base/run_status.h"
#include "soil/py_curve_work.h"
#include "soil/soil_averages.h"
#include "soil/soil_properties_at_depth.h"

const Stiff_Clay_Message_Table Stiff_Clay_Messages{
    .Error_13_No_Water = {Message_Kind::Input_Error, 13, Message_Files::Report_Then_Messages,
                          {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                           "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                           "Solution: Please check the values of soil shear strength and revise the input data.", ""}},
    .Error_13_No_Water_k = {Message_Kind::Input_Error, 13, Message_Files::Messages_Then_Report,
                            {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                             "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                             "Solution:  Please check the values of soil shear strength and revise ",
                             "the input data.", ""}},
    .Error_14 = {Message_Kind::Input_Error, 14, Message_Files::Report_Then_Messages,
                 {"**** Input Data Error No. 14 ****", "",
                  "An error was detected in the input data used to compute p-y curves in ",
                  "stiff clay with free water.", "",
                  "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
                  "Solution:  Check and compare the values of shear strength and revise the ",
                  "input so that the strength values are correct for the soil type specified.", ""}},
    // The factor of a pile moving down the slope is cos(theta) / cos(theta + 45 degrees), that is
    // 1 / (1 - tan theta): it grows without bound towards 45 degrees and turns negative beyond.
    .Error_32 = {Message_Kind::Input_Error, 32, Message_Files::Report_Then_Messages,
                 {"**** Input Data Error No. 32 ****", "",
                  "Problem:  The effective slope angle (ground slope minus pile batter) is {F0.2} degrees",
                  "          for the stiff clay of soil layer {I0}. The sloping-ground factor of a pile moving",
                  "          down the slope, 1 / (1 - tan(angle)), has no finite positive value at 45 degrees",
                  "          or more.", "",
                  "Solution: Check the ground slope and pile batter angles; their difference must be less",
                  "          than 45 degrees.", ""}},
    // A negative k would make the initial line k z y, and so the curve near the origin, negative.
    .Error_33 = {Message_Kind::Input_Error, 33, Message_Files::Report_Then_Messages,
                 {"**** Input Data Error No. 33 ****", "",
                  "Problem:  The subgrade modulus k at the top of stiff clay layer {I0} is {F0.3} {A}.",
                  "          A negative k would make the soil resistance near the origin of the p-y curve",
                  "          negative.", "",
                  "Solution: Enter a k greater than zero, or zero to use the default k for the strength",
                  "          of the clay.", ""}},
    .Runtime_53 = {Message_Kind::Runtime_Error, 53, Message_Files::Report_Only,
                   {"**** Runtime Error No. 53 ****",
                    "The default value of soil modulus computed in {A} is {A} for node number {I0}",
                    "This problem is usually due to a required soil property or a y-multiplier equal to zero,",
                    "or to a negative soil property or p-multiplier."},
                   {},
                   Code_Recording::Code_Only},
    .Runtime_54 = {Message_Kind::Runtime_Error, 54, Message_Files::Report_Only,
                   {"**** Runtime Error No. 54 ****",
                    "The computed value of soil modulus computed in {A} is {A} for node number {I0}",
                    "This problem is usually due to a required soil property or a y-multiplier equal to zero,",
                    "or to a negative soil property or p-multiplier."},
                   {},
                   Code_Recording::Code_Only},
};

// Strength classes at 1000, 2000 and 4000 psf; the SI bounds as each criterion has them.
const Stiff_Clay_Class_Bounds Free_Water_Classes{{6.944444444444445, 13.88888888888889, 27.77777777777778},
                                                 {47.88025898033334, 95.76051796066668, 191.52103592133335}};
const Stiff_Clay_Class_Bounds No_Water_Classes{{6.944444444444445, 13.88888888888889, 27.77777777777778},
                                               {47.88025694, 95.76051388, 191.5210278}};

const Stiff_Clay_Class_Values Free_Water_Default_k{{250.0, 500.0, 1000.0, 2000.0},
                                                   {100.0, 200.0, 400.0, 800.0},
                                                   {67861.775, 135723.55, 271447.1, 542894.2},
                                                   {27144.71, 54289.42, 108578.84, 217157.68}};
const Stiff_Clay_Class_Values No_Water_Default_k{{250.0, 500.0, 1000.0, 2000.0},
                                                 {100.0, 200.0, 400.0, 800.0},
                                                 {67861.8, 135723.6, 271447.2, 542894.4},
                                                 {27144.71, 54289.4, 108578.9, 217157.7}};

namespace {

const double Default_Eps50[4] = {0.011, 0.007, 0.005, 0.004};

// 45 degrees in radians, the steepest effective slope the factor of a pile moving down the slope
// allows.
constexpr double Quarter_Pi = 0.7853981633974483;
// A direction or slope counts as positive above this.
constexpr double Sign_Threshold = 1.0e-20;

bool SI_Units() { return Run_Options.IUNITS == 2; }


}  // namespace

double fn_Stiff_Clay_As(double x) {
    if (x > 3.3) return 0.6;
    const double As = 0.2345 + 0.2958796 * x - 0.0786111 * (x * x) + 0.0068981 * (x * x * x);
    return Stiff_Clay_Min(0.6, As);
}

double fn_Stiff_Clay_Ac(double x) {
    if (x > 1.5) return 0.3;
    const double Ac = 0.2 + 0.153333 * x - 0.075 * (x * x) + 0.011667 * (x * x * x);
    return Stiff_Clay_Min(0.3, Ac);
}

double Stiff_Clay_Min(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::nan("");
    return a < b ? a : b;
}

double Stiff_Clay_Free_Water_Wedge(double gamma_avg, double c_avg, double b, double H) {
    return (gamma_avg * b + 2.83 * c_avg) * H + 2.0 * c_avg * b;
}

double Stiff_Clay_Free_Water_Flow(double c, double b) { return 11.0 * c * b; }

double Stiff_Clay_No_Water_Wedge(double c, double gamma_avg, double b, double H) {
    return (3.0 * b + 0.5 * H) * c + gamma_avg * H * b;
}

double Stiff_Clay_No_Water_Flow(double c, double b) { return 9.0 * c * b; }

int Stiff_Clay_Strength_Class(double c, const Stiff_Clay_Class_Bounds& bounds) {
    const double* bound = US_Units() ? bounds.US : bounds.SI;
    if (c < bound[0]) return 1;
    if (c < bound[1]) return 2;
    if (c < bound[2]) return 3;
    return 4;
}

bool Stiff_Clay_Defaults_Apply() { return US_Units() || SI_Units(); }

double Stiff_Clay_Default_Eps50(int strength_class) { return Default_Eps50[strength_class - 1]; }

double Stiff_Clay_Default_k(int strength_class, const Stiff_Clay_Class_Values& values) {
    const bool cyclic = Is_True(Run_Status.ib_Cyclic_Loading);
    const double* k = US_Units() ? (cyclic ? values.Cyclic_US : values.Static_US)
                                 : (cyclic ? values.Cyclic_SI : values.Static_SI);
    return k[strength_class - 1];
}

double Stiff_Clay_Layer_k(int k, double z) {
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    if (T.Kpy_LayerBottom(k) <= 0.0) T.Kpy_LayerBottom(k) = T.Kpy_LayerTop(k);
    const double top = T.Kpy_LayerTop(k);
    const double bottom = T.Kpy_LayerBottom(k);
    if (T.XLayerTop(k) == T.XLayerBottom(k)) return top;
    return top + (z - T.XLayerTop(k)) * (bottom - top) / (T.XLayerBottom(k) - T.XLayerTop(k));
}

// The average is taken from the ground surface at every point, like the average unit weight
// beside it: an average over the previous point of the call alone would make a point's curve
// depend on which point was evaluated before it.
bool Take_Stiff_Clay_Average_Strength(double z, double& c_avg) {
    c_avg = fn_Avg_Shear_Strength_at_Depth_X(z);
    return Run_Status.i_Error_Code <= 0;
}

void Raise_Stiff_Clay_Warnings(double c, const Stiff_Clay_Warnings& w) {
    if (US_Units()) {
        // 500 and 8000 psf
        if (c < 3.4722222222222223) Record_Warning(-w.Below_US);
        if (c > 55.55555555555556) Record_Warning(-w.Above_US);
    } else if (SI_Units()) {
        if (c < w.SI_Low) Record_Warning(-w.Below_SI);
        if (c > w.SI_High) Record_Warning(-w.Above_SI);
    }
}

bool Take_Stiff_Clay_Strength(int i, const Message_Block& zero_strength, const Stiff_Clay_Warnings& warnings,
                              PY_Point& point, double& c) {
    if (!Take_PY_Point(i, point)) return false;
    c = fn_c(point.z);
    if (Run_Status.i_Error_Code > 0) return false;
    PY_Curve_Work.c = c;
    if (c < 1.0e-10 && i > Analysis_Scalars.i_Current_First_Node) {
        Report_Message_Block(zero_strength);
        return false;
    }
    if (!Is_True(Soil_Property_Work.b_AtNode)) Raise_Stiff_Clay_Warnings(c, warnings);
    return true;
}

bool Stiff_Clay_Slope_Allowed(int k) {
    const double theta = std::fabs(Pile_Geometry.Effective_Slope_Angle);
    if (!(theta >= Quarter_Pi)) return true;
    Report_Message_Block(Stiff_Clay_Messages.Error_32, {PY_Degrees(Pile_Geometry.Effective_Slope_Angle), k});
    return false;
}

double Stiff_Clay_Slope_Factor(double s, double root_half) {
    const double slope = Pile_Geometry.Effective_Slope_Angle;
    const double theta = std::fabs(slope);
    const bool s_positive = s > Sign_Threshold;
    const bool slope_positive = slope > Sign_Threshold;
    if (s_positive == slope_positive) return 1.0 / (1.0 + std::tan(theta));
    return std::cos(theta) * root_half / std::cos(theta + Quarter_Pi);
}

bool Store_Stiff_Clay_Modulus(int i, double Es, bool small_deflection, std::string_view criterion) {
    if (std::isnan(Es) || Es < 0.0) {
        const Message_Block& block = small_deflection ? Stiff_Clay_Messages.Runtime_53 : Stiff_Clay_Messages.Runtime_54;
        Report_Message_Block(block, {criterion, std::isnan(Es) ? "not-a-number" : "negative", i});
        return false;
    }
    Node_Arrays.Es_Node(i) = Es;
    Store_Soil_Movement_Load(i);
    return true;
}

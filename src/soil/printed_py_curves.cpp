// The p-y curves printed at the output depths of the input: the depths become temporary points
// of the node arrays, are assigned to the soil layers, and each layer's criterion prints its
// curves there in report mode; afterwards the regular mesh is rebuilt. After the load cases the
// curves can be stretched to the largest deflection the analysis found at each depth.
// Writes X_Node, Z_Node (temporarily the output points), Increment_Length, i_Number_of_Nodes,
// Layer_Node_Ranges, the direction count of Section_Codes, PY_Output_Points, the report, the plot
// file (Line 6, through the criteria Lines 7 and 8) and the run-message file; reads
// PY_Output_Depths, XGround, Pile_Geometry, i_Number_of_Pile_Increments, Soil_Layer_Table and
// the deflection envelope handed in.
#include <cmath>
#include <string>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/py_input_tables.h"
#include "records/section_codes.h"
#include "records/soil_layer_table.h"
#include "records/unit_labels.h"
#include "base/edit_format.h"
#include "base/message_block.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "soil/layer_dispatch.h"
#include "soil/layer_work.h"
#include "soil/py_output_points.h"
#include "soil/soil_phases.h"

namespace {

const char* const Progress_Line = "Computing p-y curves for output at user-specified depths.";
const char* const Section_Title = "p-y Curves Reported for Specified Depths";
const char* const Label_Line_6 = "Line 6 : number of output p-y curves";
const char* const Label_Line_7_Above_Ground = "Line 7:  p-y curve depth, no. p-y points";

// Values: the depth number, the depth, the length unit, the ground depth, the length unit.
// The code is stored without the report's sentence: the error is called non-fatal.
const Message_Block Error_23{Message_Kind::Input_Error, 23, Message_Files::Report_Then_Messages,
                             {"**** Input Data Error No. 23 (This error is non-fatal) ****",
                              "p-y curves cannot be generated at depth number {I0}",
                              "The specified depth for the generated p-y curve is {F0.3} {A}",
                              "This depth is above the ground surface for this soil profile.",
                              "The elevation of the ground surface is {F0.3} {A} below the top of the pile."},
                             {},
                             Code_Recording::Code_Only};

// Curve directions on sloping ground: the wedge criteria print a curve for each.
constexpr double Sloping_Ground_Angle = 1.0e-14;

int Output_Depth_Count() {
    const int m = PY_Output_Depths.i_Number_of_PY_Output_Depths;
    return m < 0 ? 0 : (m > Max_PY_Output_Depths ? Max_PY_Output_Depths : m);
}

int Pile_Increment_Count() {
    const int n = Run_Options.i_Number_of_Pile_Increments;
    return n < 1 ? 1 : (n > Max_Pile_Increments ? Max_Pile_Increments : n);
}

std::string Internal_Length_Unit() { return Trimmed(Unit_Labels.Label_Internal_Length); }

// The slots of the node arrays that the temporary points take beyond the regular mesh, kept so
// that the rebuilt mesh leaves them as they were.
struct Slots_Beyond_Mesh {
    int First = 0;
    int Last = -1;
    Fixed_Array<double, 1, Max_PY_Output_Depths> X{};
    Fixed_Array<double, 1, Max_PY_Output_Depths> Z{};
};

Slots_Beyond_Mesh Keep_Slots_Beyond_Mesh(int m) {
    Slots_Beyond_Mesh kept;
    kept.First = Pile_Increment_Count() + 2;
    kept.Last = m;
    for (int i = kept.First; i <= kept.Last; ++i) {
        kept.X(i) = Node_Arrays.X_Node(i);
        kept.Z(i) = Node_Arrays.Z_Node(i);
    }
    return kept;
}

// The regular mesh of N increments along the pile, its layers and its sections.
void Rebuild_Regular_Mesh(const Slots_Beyond_Mesh& kept, const PY_Curve_Print_Services& services) {
    for (int i = kept.First; i <= kept.Last; ++i) {
        Node_Arrays.X_Node(i) = kept.X(i);
        Node_Arrays.Z_Node(i) = kept.Z(i);
    }
    const int N = Pile_Increment_Count();
    const double length = Pile_Geometry.Pile_Length;
    const double h = length / N;
    Analysis_Scalars.Increment_Length = h;
    Analysis_Scalars.i_Number_of_Nodes = N + 1;
    for (int i = 1; i <= N; ++i) Node_Arrays.X_Node(i) = (i - 1) * h;
    Node_Arrays.X_Node(N + 1) = length;
    const double cosine = std::cos(Pile_Geometry.Pile_Batter_Angle);
    for (int i = 1; i <= N + 1; ++i) Node_Arrays.Z_Node(i) = Node_Arrays.X_Node(i) * cosine;
    Assign_Nodes_To_Layers(Analysis_Scalars.i_Number_of_Nodes);
    if (services.Assign_Nodes_To_Sections != nullptr) services.Assign_Nodes_To_Sections(Analysis_Scalars.i_Number_of_Nodes);
}

// Places the output depths as points 1..m; false, after Input Data Error 23 for the first depth
// above the ground surface, when one lies there.
bool Place_Output_Points(int m) {
    const double ground = Analysis_Scalars.XGround;
    const double cosine = std::cos(Pile_Geometry.Pile_Batter_Angle);
    for (int i = 1; i <= m; ++i) {
        const double d = PY_Output_Depths.PY_Output_Record(i).Depth;
        if (ground > d) {
            const std::string unit = Internal_Length_Unit();
            Write_Message_Block(Error_23, {i, d, unit, ground, unit});
            Write_Formatted(Unit_Plot, "(E15.7,I5,T120,A)", {d, 0, Label_Line_7_Above_Ground});
            Record_Message_Code(Error_23);
            return false;
        }
        Node_Arrays.Z_Node(i) = d;
        // along the pile, where the pile width and the deflection envelope are taken
        Node_Arrays.X_Node(i) = d / cosine;
        PY_Output_Points.XPYOutput(i) = d;
    }
    return true;
}

// The largest deflection of the load cases at each output point, interpolated in the envelope
// of the regular mesh at the point's position along the pile: on a battered pile the nodes lie
// along the axis, so the vertical depth would read the envelope too high up the pile.
void Interpolate_Deflection_Envelope(int m, const PY_Curve_Print_Services& services) {
    const int N = Pile_Increment_Count();
    const double h = Pile_Geometry.Pile_Length / N;
    Analysis_Scalars.Increment_Length = h;
    PY_Output_Points.PY_Output_YMax.Fill(1, m, 0.0);
    if (services.Deflection_Envelope == nullptr) return;
    const Fixed_Array<double, 1, Max_Nodes>& E = *services.Deflection_Envelope;
    for (int i = 1; i <= m; ++i) {
        const double x = Node_Arrays.X_Node(i);
        for (int k = 0; k <= N - 1; ++k) {
            // the last interval ends at the tip node itself, N h being the pile length only up
            // to rounding
            const double bottom = k == N - 1 ? std::fmax((k + 1) * h, Pile_Geometry.Pile_Length) : (k + 1) * h;
            if (!(k * h <= x && x <= bottom)) continue;
            PY_Output_Points.PY_Output_YMax(i) = E(k + 1) + (E(k + 2) - E(k + 1)) * (x - k * h) / h;
            break;
        }
    }
}

// The curves that follow in this pass: one per output point, or on sloping ground two per point
// of a wedge criterion, one per point of the others and none where the layer has no criterion.
int Count_Printed_Curves(int m, std::span<const PY_Criterion> criteria) {
    if (Section_Codes.i_Number_of_PY_Directions != 2) return m;
    int count = 0;
    const int layers = Soil_Layer_Table.i_Number_of_Layers;
    for (int k = 1; k <= layers && k <= Max_Layers; ++k) {
        const int first = Layer_Node_Ranges.i_FirstNodeInLayer(k);
        if (first == 0) continue;
        const PY_Criterion* criterion = Find_PY_Criterion(k, criteria);
        if (criterion == nullptr) continue;
        const int points = Layer_Node_Ranges.i_BottomNodeInLayer(k) - first + 1;
        count += (criterion->Wedge ? 2 : 1) * points;
    }
    return count;
}

}  // namespace

void Report_PY_Curves_at_Specified_Depths(int mode, const PY_Curve_Print_Services& services) {
    Report_PY_Curves_at_Specified_Depths(mode, services, PY_Criteria_Table());
}

void Report_PY_Curves_at_Specified_Depths(int mode, const PY_Curve_Print_Services& services,
                                          std::span<const PY_Criterion> criteria) {
    Section_Codes.i_PY_Direction = 0;
    Section_Codes.i_Number_of_PY_Directions =
        std::fabs(Pile_Geometry.Effective_Slope_Angle) > Sloping_Ground_Angle ? 2 : 1;
    if (mode == 0 || mode == 2) {
        Write_Formatted(Unit_Messages, "(/,A)", {Progress_Line});
        Write_Section_Header(Section_Title, static_cast<int>(std::string(Section_Title).size()));
    }

    const int m = Output_Depth_Count();
    const Slots_Beyond_Mesh kept = Keep_Slots_Beyond_Mesh(m);
    if (!Place_Output_Points(m)) {
        Rebuild_Regular_Mesh(kept, services);
        return;
    }
    // Only the points are placed; the set-up of the first load case re-meshes.
    if (mode == 1) return;
    if (mode == 2) Interpolate_Deflection_Envelope(m, services);

    Assign_PY_Output_Depths_To_Layers(m);
    Write_Formatted(Unit_Plot, "(I5,T120,A)", {Count_Printed_Curves(m, criteria), Label_Line_6});
    Dispatch_PY_Layers(Printed_PY_Curves, criteria);
    // A criterion's error ends the run: the mesh is left as it stands.
    if (Run_Status.i_Error_Code > 0) return;
    Rebuild_Regular_Mesh(kept, services);
}

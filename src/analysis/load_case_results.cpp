// Node forces of a converged load case and the per-case results: moment, slope, shear and
// combined stress at every node from the final deflections, the maxima over the pile and per
// section, the soil reaction, the stored results that the summaries, the printed p-y curves and
// the stiffness matrix read, and the zero-deflection count.
// Writes Pile_Maxima, Case_Node_Results, Section_Case_Maxima, Case_Summary, M_Node, V_Node,
// Slope_Node, P_Node and the computed head values; reads Node_Arrays and Analysis_Scalars.
#include <cmath>

#include "analysis/case_results.h"
#include "analysis/load_case_report.h"
#include "records/node_arrays.h"
#include "records/pile_properties.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "base/run_status.h"

namespace {

// The embedded pole's fibre distance is half its width; every other section's half its
// diameter.
double Extreme_Fibre_Distance(int i) {
    const int s = Section_Node_Map.Node_Section(i);
    if (s >= 1 && s <= Max_Sections) {
        const Pile_Section_Type& section = Pile_Section(s);
        if ((section.i_Section_Type == 11 || section.i_Section_Type == 12) && section.i_Elastic_Shape == 6)
            return Analysis_Scalars.Width_at_Depth / 2.0;
    }
    return Analysis_Scalars.Diameter_at_Depth / 2.0;
}

// Combined axial and bending stress at node i; 0 where the section has no area or inertia.
double Combined_Stress(int i, double moment, double thrust) {
    Get_Pile_Properties_at_Depth(Node_Arrays.X_Node(i));
    if (Analysis_Scalars.Inertia_at_Depth == 0.0 || Analysis_Scalars.Area_at_Depth == 0.0) return 0.0;
    const double c = Extreme_Fibre_Distance(i);
    return std::fabs(thrust) / Analysis_Scalars.Area_at_Depth + std::fabs(moment) * c / Analysis_Scalars.Inertia_at_Depth;
}

struct Node_Force_Values {
    double Moment;
    double Shear;
    double Slope;
    double Stress;
};

// Moment, shear, slope and combined stress of node i from the deflections, the moment of node
// i - 1 given (the shear takes a difference of moments). Writes nothing but the values at depth
// of Analysis_Scalars. The head's stiffness is that of node 1 at node 2 as well.
Node_Force_Values Evaluate_Node_Forces(int i, double moment_above) {
    const auto& y = Node_Arrays.Y_Node;
    auto ei = [](int k) { return Node_Arrays.EI_Node(k == 2 ? 1 : k); };
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    const double h = Analysis_Scalars.Increment_Length;
    const double q = Analysis_Scalars.Head_Thrust;
    double moment = 0.0;
    double shear = 0.0;
    double slope = 0.0;

    if (i == 1) {
        const double y0 = Analysis_Scalars.Y_Node_0;
        const double ym1 = Analysis_Scalars.Y_Node_Minus_1;
        moment = ei(1) * (y(2) - 2.0 * y(1) + y0) / (h * h);
        slope = (y(2) - y0) / (2.0 * h);
        if (Analysis_Scalars.i_Head_Load_Type == 5) {
            // The head slope is prescribed; the shear comes from a one-sided difference of moments.
            slope = Analysis_Scalars.Head_Slope;
            const double m2 = ei(2) * (y(1) - 2.0 * y(2) + y(3)) / (h * h);
            const double m3 = ei(3) * (y(2) - 2.0 * y(3) + y(4)) / (h * h);
            shear = q * slope + (4.0 * m2 - 3.0 * moment - m3) / (2.0 * h);
        } else {
            shear = ei(1) * (y(3) - 2.0 * y(2) + 2.0 * y0 - ym1) / (2.0 * h * h * h) + q * slope;
        }
    } else if (i == n) {
        moment = 0.0;
        shear = Analysis_Scalars.Tip_Shear;
        slope = (y(n) - y(n - 1)) / h;
    } else {
        moment = ei(i) * (y(i - 1) - 2.0 * y(i) + y(i + 1)) / (h * h);
        slope = (y(i + 1) - y(i - 1)) / (2.0 * h);
        if (i == 2) {
            const double m3 = ei(3) * (y(2) - 2.0 * y(3) + y(4)) / (h * h);
            shear = q * slope + (m3 - moment_above) / (2.0 * h);
        } else {
            shear = q * slope + (ei(i + 1) * (y(i) - 2.0 * y(i + 1) + y(i + 2)) / (h * h) - moment_above) / (2.0 * h);
        }
    }
    return {moment, shear, slope, Combined_Stress(i, moment, q)};
}

bool Soil_Movement_In_Use() {
    return Is_True(Run_Status.ib_Soil_Move_One) || Is_True(Run_Status.ib_Soil_Move_All);
}

// Pairs of neighbouring nodes, the last with the point extrapolated below the tip, whose
// deflections have strictly opposite signs.
int Count_Zero_Deflection_Points(int n) {
    int count = 0;
    for (int k = 1; k <= n; ++k) {
        const double a = Node_Arrays.Y_Node(k);
        const double b = Node_Arrays.Y_Node(k + 1);
        if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++count;
    }
    return count;
}

}  // namespace

double Output_Value(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

double Soil_Reaction_At_Node(int i) {
    const double y = Node_Arrays.Y_Node(i);
    double p = -Node_Arrays.Es_Node(i) * y;
    if (Soil_Movement_In_Use()) p = -Node_Arrays.Es_Node(i) * (y - Soil_Movement.Node_Soil_Movement(i));
    if (std::isnan(p) && y == 0.0) p = 0.0;
    return p;
}

void Compute_Node_Forces(int i) {
    auto& na = Node_Arrays;
    if (i <= 2) na.EI_Node(2) = na.EI_Node(1);
    const Node_Force_Values f = Evaluate_Node_Forces(i, i >= 2 ? na.M_Node(i - 1) : 0.0);
    if (i == 1) {
        const int load_type = Analysis_Scalars.i_Head_Load_Type;
        Pile_Maxima.Pile_Head_Slope = f.Slope;
        if (load_type == 4 || load_type == 5) Analysis_Scalars.Head_Shear = f.Shear;
        if (load_type == 2 || load_type == 3 || load_type == 5) Analysis_Scalars.Head_Moment = f.Moment;
    }
    na.M_Node(i) = f.Moment;
    Pile_Maxima.Node_Moment = f.Moment;
    na.V_Node(i) = f.Shear;
    Pile_Maxima.Node_Shear = f.Shear;
    na.Slope_Node(i) = f.Slope;
    Pile_Maxima.Node_Slope = f.Slope;
    Pile_Maxima.Node_Stress = f.Stress;
    if (std::fabs(f.Stress) > std::fabs(Pile_Maxima.Max_Stress)) Pile_Maxima.Max_Stress = f.Stress;
}

int First_Node_Not_Finite(const char*& what) {
    const int n = Analysis_Scalars.i_Number_of_Nodes;
    double moment_above = 0.0;
    for (int i = 1; i <= n; ++i) {
        const Node_Force_Values f = Evaluate_Node_Forces(i, moment_above);
        moment_above = f.Moment;
        const struct {
            double Value;
            const char* Name;
        } values[] = {{Node_Arrays.Y_Node(i), "deflection"}, {f.Slope, "slope"},
                      {f.Moment, "bending moment"},        {f.Shear, "shear force"},
                      {Soil_Reaction_At_Node(i), "soil reaction"}, {f.Stress, "combined stress"}};
        for (const auto& v : values) {
            if (!std::isfinite(v.Value)) {
                what = v.Name;
                return i;
            }
        }
    }
    return 0;
}

void Write_Load_Case_Results(int c, int iterations, Logical converged, Logical analysed) {
    Case_Summary.b_Case_Solved(c) = Is_True(converged) ? L_True : L_False;
    const int completion = !Is_True(analysed) ? 2 : (Is_True(converged) ? 1 : 0);
    Write_Case_Plot_Header(c, completion);
    if (!Is_True(converged)) return;

    Write_Case_Heading(c);
    Analysis_Scalars.Max_Force_Imbalance = 0.0;
    Analysis_Scalars.Max_Moment_Imbalance = 0.0;
    Pile_Maxima.Max_Moment = 0.0;
    Pile_Maxima.Max_Stress = 0.0;
    Pile_Maxima.Max_Shear = 0.0;
    Write_Node_Table_Header();

    const int n = Analysis_Scalars.i_Number_of_Nodes;
    auto& na = Node_Arrays;
    auto& sm = Section_Case_Maxima;
    for (int i = 1; i <= n; ++i) {
        Compute_Node_Forces(i);
        const double moment = na.M_Node(i);
        const double shear = na.V_Node(i);
        const double y = na.Y_Node(i);
        if (std::fabs(Pile_Maxima.Max_Moment) < std::fabs(moment)) {
            Pile_Maxima.Max_Moment = moment;
            Pile_Maxima.Depth_Max_Moment = na.X_Node(i);
        }
        const int s = Section_Node_Map.Node_Section(i);
        if (std::fabs(sm.Section_Case_Max_M(s, c)) < std::fabs(moment)) {
            sm.Section_Case_Max_M(s, c) = moment;
            sm.i_Node_Max_M(s, c) = i;
        }
        if (std::fabs(Pile_Maxima.Max_Shear) < std::fabs(shear)) {
            Pile_Maxima.Max_Shear = shear;
            Pile_Maxima.Depth_Max_Shear = na.X_Node(i);
        }
        if (std::fabs(sm.Section_Case_Max_V(s, c)) < std::fabs(shear)) {
            sm.Section_Case_Max_V(s, c) = shear;
            sm.i_Node_Max_V(s, c) = i;
        }

        const double p = Soil_Reaction_At_Node(i);
        na.P_Node(i) = p;
        Pile_Maxima.Node_Soil_Reaction = p;

        Case_Node_Results.Case_Y(i, c) = y;
        Case_Node_Results.Case_M(i, c) = moment;
        Case_Node_Results.Case_V(i, c) = shear;
        Case_Node_Results.Case_P(i, c) = p;
        Case_Node_Results.Case_EI(i, c) = na.EI_Node(i);
        double& envelope = Case_Node_Results.Deflection_Envelope(i);
        envelope = (c == 1) ? std::fabs(y) : std::fmax(envelope, std::fabs(y));

        if (i == 1) {
            Case_Summary.Case_Head_Shear(c) = shear;
            Case_Summary.Case_Slope_Top(c) = Pile_Maxima.Pile_Head_Slope;
            Case_Summary.Case_Vtop(c) = shear;
            Case_Summary.Case_Mtop(c) = moment;
            Case_Summary.Case_Ytop(c) = y;
        }
        const Node_Output_Row row{i,
                                  Output_Value(y),
                                  Output_Value(na.Slope_Node(i)),
                                  Output_Value(moment),
                                  Output_Value(shear),
                                  Output_Value(p)};
        Write_Node_Output(row);
    }

    Case_Summary.Case_Head_Deflection(c) = na.Y_Node(1);
    Case_Summary.Case_Head_Rotation(c) = Case_Summary.Case_Slope_Top(c);
    Case_Summary.Case_Max_Moment(c) = Pile_Maxima.Max_Moment;
    Case_Summary.Case_Max_Shear(c) = Pile_Maxima.Max_Shear;
    Case_Summary.Case_Depth_Max_Moment(c) = Pile_Maxima.Depth_Max_Moment;
    Case_Summary.Case_Depth_Max_Shear(c) = Pile_Maxima.Depth_Max_Shear;
    Case_Summary.i_Zero_Deflection_Points = Count_Zero_Deflection_Points(n);
    Write_Case_Notes_And_Summary(c, iterations);
}

// The layering correction by equivalent depths (Georgiadis 1983), once per run: the physical
// depths of the layer tops below the ground, the rock flags, and, with the option
// UseLayeringCorrection, the equivalent depth of each layer below the first from the resistance
// integrals of the layers above it, with its report table.
// Writes Layering_Correction_Arrays, the report and the run-message file; reads
// Soil_Layer_Table, PY_Type_Names, XGround, Pile_Length, IUNITS and the options
// UseLayeringCorrection and UseinSoilsofSameType.
#include <algorithm>
#include <string>

#include "records/node_arrays.h"
#include "records/pile_geometry.h"
#include "records/soil_layer_table.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"
#include "soil/layer_work.h"
#include "soil/layering_correction.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/soil_phases.h"

namespace {

const char* const Line_Start = "Starting computations of layering depth corrections";

const char* const Title = "Layering Correction Equivalent Depths of Soil & Rock Layers";
const char* const Header_Lines[] = {
    "         Top of    Equivalent                                                ",
    "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
    "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
    " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
};
const char* const Header_Units_US = "           ft          ft         Above    Rock Layer      lbs         lbs   ";
const char* const Header_Units_SI = "         meters      meters       Above    Rock Layer      kN          kN    ";
const char* const Header_Rule = "-----  ----------  ----------  ----------  ----------  ----------  ----------";
const char* const Cell_Not_Applicable = "    N.A.  ";
const char* const Cell_Yes = "    Yes   ";
const char* const Cell_No = "    No    ";
const char* const Cell_Not_Applicable_12 = "    N.A.    ";
const char* const Cell_No_12 = "    No      ";
const char* const Notes[] = {
    "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
    "       for Layer n. Layering correction equivalent depths are computed only ",
    "       for soil types with both shallow-depth and deep-depth expressions for ",
    "       peak lateral load transfer. These soil types are soft and stiff clays, ",
    "       non-liquefied sands, and cemented c-phi soil. ",
};

// The layers whose top and every layer below keep their physical depth: rock, and frozen soil.
const char* const Rock_Keys[] = {"WeakRock", "Vuggy LS", "Piedmont", "MassRock", "Frz Soil"};

bool Is_Rock_Key(const std::string& key) {
    for (const char* rock : Rock_Keys) {
        if (key == rock) return true;
    }
    return false;
}

// The solver of a layer by its key; nullptr for a key without one (the layer keeps its physical
// depth).
bool (*Solver_Of(const std::string& key))(int) {
    if (key == "SoftClay" || key == "SoftClyJ") return Solve_Eq_Depth_Soft_Clay;
    if (key == "StfClyBW") return Solve_Eq_Depth_Stiff_Clay_Free_Water;
    if (key == "StfClyAW" || key == "StfClyAK") return Solve_Eq_Depth_Stiff_Clay_No_Water;
    if (key == "Sand") return Solve_Eq_Depth_Reese_Sand;
    if (key == "API Sand") return Solve_Eq_Depth_API_Sand;
    if (key == "Cem Silt") return Solve_Eq_Depth_Cemented_Silt;
    return nullptr;
}

// Depths of the table: feet in US runs, metres otherwise.
void Write_Cell(const char* text) { Write_Formatted(Unit_Report, "(A,$)", {text}); }

void Write_Report(int n) {
    const Layering_Correction_Arrays_Type& L = Layering_Correction_Arrays;
    Write_Section_Header(Title, 59);
    for (const char* line : Header_Lines) Write_Text_Line(Unit_Report, line);
    Write_Text_Line(Unit_Report, Run_Options.IUNITS == 1 ? Header_Units_US : Header_Units_SI);
    Write_Text_Line(Unit_Report, Header_Rule);
    for (int k = 1; k <= n; ++k) {
        Write_Integer_Field(k, 3);
        Write_Indent(4);
        Write_Real_Field(PY_Report_Depth(Soil_Layer_Table.XLayerTop(k)), 10);
        Write_Indent(2);
        Write_Real_Field(PY_Report_Depth(L.XLayerTop_Eq(k)), 10);
        Write_Indent(2);
        if (k == 1) Write_Cell(Cell_Not_Applicable);
        else Write_Cell(Is_True(L.b_Same_Type_Above(k)) ? Cell_Yes : Cell_No);
        Write_Indent(2);
        if (Is_True(L.b_Rock_Or_Below_Rock(k))) {
            Write_Cell(Cell_Yes);
            Write_Indent(2);
            Write_Cell(Cell_Not_Applicable_12);
            Write_Indent(2);
            Write_Cell(Cell_Not_Applicable_12);
            Write_Line_End();
            continue;
        }
        Write_Cell(Cell_No_12);
        Write_Real_Field(L.F0_Layer(k), 10);
        Write_Indent(2);
        if (k == n) Write_Cell(Cell_Not_Applicable);
        else Write_Real_Field(L.F1_Layer(k), 10);
        Write_Line_End();
    }
    Write_Blank_Line(Unit_Report);
    for (const char* line : Notes) Write_Text_Line(Unit_Report, line);
    Write_Blank_Line(Unit_Report);
    Write_Blank_Line(Unit_Report);
}

// F1 of layer k and F0 of the layer below it; the last layer has no F1.
void Advance_Integrals(int k, int n) {
    if (k >= n) return;
    Layering_Correction_Arrays_Type& L = Layering_Correction_Arrays;
    Compute_F1(k);
    L.F0_Layer(k + 1) = L.F0_Layer(k) + L.F1_Layer(k);
}

}  // namespace

void Compute_Layering_Correction() {
    Write_Formatted(Unit_Messages, "(A,/)", {Line_Start});
    Layering_Correction_Arrays_Type& L = Layering_Correction_Arrays;
    const Soil_Layer_Table_Type& T = Soil_Layer_Table;
    const int n = std::min(T.i_Number_of_Layers, Max_Layers);
    if (n == 1) {
        L.XLayerTop_Eq(1) = 0.0;
        return;
    }
    // Without layers there is nothing to correct.
    if (n < 1) return;
    for (int k = 2; k <= n; ++k) L.XLayerTop_Eq(k) = T.XLayerTop(k) - Analysis_Scalars.XGround;
    L.F0_Layer.Fill(0.0);
    L.F1_Layer.Fill(0.0);
    L.b_Same_Type_Above.Fill(L_False);
    L.b_Rock_Or_Below_Rock.Fill(L_False);

    for (int k = 1; k <= n; ++k) {
        if (!Is_Rock_Key(Layer_PY_Key(k))) continue;
        for (int j = k; j <= n; ++j) L.b_Rock_Or_Below_Rock(j) = L_True;
        break;
    }

    // The correction itself, when asked for; without it the integrals would serve nothing, and
    // a property function could end the run on an interface no criterion evaluates (a clay over
    // frozen soil). Errors recorded by the property functions on the way do not stop it: the run
    // ends on them once it is done.
    if (!Is_True(Run_Status.ib_UseLayeringCorrection)) return;
    L.F0_Layer(1) = 0.0;
    Compute_F1_Top_Layer();
    L.F0_Layer(2) = L.F1_Layer(1);
    for (int k = 2; k <= n; ++k) {
        if (Is_True(L.b_Rock_Or_Below_Rock(k))) continue;
        if (T.XLayerTop(k) >= Pile_Geometry.Pile_Length) continue;
        if (T.i_SoilLayer_py_Type(k) == T.i_SoilLayer_py_Type(k - 1)) {
            L.b_Same_Type_Above(k) = L_True;
            if (!Is_True(Run_Status.ib_UseinSoilsofSameType)) {
                // The layer continues the one above it.
                L.XLayerTop_Eq(k) = L.XLayerTop_Eq(k - 1) + (T.XLayerBottom(k - 1) - T.XLayerTop(k - 1));
                Advance_Integrals(k, n);
                continue;
            }
        }
        // A layer refused by its solver ends the run: no further layer and no table.
        if (bool (*solve)(int) = Solver_Of(Layer_PY_Key(k))) {
            if (!solve(k)) return;
        }
        Advance_Integrals(k, n);
    }
    Write_Report(n);
}

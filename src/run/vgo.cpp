// The entry point VGO and its run sequence: version check, control file, the four files, the
// reader, echo and unit conversion, the section analysis, the load cases and the studies after
// them, Runtime Error 82 for a value not finite in the report or the plot file, the end lines,
// the warning summary, the run times and the status.
// Writes Run_Status, Run_Options constants, Run_Files, PY_Type_Names and Run_Sequence; starts
// every call from the reset of all records (run_reset.cpp).
#include "run/vgo.h"

#include <string>

#include "analysis/analysis_phases.h"
#include "analysis/case_results.h"
#include "records/node_arrays.h"
#include "input/input_file.h"
#include "input/input_reader.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "records/soil_layer_table.h"
#include "input/unit_conversion.h"
#include "records/unit_labels.h"
#include "platform/platform.h"
#include "base/edit_format.h"
#include "echo/input_echo.h"
#include "base/message_block.h"
#include "base/report_writer.h"
#include "base/error_records.h"
#include "run/load_case_loop.h"
#include "run/run_files.h"
#include "run/run_reset.h"
#include "base/run_status.h"
#include "section/section_analysis.h"
#include "records/mc_curve_tables.h"
#include "soil/layer_work.h"
#include "soil/py_criteria.h"
#include "soil/py_curve_work.h"
#include "soil/soil_phases.h"

namespace {

// Step 4 on records that Reset_Engine_Records has just put back to a fresh process's state:
// the zeros of the step (property-point count, warning counts and flags, error code, Y_Node, the
// case maxima per section, the node results per case, the rock flags below the top layer, the
// case counts) are already there; what remains are the keys, the constants and the values that
// are not zero.
void Set_Up_Call() {
    Fill_PY_Type_Names();
    Run_Options.i_Units_US = 1;
    Run_Options.i_Units_SI = 2;
    Run_Options.i_Type_EI_Only = 2;
    Run_Options.i_Type_Pile_Analysis = 3;
    Run_Options.i_Max_EI_Changes = 3;
    Run_Status.ib_PrintSummaryOnly = L_False;
    Run_Status.ib_Full_Output = L_True;
    Run_Status.ib_PrintNarrowReport = L_False;
    Run_Status.ib_Cyclic_Loading = L_False;
    Run_Status.ib_Kmatrix_Phase = L_False;
    PY_Curve_Work.J_Default = 0.5;
    Layering_Correction_Arrays.XLayerTop_Eq(1) = 0.0;
    Layering_Correction_Arrays.XLayerTop_Eq.Fill(2, Max_Layers, Not_Computed_Depth);
}

void Write_Line_2() {
    Write_Formatted(Unit_Plot, "(I5,T120,A)", {Pile_Geometry.i_Number_of_Sections, "Line 2 : Total number of sections"});
}

// Step 13: bending properties only.
void Run_Bending_Properties_Only() {
    Run_Status.i_Number_of_Cases = 0;
    Write_Line_2();
    // The section analysis of a bending-only run turns entered fractions into forces and drops
    // thrusts beyond the section's capacities, leaving its own list behind; every section starts
    // again from the list entered, or from the thrusts of a section with user curves before it.
    Axial_Thrust_List_Type kept = Axial_Thrust_List;
    for (int s = 1; s <= Pile_Geometry.i_Number_of_Sections; ++s) {
        Run_Status.i_Current_Section = s;
        Write_Formatted(Unit_Messages, "(A,I0)", {"Start computing nonlinear bending stiffness of EI only section ", s});
        if (s == 1) {
            Write_Section_Header("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness", 71);
            Write_Formatted(Unit_Report, "(A,/)", {"Axial thrust force values were determined from input values"});
            Write_Formatted(Unit_Report, "(A,I0,/)",
                            {"Number of Pile Sections Analyzed = ", Pile_Geometry.i_Number_of_Sections});
        }
        Write_Formatted(Unit_Report, "(A,I0,A)", {"Pile Section No. ", s, ":"});
        Write_Text_Line(Unit_Report, "-------------------");
        Axial_Thrust_List = kept;
        Compute_Section_Properties();
        if (Run_Status.i_Error_Code > 0) return;
        if (Output_Files_Failed()) return;
        // user thrusts are forces: they stand for later sections only where thrusts are forces
        if (Pile_Section(s).i_Section_Type == Section_User_Curves && Run_Options.i_Axial_Thrust_Mode > 1)
            kept = Axial_Thrust_List;
        Write_Formatted(Unit_Messages, "(A,I0,/)",
                        {"Completed computing nonlinear bending stiffness of EI only section ", s});
    }
    Run_Sequence.MC_End_Time = Platform_Wall_Seconds();
}

// Step 14: the mesh of a pile analysis.
void Build_Mesh() {
    Join_Layer_Tops();
    Soil_Layer_Table.XLayerTop(1) = Analysis_Scalars.XGround;
    Write_Line_2();
    const int n = Run_Options.i_Number_of_Pile_Increments;
    Analysis_Scalars.i_Number_of_Nodes = n + 1;
    const double h = Pile_Geometry.Pile_Length / n;
    Analysis_Scalars.Increment_Length = h;
    for (int i = 1; i <= n + 1; ++i) Node_Arrays.X_Node(i) = (i - 1) * h;
    Node_Arrays.X_Node(n + 1) = Pile_Geometry.Pile_Length;
    Run_Sequence.Run_Pile_Length = Pile_Geometry.Pile_Length;
}

// Step 15: the moment-curvature tables of every section before the load cases.
void Run_Section_Analysis() {
    Assign_Nodes_To_Sections(Analysis_Scalars.i_Number_of_Nodes);
    for (int s = 1; s <= Pile_Geometry.i_Number_of_Sections; ++s) {
        Run_Status.i_Current_Section = s;
        if (s == 1) {
            Write_Section_Header("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness", 71);
            const char* source = Is_True(Run_Status.ib_ComputeInteraction)
                                     ? "Axial thrust force values were determined from input values"
                                 : Is_True(Run_Status.ib_UseLRFD)
                                     ? "Axial thrust force values were determined from LRFD load combinations"
                                     : "Axial thrust force values were determined from pile-head loading conditions";
            Write_Formatted(Unit_Report, "(A,/)", {source});
            Write_Formatted(Unit_Report, "(A,I0,/)",
                            {"Number of Pile Sections Analyzed = ", Pile_Geometry.i_Number_of_Sections});
        }
        Write_Formatted(Unit_Report, "(A,I0,A)", {"Pile Section No. ", s, ":"});
        Write_Text_Line(Unit_Report, "-------------------");
        Write_Formatted(Unit_Messages, "(A,I0,/)", {"Starting computation of nonlinear bending stiffness for section ", s});
        Compute_Section_Properties();
        if (Run_Status.i_Error_Code > 0) return;
        if (Output_Files_Failed()) return;
        Write_Formatted(Unit_Messages, "(A,I0,/)",
                        {"Completed computation of nonlinear bending stiffness for section ", s});
    }
    Run_Sequence.MC_End_Time = Platform_Wall_Seconds();
    Run_Sequence.Run_Pile_Length = Pile_Geometry.Pile_Length;
}

// What the printing of p-y curves reads from the lateral analysis: the deflection envelope of
// the load cases, and the node-to-section map it rebuilds with the regular mesh.
PY_Curve_Print_Services PY_Print_Services() {
    return {&Case_Node_Results.Deflection_Envelope, Assign_Nodes_To_Sections};
}

// Steps 16 to 18 of a pile analysis. Returns with i_Error_Code positive on a run-ending error.
void Run_Pile_Analysis() {
    Build_Mesh();
    if (Run_Options.i_Analysis_Type == 3) {
        Run_Section_Analysis();
        if (Run_Status.i_Error_Code > 0) return;
    }

    const int kept_print = Run_Options.i_PrintPYCurves;
    Run_Options.i_PrintPYCurves = 0;
    if (Is_True(Run_Status.ib_UseLRFD)) {
        const int n = LRFD_Combinations.i_Number_of_LRFD_Combinations;
        Run_Status.i_Number_of_Cases = n;
        Load_Case_Table.i_Number_of_Loads = n;
        for (int lc = 1; lc <= n; ++lc) Load_Case_Table.b_Run_Analysis(lc) = L_True;
    } else {
        Run_Status.i_Number_of_Cases = Load_Case_Table.i_Number_of_Loads;
    }
    Compute_Layering_Correction();
    Run_Options.i_PrintPYCurves = kept_print;
    if (Run_Status.i_Error_Code > 0) return;
    if (Run_Options.i_PrintPYCurves != 0) {
        Report_PY_Curves_at_Specified_Depths(Run_Options.i_ExtendPYCurves, PY_Print_Services());
        if (Run_Status.i_Error_Code > 0) return;
        Run_Options.i_PrintPYCurves = 0;
    } else {
        Write_Formatted(Unit_Plot, "(I5,T120,A)", {0, "Line 6 : number of output p-y curves"});
    }

    Run_Load_Case_Loop(Run_Sequence.i_Analysed_Cases, Run_Sequence.i_Converged_Cases);
    if (Run_Status.i_Error_Code > 0) return;
    if (Output_Files_Failed()) return;

    Write_Pile_Head_Response_Summary();
    Write_Text_Line(Unit_Messages, "Completed Analysis of All Pile Loading Cases");

    if (kept_print == 1) {
        if (Run_Options.i_ExtendPYCurves == 1) {
            Run_Options.i_PrintPYCurves = 1;
            Report_PY_Curves_at_Specified_Depths(2, PY_Print_Services());
        }
        Run_Options.i_PrintPYCurves = 0;
    } else {
        Run_Options.i_PrintPYCurves = kept_print;
    }
    if (Output_Files_Failed()) return;

    // The three studies run whatever code an earlier one left: the code standing at the end
    // decides the status. A failed write ends the run between them: the status is then 281
    // whatever a later study records.
    if (Is_True(Run_Status.ib_ComputeKmatrix)) {
        const double condition1 = Load_Case_Table.Load_Condition1(1);
        const double condition2 = Load_Case_Table.Load_Condition2(1);
        const double thrust = Load_Case_Table.Axial_Thrust_Load(1);
        const int load_type = Load_Case_Table.i_Load_Type(1);
        Kmatrix_Case1(1) = condition1;
        Kmatrix_Case1(2) = condition2;
        Kmatrix_Case1(3) = thrust;
        Write_Formatted(Unit_Messages, "(/,A,/)", {"Computing pile-head stiffness matrix components"});
        Run_Status.ib_Kmatrix_Phase = L_True;
        Run_Head_Stiffness_Analysis();
        Report_Head_Stiffness_Matrix();
        Run_Status.ib_Kmatrix_Phase = L_False;
        Load_Case_Table.Load_Condition1(1) = condition1;
        Load_Case_Table.Load_Condition2(1) = condition2;
        Load_Case_Table.Axial_Thrust_Load(1) = thrust;
        Load_Case_Table.i_Load_Type(1) = load_type;
        Kmatrix_Case1(1) = condition1;
        Kmatrix_Case1(2) = condition2;
        Kmatrix_Case1(3) = thrust;
    }
    if (Output_Files_Failed()) return;
    if (Is_True(Run_Status.ib_ComputePushover)) {
        Run_Pushover_Analysis();
    } else {
        Write_Formatted(Unit_Plot, "(3I5,T120,A)",
                        {0, 0, 0, "Line 16: Number pushover steps computed, pushover BC type"});
    }
    if (Output_Files_Failed()) return;
    if (Is_True(Run_Status.ib_ComputePileBuckling)) {
        Run_Pile_Buckling_Analysis();
    } else {
        Write_Formatted(Unit_Plot, "(I5,2E15.7,T120,A)",
                        {0, 0.0, 0.0, "Line 18: Number of buckling points computed, Vtop, Mtop"});
    }
}

// Steps 4 to 18: everything between the version check and the end of the run.
void Run_Analysis() {
    if (!Read_Control_File()) return;
    if (!Open_Run_Files()) return;

    const std::string word = Read_Header_Word();
    if (word == "DUZAVA11" || word == "VEDOV-OZ") {
        Read_Input_File();
        if (Run_Status.i_Error_Code > 0) return;
    }
    Write_Formatted(Unit_Messages, "(A,/)", {"Reading of input data completed"});
    if (Output_Files_Failed()) return;

    if (Run_Options.IUNITS == 1) Run_Status.ib_Units_Converted = L_False;
    if (Run_Options.IUNITS == 2) Run_Status.ib_Units_Converted = L_True;
    Set_Unit_Labels(Run_Options.IUNITS);
    if (!Rewind_Report_File()) return;

    Write_Formatted(Unit_Plot, "(3I5)",
                    {Run_Options.i_Analysis_Type, Run_Options.IUNITS, Is_True(Run_Status.ib_ComputeKmatrix) ? 1 : 0});

    Join_Layer_Tops();
    Soil_Layer_Table.XLayerTop(1) = Analysis_Scalars.XGround;

    Write_Input_Echo();
    if (Run_Status.i_Error_Code > 0) return;
    if (Output_Files_Failed()) return;
    if (Run_Options.IUNITS == 1) {
        Convert_Units_US();
    } else {
        Convert_Units_SI();
    }
    if (Run_Status.i_Error_Code > 0) return;
    MC_Curve_Tables.b_MC_Yield_Curves = L_False;

    if (Run_Options.i_Analysis_Type == 2) {
        Run_Bending_Properties_Only();
        return;
    }
    Run_Pile_Analysis();
}

// Runtime Error 82: a value that is not a finite number was written to the report or the plot
// file. Values: the line, the file, the line's text (the report line, or the plot record's label
// from column 120).
const Message_Block Not_Finite_Written{
    Message_Kind::Runtime_Error, 82, Message_Files::Report_Then_Messages,
    {"", "", "**** Runtime Error No. 82 ****", "", "An error in the analysis was detected by the program. ", "",
     "Problem:  A computed value that is not a finite number (Not-a-Number or infinite)",
     "          was written in line {I0} of the {A} file:", "          {A}",
     "          Results that hold such a value cannot be used.", "",
     "Solution: Please check the input data for values that are too large, too small or out of",
     "          proportion (dimensions, areas, strengths, loads), and repeat the analysis.", ""}};

void Write_End_Line(const char* text) {
    Write_Formatted(Unit_Messages, "(/,A,/)", {text});
    Write_Formatted(Unit_Report, "(/,A,/)", {text});
}

// The error that decides the end of the run: the one standing, else one that ended a case or a
// study while the run went on.
int Run_Error_Code() {
    return Run_Status.i_Error_Code > 0 ? Run_Status.i_Error_Code : Run_Status.i_Kept_Error_Code;
}

// Steps 19 and 20: the end lines, the warning summary and the end sentence.
void Write_End_Of_Run() {
    const int code = Run_Error_Code();
    Write_Error_End_Line(code);
    if (Warning_Log.i_Warning_Total > 0) {
        Write_Formatted(Unit_Messages, "(/,/,A,/,/)",
                        {"The analysis ended with one or more warning messages. See the output report file for more details."});
        Write_Warning_Summary();
    }
    if (code != 0) return;
    const int cases = Run_Status.i_Number_of_Cases;
    const int analysed = Run_Sequence.i_Analysed_Cases;
    const int converged = Run_Sequence.i_Converged_Cases;
    if (converged == cases) {
        Write_End_Line("The analysis ended normally. ");
    } else if (analysed == 0) {
        Write_End_Line("No analysis was performed. ");
    } else if (converged == analysed) {
        Write_End_Line("The analysis ended normally. ");
    } else {
        Write_End_Line("The analysis ended with one or more load cases with no solution. ");
    }
}

// Step 21.
int Run_Result() {
    if (Run_Error_Code() > 0) return Run_Error_Code();
    if (Run_Status.i_Number_of_Cases > 0 && Run_Sequence.i_Analysed_Cases == 0) return -502;
    if (Run_Sequence.i_Converged_Cases < Run_Sequence.i_Analysed_Cases) return -500;
    int distinct = 0;
    int number = 0;
    for (int i = 1; i <= Max_Warning_Number; ++i) {
        if (Warning_Log.Warning_Count(i) != 0) {
            ++distinct;
            number = i;
        }
    }
    if (distinct > 1) return -300;
    if (distinct == 1) return -number;
    return 0;
}

// Step 22: run times, prepared in memory with a decimal point whatever the report's symbol.
void Write_Run_Times() {
    auto seconds = [](double value) {
        std::string text = Format_Text("(F15.3)", {value});
        return text.substr(text.find_first_not_of(' '));
    };
    const double now = Platform_Wall_Seconds();
    Write_Text_Line(Unit_Messages, "Runtime in moment-curvature computations = " +
                                       seconds(Run_Sequence.MC_End_Time - Run_Sequence.Start_Time) + " seconds");
    Write_Text_Line(Unit_Messages,
                    "Total runtime for analysis               = " + seconds(now - Run_Sequence.Start_Time) + " seconds");
}

void Close_Run_Files() {
    Platform_Close_Input(Unit_Input);
    Close_Output_Files();
}

}  // namespace

// A run whose report or plot file holds a value that is not finite has no result to stand on,
// whatever else it computed.
void End_Run_With_Not_Finite_Output() {
    const Not_Finite_Output_Type& note = Not_Finite_Output;
    if (Run_Status.i_Error_Code > 0 || note.Line_Number == 0) return;
    std::string where = note.Line_Text;
    constexpr std::size_t Plot_Label_Column = 120;
    if (note.File_Name == "plot" && where.size() >= Plot_Label_Column) where = where.substr(Plot_Label_Column - 1);
    const std::size_t first = where.find_first_not_of(' ');
    where = first == std::string::npos ? std::string() : where.substr(first);
    Report_Message_Block(Not_Finite_Written, {note.Line_Number, note.File_Name, where});
}

extern "C" std::int32_t VGO(std::int32_t version_key, std::int32_t decimal_mode, std::int32_t /*unused*/) {
    if (version_key != Version_Key) return 99;
    // Every call starts from a fresh process's records, options included.
    Reset_Engine_Records_If_Written();
    Run_Sequence.Start_Time = Platform_Wall_Seconds();
    Run_Sequence.MC_End_Time = Run_Sequence.Start_Time;
    Run_Files.Decimal_Mode = decimal_mode == 2 ? "COMMA" : "POINT";
    Run_Files.Version_String = Engine_Version;
    if (!Unit_Console.Memory_Mode) {
        Unit_Console.File = Platform_Standard_Error();
        Unit_Console.Symbol = Decimal_Symbol::Point;
    }
    Set_Up_Call();

    Run_Analysis();
    End_Run_With_Not_Finite_Output();

    // A failed write the analysis did not stop at is named before the end lines.
    Output_Files_Failed();
    Write_End_Of_Run();
    const int status = Run_Result();
    Write_Run_Times();
    Close_Run_Files();
    return Status_After_Writes(status);
}

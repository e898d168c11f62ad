// The run's own records: the status and option flags (Run_Status), the options and named
// constants (Run_Options), the file names (Run_Files) and the p-y type keys (PY_Type_Names).
// Written by the entry point and the OPTIONS reader; read everywhere.
#pragma once

#include <string>

#include "platform/fixed_array.h"
#include "platform/logical.h"

struct Run_Status_Type {
    int i_Error_Code;        // 0 none, 100+n input error n, 200+n runtime error n, 999 internal
    int i_Kept_Error_Code;   // an error that ended a case or a study while the run went on, kept
                             // for the run's status: 0 none, 200+n
    int i_Current_Section;   // section being read, echoed or analysed
    int i_Section_Kind;      // kind code of the current section type
    int i_Number_of_Cases;   // load cases (or LRFD combinations) to analyse
    int i_Current_Case;      // load case being analysed
    int i_Current_Load_Case; // load case whose set-up stands
    int i_Kmatrix_Step;      // step of the stiffness-matrix analysis
    int i_Dist_Load_Case;    // distributed-load profile applied: the case, or 0 for the single one
    Logical ib_Dist_Load_One, ib_Dist_Load_All;   // UseDistributedLoading ONE / ALL
    Logical ib_Use_Opposite_Direction;            // opposite load for batter and soil movement
    Logical ib_Soil_Move_One, ib_Soil_Move_All;   // UseSoilMovement ONE / ALL
    Logical ib_ComputeKmatrix, ib_ComputePushover, ib_ComputePileBuckling;
    Logical ib_ComputeInteraction;                // thrusts taken from the input list
    Logical ib_ComputeShearCapacity;              // stored only
    Logical ib_Kmatrix_Phase;                     // true while the stiffness matrix runs
    Logical ib_Full_Output;                       // false when PrintSummaryOnly YES
    Logical ib_PrintNarrowReport;
    Logical ib_PrintPYCurves;
    Logical ib_PrintSummaryOnly;
    Logical ib_Cyclic_Loading;                    // Loading CYCLIC
    Logical ib_UseLRFD, ib_UseLayeringCorrection, ib_UseinSoilsofSameType, ib_UsePYModifiers;
    Logical ib_UseTipShear, ib_UseTipMoment, ib_UseSideResistanceMoment;
    int i_Side_Resistance_Mode;                   // side-resistance term mode
    Logical ib_Units_Converted;                   // problem data already in internal units
    int i_Max_Moment_Imbalance_Node, i_Max_Force_Imbalance_Node;
    Logical ib_No_Prestress_Report;
};
inline Run_Status_Type Run_Status;

struct Run_Options_Type {
    // --- named constants, set by the entry point at every call ---
    int i_Units_US;            // IUNITS code of US customary units (1)
    int i_Units_SI;            // IUNITS code of SI units (2)
    int i_Type_EI_Only;        // i_Analysis_Type of a bending-properties-only run (2)
    int i_Type_Pile_Analysis;  // i_Analysis_Type of a pile analysis (3)
    int i_Max_EI_Changes;      // EI-damping countdown at which a case may converge (3)
    // --- OPTIONS block values; no default unless the options reader sets one ---
    double Convergence_Tolerance;   // in (US) or m (SI)
    double Max_Deflection_Limit;    // in (US) or m (SI)
    int i_Interaction_Code;         // 1 AASHTO, 2 ACI318, 3 Eurocode2; stored only
    int i_Analysis_Type;            // 2 bending properties only, 3 pile analysis
    int IUNITS;                     // 1 US customary, 2 SI
    int i_Iterations_Limit;         // 30..1000
    int i_Number_of_Pile_Increments;  // 40..500
    int i_PrintPYCurves;            // 1 or 0, twin of ib_PrintPYCurves
    int i_ExtendPYCurves;           // 1: print curves after the cases with the envelope
    int i_Axial_Thrust_Mode;        // how a bending-only run picks its thrusts
};
inline Run_Options_Type Run_Options;

// US customary units (lb, in) in the run; any other code is taken as SI (kN, m).
inline bool US_Units() { return Run_Options.IUNITS == 1; }

struct Run_Files_Type {
    std::string Decimal_Mode;       // "COMMA" or "POINT"
    std::string Version_String;     // engine version printed in the banner
    std::string Input_File_Name;    // control-file line 1
    std::string Report_File_Name;   // line 2
    std::string Plot_File_Name;     // line 3
    std::string Message_File_Name;  // line 4
    std::string User_Name;          // line 5
    std::string User_Company;       // line 6
};
inline Run_Files_Type Run_Files;

// The p-y criterion keys, ten characters blank-padded, indexed by i_SoilLayer_py_Type.
inline Fixed_Array<std::string, 1, 20> PY_Type_Names;

inline constexpr int Version_Key = 11005;
inline constexpr const char* Engine_Version = "2019-11.005";

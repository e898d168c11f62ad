// The prestressing strands of a prestressed concrete section (types 5 to 10) and the strand
// table of seven strand types. Automatically arranged strands are placed here by the bar and
// strand placers.
// Writes the current Pile_Section record (strand fields and the shared bar lists), the report
// (error lines) and i_Error_Code; reads Run_Options (units).
#include <string>

#include "input/input_errors.h"
#include "input/section_readers.h"
#include "base/run_status.h"
#include "records/bar_placement.h"

namespace {

// The blocks of Input Error 95 of the strand lines, on the report.
// Values: the strand type.
const Message_Block Unknown_Strand_Type{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                        {"INPUT ERROR - Unrecognized strand type {I0}"}};
// Values: the size code, the strand type.
const Message_Block Unknown_Strand_Size{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                        {"INPUT ERROR - Unrecognized strand size {I0} for strand type {I0}"}};
// Values: the layout code.
const Message_Block Unknown_Strand_Layout{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                          {"INPUT ERROR - Unrecognized strand layout {I0}"}};
// Values: the number of strands.
const Message_Block Too_Few_Square_Strands{
    Message_Kind::Input_Error, 95, Message_Files::Report_Only,
    {"INPUT ERROR - A square strand layout needs at least 4 strands, number input = {I0}"}};
const Message_Block Strand_Lines_Out_Of_Order{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                              {"INPUT ERROR - Input lines out-of-order for strand no. "}};
const Message_Block Unknown_Strand_Input{Message_Kind::Input_Error, 95, Message_Files::Report_Only,
                                         {"INPUT ERROR - Unrecognized input for strand no. "}};

constexpr int Strand_Type_Deformed_Bars = 5;
constexpr int Strand_Type_CFCC = 6;
constexpr int Layout_Circle = 0;
constexpr int Layout_Square = 1;
constexpr int Layout_Square_2 = 2;
constexpr double Metres_Per_Inch = 0.0254;

struct Strand_Size {
    double Diameter;  // in
    double Area;      // in^2
    double Fpu = 0.0; // psi; deformed bars only, whose strength goes by size
};

struct Strand_Column {
    int Sizes;  // size codes 0 .. Sizes - 1
    Strand_Size Rows[8];
};

// Types 0 to 5 by size code; types 3 and 4 share a column.
const Strand_Column Strand_Columns[6] = {
    {7, {{0.34, 0.058}, {0.25, 0.036}, {0.3125, 0.058}, {0.375, 0.08}, {0.4375, 0.108}, {0.5, 0.144}, {0.6, 0.216}}},
    {8, {{0.34, 0.058}, {0.375, 0.085}, {0.4375, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.5625, 0.192}, {0.6, 0.217},
         {0.7, 0.294}}},
    {5, {{0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}}},
    {6, {{0.75, 0.442}, {0.875, 0.601}, {1.0, 0.785}, {1.125, 0.994}, {1.25, 1.227}, {1.375, 1.485}}},
    {6, {{0.75, 0.442}, {0.875, 0.601}, {1.0, 0.785}, {1.125, 0.994}, {1.25, 1.227}, {1.375, 1.485}}},
    {6, {{0.625, 0.28, 157000.0}, {1.0, 0.85, 150000.0}, {1.0, 0.85, 160000.0}, {1.25, 1.25, 150000.0},
         {1.25, 1.25, 160000.0}, {1.375, 1.58, 150000.0}}},
};

// Strength of types 0 to 4 (psi in both unit systems) and modulus of types 0 to 5 (ksi in US
// runs, kPa otherwise).
const double Strand_Type_Fpu[5] = {250000.0, 270000.0, 300000.0, 145000.0, 160000.0};
const double Strand_Type_E_US[6] = {28000.0, 28000.0, 28000.0, 29000.0, 29000.0, 29000.0};
const double Strand_Type_E_SI[6] = {193053204.0, 193053204.0, 193053204.0, 199947761.3, 199947761.3, 199947761.3};

struct CFCC_Size {
    double Fpu;       // psi (US) or kPa (SI)
    double E;         // ksi (US) or kPa (SI)
    double Diameter;  // in or m
    double Area;      // in^2 or m^2
};

struct CFCC_Row {
    CFCC_Size US;
    CFCC_Size SI;
};

// Cable fibre composite cable, complete in each unit system.
const CFCC_Row CFCC_Table[11] = {
    {{362596, 24221.42, 0.2, 0.0236}, {2500000, 1.67E8, 0.005, 1.52E-5}},
    {{354435, 22480.96, 0.3, 0.0482}, {2443730, 1.55E8, 0.0075, 3.11E-5}},
    {{353813, 22480.96, 0.4, 0.0896}, {2439446, 1.55E8, 0.0105, 5.78E-5}},
    {{351146, 22480.96, 0.5, 0.1178}, {2421053, 1.55E8, 0.0125, 7.6E-5}},
    {{338758, 22480.96, 0.6, 0.1792}, {2335640, 1.55E8, 0.0152, 1.156E-4}},
    {{335959, 22480.96, 0.7, 0.2342}, {2316347, 1.55E8, 0.0172, 1.511E-4}},
    {{222270, 19870.26, 0.8, 0.3196}, {1532493, 1.37E8, 0.0205, 2.062E-4}},
    {{222294, 19870.26, 1.0, 0.4723}, {1532655, 1.37E8, 0.0255, 3.047E-4}},
    {{214845, 19870.26, 1.1, 0.6216}, {1481297, 1.37E8, 0.0285, 4.01E-4}},
    {{206322, 18419.88, 1.4, 0.9164}, {1422530, 1.27E8, 0.0355, 5.912E-4}},
    {{217912, 21030.57, 1.6, 1.238}, {1502441, 1.45E8, 0.04, 7.087E-4}},
};

int Sizes_Of_Type(int strand_type) {
    if (strand_type >= 0 && strand_type <= Strand_Type_Deformed_Bars) return Strand_Columns[strand_type].Sizes;
    if (strand_type == Strand_Type_CFCC) return 11;
    return 0;
}

bool Is_US_Input() { return Run_Options.IUNITS == Run_Options.i_Units_US; }

// A type or size outside the table would leave an earlier strand's properties in place.
bool Check_Strand_Type(int strand_type) {
    if (strand_type >= 0 && strand_type <= Strand_Type_CFCC) return true;
    Report_Message_Block(Unknown_Strand_Type, {strand_type});
    return false;
}

bool Check_Strand_Size(int strand_type, int size) {
    if (size >= 0 && size < Sizes_Of_Type(strand_type)) return true;
    Report_Message_Block(Unknown_Strand_Size, {size, strand_type});
    return false;
}

// The layout code of automatically arranged strands, and a square that has four sides.
bool Check_Strand_Layout(int layout, int strands) {
    if (layout < Layout_Circle || layout > Layout_Square_2) {
        Report_Message_Block(Unknown_Strand_Layout, {layout});
        return false;
    }
    if (layout != Layout_Circle && strands < 4) {
        Report_Message_Block(Too_Few_Square_Strands, {strands});
        return false;
    }
    return true;
}

// The prestressing force and the fraction of it lost.
void Check_Prestress(const Pile_Section_Type& section) {
    Check_Section_Values(Input_Ranges.Prestress_Force, {section.Prestress_Force});
    Check_Section_Values(Input_Ranges.Prestress_Loss, {section.Prestress_Loss});
}

void Read_Auto_Strands(Pile_Section_Type& section) {
    section.b_Auto_Strands = L_True;
    if (!Read_Lines({section.i_Strand_Type, section.i_Strand_Size})) return;
    if (!Read_Table_Count(section.i_Number_of_Strands, Max_Section_Bars, "strands of a section")) return;
    if (!Read_Lines({section.Prestress_Force, section.Prestress_Loss, section.Strand_Cover, section.i_Strand_Layout}))
        return;
    Check_Prestress(section);
    Check_Section_Values(Input_Ranges.Strand_Cover, {section.Strand_Cover});
    Scale_Length(section.Strand_Cover);
    const int n = section.i_Number_of_Strands;
    if (!Check_Strand_Type(section.i_Strand_Type)) return;
    if (!Check_Strand_Size(section.i_Strand_Type, section.i_Strand_Size)) return;
    if (!Check_Strand_Layout(section.i_Strand_Layout, n)) return;
    for (int k = 1; k <= n; ++k) {
        // every strand has the common size; the list of individual codes holds the first 150
        if (k <= Max_Strand_Size_Codes) section.i_Strand_Size_Code(k) = section.i_Strand_Size;
        Set_Strand_Properties(k, section.i_Strand_Type, section.i_Strand_Size);
    }
    section.Strand_Diameter = section.Section_Bar_Diameter(1);
    section.Strand_Area = section.Section_Bar_Area(1);
    Logical placed = L_False;  // the placers report their own errors; the status is not needed
    switch (section.i_Strand_Layout) {
        case Layout_Circle:
            Position_Rebar_Circular(section.Section_Bar_X, section.Section_Bar_Y, section.Section_Diameter,
                                    section.Strand_Cover, section.Strand_Diameter, n, 1, placed);
            break;
        case Layout_Square:
            Autoposition_Strands_Square(section.Section_Bar_X, section.Section_Bar_Y, section.Section_Diameter,
                                        section.Strand_Cover, section.Strand_Diameter, n, placed);
            break;
        default:
            Autoposition_Strands_Square_2(section.Section_Bar_X, section.Section_Bar_Y, section.Section_Diameter,
                                          section.Strand_Cover, section.Strand_Diameter, n, placed);
            break;
    }
}

void Read_Manual_Strands(Pile_Section_Type& section) {
    section.b_Auto_Strands = L_False;
    if (!Read_Lines({section.i_Strand_Type})) return;
    if (!Read_Table_Count(section.i_Number_of_Strands, Max_Strand_Size_Codes, "manually-positioned strands of a section"))
        return;
    if (!Read_Lines({section.Prestress_Force, section.Prestress_Loss})) return;
    Check_Prestress(section);
    const int n = section.i_Number_of_Strands;
    if (!Check_Strand_Type(section.i_Strand_Type)) return;
    for (int k = 1; k <= n; ++k) {
        int number = 0;
        if (!Read_Statement({number, section.i_Strand_Size_Code(k), section.Section_Bar_X(k), section.Section_Bar_Y(k)}))
            return;
        Scale_Length(section.Section_Bar_X(k));
        Scale_Length(section.Section_Bar_Y(k));
        if (number != k) {
            Report_Message_Block(Strand_Lines_Out_Of_Order);
            return;
        }
        if (!Check_Strand_Size(section.i_Strand_Type, section.i_Strand_Size_Code(k))) return;
        Set_Strand_Properties(k, section.i_Strand_Type, section.i_Strand_Size_Code(k));
    }
}

}  // namespace

void Read_Strand_Data() {
    Pile_Section_Type& section = Current_Section();
    Write_Section_Progress("Reading prestressing strand data for Section ");
    std::string line;
    if (!Read_Section_Text(line)) return;
    const std::string text = Trimmed(line);
    if (text == "Autoposition strands") {
        Read_Auto_Strands(section);
    } else if (text == "Manually-positioned strands") {
        Read_Manual_Strands(section);
    } else {
        Report_Message_Block(Unknown_Strand_Input);
    }
}

// The section-wide strength and modulus are those of the last strand looked up.
void Set_Strand_Properties(int k, int strand_type, int size) {
    Pile_Section_Type& section = Current_Section();
    const bool us = Is_US_Input();
    const bool size_known = size >= 0 && size < Sizes_Of_Type(strand_type);
    if (strand_type == Strand_Type_CFCC) {
        if (!size_known) return;
        const CFCC_Size& row = us ? CFCC_Table[size].US : CFCC_Table[size].SI;
        section.Strand_Fpu = row.Fpu;
        section.Rebar_E = row.E;
        section.Section_Bar_Diameter(k) = row.Diameter;
        section.Section_Bar_Area(k) = row.Area;
        return;
    }
    if (strand_type < 0 || strand_type > Strand_Type_Deformed_Bars) return;
    section.Rebar_E = us ? Strand_Type_E_US[strand_type] : Strand_Type_E_SI[strand_type];
    if (strand_type != Strand_Type_Deformed_Bars) section.Strand_Fpu = Strand_Type_Fpu[strand_type];
    // a size outside the column sets no dimension, and none is converted
    if (!size_known) return;
    const Strand_Size& row = Strand_Columns[strand_type].Rows[size];
    if (strand_type == Strand_Type_Deformed_Bars) section.Strand_Fpu = row.Fpu;
    section.Section_Bar_Diameter(k) = row.Diameter;
    section.Section_Bar_Area(k) = row.Area;
    if (Is_SI_Input()) {
        section.Section_Bar_Diameter(k) = section.Section_Bar_Diameter(k) * Metres_Per_Inch;
        section.Section_Bar_Area(k) = section.Section_Bar_Area(k) * (Metres_Per_Inch * Metres_Per_Inch);
    }
}

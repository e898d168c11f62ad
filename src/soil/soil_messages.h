// The message blocks of the soil property functions at a depth: the input and runtime errors of
// the strength, point-profile, average and layer-value functions, and the list-directed notices
// of the strength functions. Texts live in the table Soil_Messages in soil_messages.cpp.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/edit_format.h"
#include "base/message_block.h"

// Each block's fields take the values named beside it; where the report words a block
// differently its own lines follow the run-message file's.
struct Soil_Message_Table {
    Message_Block Error_3;           // strength average asked below the strength data: the depth, how far below
    Message_Block Error_4;           // friction angle asked below the profile: the depth, its unit ending
    Message_Block Error_5_Strength;  // strength asked below the profile (fn_c): depth, unit, deepest point, unit
    Message_Block Error_5_Rock;      // massive-rock strength asked below the profile: as Error_5_Strength
    Message_Block Error_15;          // unit-weight average asked below the unit-weight data: the depth, its ending
    Message_Block Error_31;          // RQD asked below the profile: the depth
    Message_Block Error_49;          // RQD outside 0..100: the RQD
    Message_Block Error_57;          // a y-multiplier of zero or less: the point, the multiplier
    Message_Block Error_58;          // a layer of no thickness: the layer, bottom, unit, top, unit
    Message_Block Error_59;          // intact rock modulus asked below its layer: the layer, depth, unit, bottom, unit
    Message_Block Error_60;          // zero depth increment inside a layer: the depth, unit
    Message_Block Runtime_20;        // weak-rock layer of no thickness; written after its code is recorded
    Message_Block Runtime_30;        // an interface without a rule: its lines are the list-directed notice
    Message_Block Internal_Strength; // a depth on no interface: its lines are the list-directed notice
};
extern const Soil_Message_Table Soil_Messages;

// The words that end the depth line of Input Data Errors 4 and 15, by unit system (US, SI).
struct Unit_Ending {
    const char* US;
    const char* SI;
    const char* For(int units) const { return units == 1 ? US : SI; }
};
extern const Unit_Ending Ending_4_Report;
extern const Unit_Ending Ending_4_Messages;
extern const Unit_Ending Ending_15_Report;
extern const Unit_Ending Ending_15_Messages;

// What the strength functions print about an interface they could not settle: the position of
// the depth, the categories and keys of the two layers, and the last layer pair tried.
struct Strength_Interface_Facts {
    bool Rock_Strength;      // fn_HB_qu_at_Depth_X rather than fn_c
    double X;                // the depth asked, length
    bool At_Tip;             // the depth is the pile length
    int JBot;                // first point at or below the depth
    int Category_Above, Category_Below;
    std::string Key_Above, Key_Below;
    int Type_Above, Type_Below;  // p-y codes of layers JBot/2 and JBot/2 + 1
    int Layer_Above, Layer_Below;  // the last layer pair tried for the interface
    double Gap_Above, Gap_Below;   // |x - bottom of the upper|, |x - top of the lower|
};

// The internal error of a depth on a point that lies on no layer interface (report only).
void Write_Strength_Internal_Error(const Strength_Interface_Facts& facts);
// Runtime Error 30: an interface whose two soil categories have no rule (report only).
void Write_Strength_Runtime_Error_30(const Strength_Interface_Facts& facts);

// One item of a list-directed line, as a Fortran PRINT * writes it.
struct List_Item {
    enum class Kind { Text, Integer, Real, Truth };
    Kind Item_Kind;
    std::string_view Text;
    long long Integer = 0;
    double Real = 0.0;
    bool Value = false;

    List_Item(const char* v) : Item_Kind(Kind::Text), Text(v) {}
    List_Item(std::string_view v) : Item_Kind(Kind::Text), Text(v) {}
    List_Item(const std::string& v) : Item_Kind(Kind::Text), Text(v) {}
    List_Item(int v) : Item_Kind(Kind::Integer), Integer(v) {}
    List_Item(double v) : Item_Kind(Kind::Real), Real(v) {}
    List_Item(bool v) : Item_Kind(Kind::Truth), Value(v) {}
};

// The line a list-directed write of the items gives: a leading blank; texts as they stand;
// integers in 12 columns, reals in 26 (17 significant digits), logicals as " T" or " F"; one
// blank before every item that does not follow a text with a text.
std::string List_Directed_Line(std::initializer_list<List_Item> items, Decimal_Symbol symbol);

// The rock types of massive rock: for each type 1..71 its class, its name and the Hoek-Brown
// material constant mi, and the report line that names them. Types 1..42 are the rock classes
// and names of Hoek and Brown's table of mi for intact rock (Hoek and Brown 1997); types 43..71
// let the user give mi directly as type - 39, that is 4 to 32.
// Reads and writes no record; the soil echo stores the mi of a layer's type in Mi_Point.
#include <string>

#include "base/edit_format.h"
#include "echo/soil_echo.h"

namespace {

// clang-format off
const Rock_Type_Row Named_Rock_Types[Named_Rock_Type_Count] = {
    {"sedimentary", "anhydrite", 12.0},  // 1
    {"sedimentary", "breccias", 20.0},  // 2
    {"sedimentary", "chalk", 7.0},  // 3
    {"sedimentary", "claystones", 4.0},  // 4
    {"sedimentary", "conglomerates", 21.0},  // 5
    {"sedimentary", "dolomites", 9.0},  // 6
    {"sedimentary", "greywackes", 18.0},  // 7
    {"sedimentary", "gypsum", 10.0},  // 8
    {"sedimentary", "marls", 7.0},  // 9
    {"sedimentary", "sandstones", 17.0},  // 10
    {"sedimentary", "siltstones", 7.0},  // 11
    {"sedimentary", "shales", 6.0},  // 12
    {"sedimentary", "crystalline limestones", 12.0},  // 13
    {"sedimentary", "micritic limestones", 8.0},  // 14
    {"sedimentary", "sparitic limestones", 10.0},  // 15
    {"metamorphic", "amphibolites", 26.0},  // 16
    {"metamorphic", "gneiss", 28.0},  // 17
    {"metamorphic", "hornfels", 19.0},  // 18
    {"metamorphic", "marble", 9.0},  // 19
    {"metamorphic", "metasandstone", 19.0},  // 20
    {"metamorphic", "migmatite", 29.0},  // 21
    {"metamorphic", "phyllites", 7.0},  // 22
    {"metamorphic", "quartzites", 20.0},  // 23
    {"metamorphic", "schists", 10.0},  // 24
    {"metamorphic", "slates", 7.0},  // 25
    {"igneous", "agglomerate", 19.0},  // 26
    {"igneous", "andesite", 25.0},  // 27
    {"igneous", "basalt", 25.0},  // 28
    {"igneous", "breccia", 19.0},  // 29
    {"igneous", "dacite", 25.0},  // 30
    {"igneous", "diabase", 15.0},  // 31
    {"igneous", "diorite", 25.0},  // 32
    {"igneous", "dolerite", 16.0},  // 33
    {"igneous", "gabbro", 27.0},  // 34
    {"igneous", "granite", 32.0},  // 35
    {"igneous", "granodiorite", 29.0},  // 36
    {"igneous", "norite", 20.0},  // 37
    {"igneous", "obsidian", 19.0},  // 38
    {"igneous", "perioditite", 25.0},  // 39
    {"igneous", "porphyries", 20.0},  // 40
    {"igneous", "rhyolite", 25.0},  // 41
    {"igneous", "tuff", 13.0},  // 42
};
// clang-format on

const char* const Unclassified_Class = "unclassified";
// The user-defined types start at mi = 4; mi = type - User_Mi_Offset.
constexpr int User_Mi_Offset = 39;

const char* const Rock_Line_Start = "   The rock type is (";
const char* const Rock_Line_After_Class = ") ";
const char* const Rock_Line_Before_Mi = ", Hoek-Brown Material Constant mi = ";
const char* const User_Rock_Line_Before_Mi =
    "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = ";

Fixed_Array<Rock_Type_Row, 1, Rock_Type_Count> Build_Rock_Types() {
    Fixed_Array<Rock_Type_Row, 1, Rock_Type_Count> table{};
    for (int type = 1; type <= Named_Rock_Type_Count; ++type) table(type) = Named_Rock_Types[type - 1];
    for (int type = Named_Rock_Type_Count + 1; type <= Rock_Type_Count; ++type)
        table(type) = {Unclassified_Class, "", static_cast<double>(type - User_Mi_Offset)};
    return table;
}

const Fixed_Array<Rock_Type_Row, 1, Rock_Type_Count> Rock_Types = Build_Rock_Types();

}  // namespace

bool Is_Rock_Type(int type) { return type >= 1 && type <= Rock_Type_Count; }

const Rock_Type_Row& Rock_Type_Table(int type) { return Rock_Types(type); }

std::string Rock_Type_Line(int type) {
    const Rock_Type_Row& row = Rock_Types(type);
    // mi is integral in every row; it is printed as a whole number.
    const std::string mi = Format_Text("(I0)", {static_cast<int>(row.Mi)});
    if (type > Named_Rock_Type_Count) return User_Rock_Line_Before_Mi + mi;
    return std::string(Rock_Line_Start) + row.Rock_Class + Rock_Line_After_Class + row.Rock_Name +
           Rock_Line_Before_Mi + mi;
}

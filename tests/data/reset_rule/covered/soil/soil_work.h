// A folder whose records are all in its reset, beside every form that is no state.
#pragma once

#include <string>

inline constexpr int Max_Points = 10;
inline constexpr const char* Key_Name = "Soil";

struct Soil_Work_Type {
    double Depth[Max_Points];
    std::string Label = "  ";
    static constexpr int Columns = 2;
    static int Column_Of(int k) { return k % Columns; }
};
inline Soil_Work_Type Soil_Work;
inline Soil_Work_Type Soil_Work_Before{};

enum class Soil_Kind : int { Clay, Sand };

inline bool Is_Clay(Soil_Kind kind) { return kind == Soil_Kind::Clay; }
double Depth_Of(int k);
extern "C" int Soil_Entry(int key);

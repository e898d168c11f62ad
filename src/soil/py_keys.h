// The layer-type keys of the p-y criteria (the texts of PY_Type_Names without their trailing
// blanks), and the key of frozen soil, which has no criterion.
#pragma once

inline constexpr const char* Key_Soft_Clay = "SoftClay";
inline constexpr const char* Key_Soft_Clay_With_J = "SoftClyJ";
inline constexpr const char* Key_Stiff_Clay_Free_Water = "StfClyBW";
inline constexpr const char* Key_Stiff_Clay_No_Water = "StfClyAW";
inline constexpr const char* Key_Stiff_Clay_No_Water_k = "StfClyAK";
inline constexpr const char* Key_Reese_Sand = "Sand";
inline constexpr const char* Key_API_Sand = "API Sand";
inline constexpr const char* Key_Cemented_Silt = "Cem Silt";
inline constexpr const char* Key_Liquefied_Sand = "Liq Sand";
inline constexpr const char* Key_Hybrid_Liquefied_Sand = "HyLiqSnd";
inline constexpr const char* Key_Weak_Rock = "WeakRock";
inline constexpr const char* Key_Vuggy_Limestone = "Vuggy LS";
inline constexpr const char* Key_Massive_Rock = "MassRock";
inline constexpr const char* Key_Piedmont_Residual = "Piedmont";
inline constexpr const char* Key_Elastic_Subgrade = "Elast SG";
inline constexpr const char* Key_Loess = "KS Loess";
inline constexpr const char* Key_User_Input = "User p-y";
inline constexpr const char* Key_Frozen_Soil = "Frz Soil";

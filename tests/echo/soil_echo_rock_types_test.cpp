// The rock types of massive rock: the report line of a type, mi stored in both points of the
// layer, the user-defined types, and the values of the table checked against the published
// Hoek-Brown constants for intact rock (Hoek and Brown 1997: sandstones 17, shales 6, marble 9,
// gneiss 28, granite 32, anhydrite 12).
#include <string>

#include "echo/soil_echo_fixture.h"

namespace {

using Rock_Types = Soil_Echo_Test;

// A massive-rock layer of the given type from 0 to 10 ft and soft clay below it.
std::string Massive_Rock_Layers(int type) {
    const std::string t = std::to_string(type);
    return "2\n13 0 10\n150 5000 " + t + " 0.25 50 2000000 0\n150 6000 " + t + " 0.25 50 2500000 0\n" +
           "1 10 20\n110 500 0.02\n115 600 0.01\n";
}

TEST_F(Rock_Types, GraniteLineAndMiInBothPoints) {
    Read_Layers(Massive_Rock_Layers(35), 1, 15.0);
    Echo();
    EXPECT_TRUE(Has_Line(Report(), "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"));
    EXPECT_EQ(Soil_Layer_Table.Mi_Point(1), 32.0);
    EXPECT_EQ(Soil_Layer_Table.Mi_Point(2), 32.0);
    // The clay below is not massive rock: its points are left alone.
    EXPECT_EQ(Soil_Layer_Table.Mi_Point(3), 0.0);
    EXPECT_EQ(Run_Status.i_Error_Code, 0);
}

// The user-defined types give mi = type - 39.
struct User_Type_Case {
    int Type;
    double Mi;
    std::string Line;
};

const User_Type_Case User_Type_Cases[] = {
    {43, 4.0, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
    {50, 11.0, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 11"},
    {71, 32.0, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"},
};

TEST_F(Rock_Types, UserDefinedTypesGiveMiAsTypeLess39) {
    for (const User_Type_Case& c : User_Type_Cases) {
        Restart_Run();
        Read_Layers(Massive_Rock_Layers(c.Type), 1, 15.0);
        Echo();
        EXPECT_TRUE(Has_Line(Report(), c.Line)) << c.Type;
        EXPECT_EQ(Soil_Layer_Table.Mi_Point(1), c.Mi) << c.Type;
        EXPECT_EQ(Soil_Layer_Table.Mi_Point(2), c.Mi) << c.Type;
    }
    for (int type = 43; type <= 71; ++type) {
        EXPECT_EQ(Rock_Type_Table(type).Mi, type - 39.0) << type;
        EXPECT_EQ(Rock_Type_Line(type), User_Type_Cases[0].Line.substr(0, User_Type_Cases[0].Line.size() - 1) +
                                            std::to_string(type - 39));
    }
}

// Published Hoek-Brown mi of intact rock, looked up by the rock's name.
struct Published_Case {
    const char* Name;
    const char* Rock_Class;
    double Mi;
};

const Published_Case Published_Cases[] = {
    {"sandstones", "sedimentary", 17.0}, {"shales", "sedimentary", 6.0},   {"marble", "metamorphic", 9.0},
    {"gneiss", "metamorphic", 28.0},     {"granite", "igneous", 32.0},     {"anhydrite", "sedimentary", 12.0},
};

TEST_F(Rock_Types, TableHoldsThePublishedHoekBrownValues) {
    for (const Published_Case& c : Published_Cases) {
        int found = 0;
        for (int type = 1; type <= Named_Rock_Type_Count; ++type) {
            if (std::string(Rock_Type_Table(type).Rock_Name) != c.Name) continue;
            found = type;
            EXPECT_EQ(Rock_Type_Table(type).Mi, c.Mi) << c.Name;
            EXPECT_STREQ(Rock_Type_Table(type).Rock_Class, c.Rock_Class) << c.Name;
        }
        EXPECT_GT(found, 0) << c.Name;
    }
}

TEST_F(Rock_Types, EveryNamedTypeHasAWholeMiAndItsLine) {
    for (int type = 1; type <= Named_Rock_Type_Count; ++type) {
        const Rock_Type_Row& row = Rock_Type_Table(type);
        EXPECT_GE(row.Mi, 4.0) << type;
        EXPECT_LE(row.Mi, 32.0) << type;
        EXPECT_EQ(row.Mi, static_cast<double>(static_cast<int>(row.Mi))) << type;
        EXPECT_EQ(Rock_Type_Line(type), std::string("   The rock type is (") + row.Rock_Class + ") " + row.Rock_Name +
                                            ", Hoek-Brown Material Constant mi = " + std::to_string(static_cast<int>(row.Mi)));
    }
    // The classes run in three groups: sedimentary 1-15, metamorphic 16-25, igneous 26-42.
    EXPECT_STREQ(Rock_Type_Table(15).Rock_Class, "sedimentary");
    EXPECT_STREQ(Rock_Type_Table(16).Rock_Class, "metamorphic");
    EXPECT_STREQ(Rock_Type_Table(25).Rock_Class, "metamorphic");
    EXPECT_STREQ(Rock_Type_Table(26).Rock_Class, "igneous");
    EXPECT_STREQ(Rock_Type_Table(42).Rock_Class, "igneous");
    EXPECT_STREQ(Rock_Type_Table(43).Rock_Class, "unclassified");
    EXPECT_EQ(Rock_Type_Line(1), "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12");
}

TEST_F(Rock_Types, OnlyTypesOneToSeventyOneHaveARow) {
    EXPECT_FALSE(Is_Rock_Type(0));
    EXPECT_TRUE(Is_Rock_Type(1));
    EXPECT_TRUE(Is_Rock_Type(71));
    EXPECT_FALSE(Is_Rock_Type(72));
    EXPECT_FALSE(Is_Rock_Type(-3));
}

TEST_F(Rock_Types, TwoMassiveRockLayersKeepTheirOwnMi) {
    Read_Layers("2\n13 0 10\n150 5000 12 0.25 50 2000000 0\n150 6000 12 0.25 50 2500000 0\n"
                "13 10 20\n155 5000 17 0.25 60 2000000 0\n155 6000 17 0.25 60 2500000 0\n",
                1, 15.0);
    Echo();
    EXPECT_EQ(Soil_Layer_Table.Mi_Point(1), 6.0);
    EXPECT_EQ(Soil_Layer_Table.Mi_Point(2), 6.0);
    EXPECT_EQ(Soil_Layer_Table.Mi_Point(3), 28.0);
    EXPECT_EQ(Soil_Layer_Table.Mi_Point(4), 28.0);
    EXPECT_TRUE(Has_Line(Report(), "   The rock type is (sedimentary) shales, Hoek-Brown Material Constant mi = 6"));
    EXPECT_TRUE(Has_Line(Report(), "   The rock type is (metamorphic) gneiss, Hoek-Brown Material Constant mi = 28"));
}

}  // namespace

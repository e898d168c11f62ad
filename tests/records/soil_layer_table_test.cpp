// The joining of the soil layers: every layer's top becomes the bottom of the layer above, in the
// layer list and in its top property point, whatever gap or overlap the input left.
#include <gtest/gtest.h>

#include <vector>

#include "records/soil_layer_table.h"
#include "records/user_py_curves.h"
#include "support/reset_records.h"

namespace {

struct Layer {
    int Code;
    double Top, Bottom;
};

// The table as the SOIL LAYERS reader leaves it: points 2l - 1 and 2l at the entered depths, a
// user p-y layer's curves at them too.
void Load_Layers(const std::vector<Layer>& layers) {
    Reset_All_Records();
    Soil_Layer_Table_Type& T = Soil_Layer_Table;
    int l = 0;
    for (const Layer& layer : layers) {
        ++l;
        T.i_SoilLayer_py_Type(l) = layer.Code;
        T.XLayerTop(l) = layer.Top;
        T.XLayerBottom(l) = layer.Bottom;
        for (const int j : {2 * l - 1, 2 * l}) {
            const double depth = j == 2 * l - 1 ? layer.Top : layer.Bottom;
            T.XSoilPoint(j) = depth;
            T.XGamma_Point(j) = depth;
            User_PY_Curves.UserPY_P(j, 0) = layer.Code == PY_User_Curves ? depth : -1.0;
        }
    }
    T.i_Number_of_Layers = l;
    T.i_Number_of_Soil_Points = 2 * l;
    T.i_Number_of_Gamma_Points = 2 * l;
}

TEST(Join_Layer_Tops, GapsAndOverlapsCloseAtTheBottomOfTheLayerAbove) {
    struct Case {
        const char* Name;
        std::vector<Layer> Layers;
        std::vector<double> Tops;  // expected XLayerTop(1..n + 1)
    };
    const Case cases[] = {
        {"continuous", {{1, 0.0, 5.0}, {4, 5.0, 50.0}}, {0.0, 5.0, 50.0}},
        {"gap", {{1, 0.0, 5.0}, {4, 10.0, 50.0}}, {0.0, 5.0, 50.0}},
        {"overlap", {{1, 0.0, 5.0}, {4, 3.0, 50.0}}, {0.0, 5.0, 50.0}},
        {"ground below the head, three layers", {{6, 2.0, 4.0}, {17, 6.0, 9.0}, {1, 8.0, 20.0}}, {2.0, 4.0, 9.0, 20.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load_Layers(c.Layers);
        Join_Layer_Tops();
        Join_Layer_Tops();  // idempotent
        const Soil_Layer_Table_Type& T = Soil_Layer_Table;
        const int n = static_cast<int>(c.Layers.size());
        for (int l = 1; l <= n + 1; ++l) EXPECT_EQ(T.XLayerTop(l), c.Tops[static_cast<std::size_t>(l - 1)]) << l;
        for (int l = 1; l <= n; ++l) {
            EXPECT_EQ(T.XLayerBottom(l), c.Layers[static_cast<std::size_t>(l - 1)].Bottom) << l;
            EXPECT_EQ(T.XSoilPoint(2 * l - 1), T.XLayerTop(l)) << l;
            EXPECT_EQ(T.XSoilPoint(2 * l), T.XLayerBottom(l)) << l;
            EXPECT_EQ(T.XGamma_Point(2 * l - 1), T.XLayerTop(l)) << l;
            EXPECT_EQ(T.XGamma_Point(2 * l), T.XLayerBottom(l)) << l;
            const bool user = c.Layers[static_cast<std::size_t>(l - 1)].Code == PY_User_Curves;
            EXPECT_EQ(User_PY_Curves.UserPY_P(2 * l - 1, 0), user ? T.XLayerTop(l) : -1.0) << l;
        }
        EXPECT_EQ(T.XSoilPoint(2 * n + 1), 0.0);  // nothing written past the points
    }
}

}  // namespace

#include "soil/soil_work.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct Row {
    const char* Name;
    double Value;
};

const Row Rows[] = {
    {"first; {second}", 1.0},
    {"third", 2.0},
};
const char* const Names[2] = {"a", "b"};
constexpr double Gamma_Water = 62.4;  // pcf
Soil_Work_Type& W = Soil_Work;

double Scaled(double x) {
    static const double scale = 12.0;
    const auto twice = [](double v) { return 2.0 * v; };
    for (int i = 0; i < 2; ++i) {
        if (x > 0) {
            x = twice(x);
        } else {
            x = -x;
        }
    }
    return x * scale + Rows[0].Value + Gamma_Water + (Names[0] != nullptr ? 1.0 : 0.0);
}

}  // namespace

double Depth_Of(int k) { return Scaled(W.Depth[k]); }

extern "C" int Soil_Entry(int key) {
    switch (key) {
        case 1: {
            return 1;
        }
        default: return 0;
    }
}

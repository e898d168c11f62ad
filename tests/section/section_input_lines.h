// Building blocks of SECTIONS input for the tests of the section readers, and a fixture that
// reads them with a chosen unit system.
#pragma once

#include <initializer_list>
#include <string>

#include "input/input_fixture.h"
#include "base/run_status.h"

// The lines joined, each ending with a line feed.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Concrete of 4000 psi with 0.75 in aggregate, default tensile strength, internal curve.
inline std::string Default_Concrete() {
    return Lines({"4000", "0.75", "Use default concrete tensile strength", "Use internal stress-strain curve for concrete"});
}

// Both moment-curvature options off.
inline std::string Options_Off() {
    return Lines({"Do not Compute ElastoPlastic Moment Curvature", "Do not Adjust Softening of Moment Curvature"});
}

// A section header: number, type code, length and one shear line.
inline std::string Section_Head(int number, int type, double length, double shear = 0.0) {
    return Lines({std::to_string(number), std::to_string(type), std::to_string(length), std::to_string(shear)});
}

// A round drilled shaft of the given diameter without bars, unconfined, both options off.
inline std::string Plain_Shaft(int number, double length, double diameter) {
    return Section_Head(number, 1, length) + Lines({std::to_string(diameter)}) + Default_Concrete() +
           Lines({"No rebar", "Unconfined Section"}) + Options_Off();
}

class Sections_Test : public Input_Test {
protected:
    void SetUp() override {
        Input_Test::SetUp();
        Use_Units(1);
    }
    // A fresh process with the given IUNITS (1 US customary, 2 SI) and the entry point's codes.
    static void Fresh_Run(int units) {
        Restart();
        Use_Units(units);
    }
    static void Use_Units(int units) {
        Run_Options.i_Units_US = 1;
        Run_Options.i_Units_SI = 2;
        Run_Options.IUNITS = units;
    }
};

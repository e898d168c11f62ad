// Values outside the range their meaning allows: each refused field is named with its record, its
// value and its range in Input Data Error 36 after "END", bounds in units in the units the run
// ends with; the values accepted on purpose (zero loads, negative load directions, zeros that ask
// for defaults, the edges of every range and relation, data of options that are off) pass; only
// the first refusal in the order of reading is reported, after the whole file has been read; and
// the value prints in a form that fits the sentence.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/edit_format.h"
#include "base/run_status.h"
#include "input/input_file.h"
#include "input/input_fixture.h"
#include "input/input_ranges.h"
#include "input/input_reader.h"
#include "records/problem_data.h"
#include "records/soil_layer_table.h"
#include "run/case_run_helpers.h"

namespace {

// The p-y keys of the codes the cases use, as the entry point sets them before reading.
const std::pair<int, const char*> PY_Keys[] = {
    {1, "SoftClay"},  {3, "StfClyBW"},  {6, "Sand"},      {10, "WeakRock"}, {11, "Vuggy LS"},
    {12, "Piedmont"}, {13, "MassRock"}, {15, "Cem Silt"}, {16, "Elast SG"}, {17, "User p-y"},
};

const char* const US_Header = "DUZAVA11\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n";
const char* const SI_Header = "DUZAVA11\nOPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\n";

// Section lines after the section's number and type, by kind: each case changes one value.
// A steel pipe: length, shear capacity, diameter, wall, Fy, E and the elastoplastic line.
std::string Steel_Pipe(const std::string& length, const std::string& wall, const std::string& fy) {
    return "SECTIONS\n1\n1\n4\n" + length + "\n0\n24\n" + wall + "\n" + fy +
           "\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
}

// A drilled shaft with bars in a circle: f'c, the bar diameter, then a manual layout.
std::string Drilled_Shaft(const std::string& fc, const std::string& bar_diameter) {
    return "SECTIONS\n1\n1\n1\n30\n0\n36\n" + fc +
           "\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n" +
           bar_diameter +
           "\n0.79\n3\n0\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
           "Do not Adjust Softening of Moment Curvature\n";
}

std::string Manual_Bars(const std::string& second_area) {
    return "SECTIONS\n1\n1\n1\n30\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in manual layout\n60000\n29000000\n2\n1 8 1.0 0.79 0 10\n2 8 1.0 " +
           second_area +
           " 0 -10\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
           "Do not Adjust Softening of Moment Curvature\n";
}

// A round prestressed pile with automatically placed strands: force and loss.
std::string Prestressed(const std::string& loss) {
    return "SECTIONS\n1\n1\n5\n30\n0\n24\n6000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n8\n400000\n" +
           loss +
           "\n3\n0\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// A circular elastic section (SI: mm, mm^2, mm^4, kPa).
std::string Elastic_Circle(const std::string& modulus) {
    return "SECTIONS\n1\n1\n11\n20\n2\n" + modulus + "\n600\n600\n282743\n282743\n6361725124\n6361725124\n";
}

// An H pile, strong axis: bf, d, tf, tw, Fy, E.
std::string H_Pile(const std::string& web) {
    return "SECTIONS\n1\n1\n15\n40\n0\n12\n12\n0.6\n" + web +
           "\n50000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
}

// The header of a US (or SI) run with one more option line.
std::string With_Option(const std::string& option, const std::string& units = "USCS") {
    return "DUZAVA11\nOPTIONS\nUnits " + units + "\nComputeEIOnly YES\n" + option + "\nEND OPTIONS\n";
}

// A steel pipe with its diameter and wall as entered.
std::string Pipe_Of(const std::string& diameter, const std::string& wall) {
    return "SECTIONS\n1\n1\n4\n50\n0\n" + diameter + "\n" + wall +
           "\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
}

// An H pile, strong axis, with its flange width, depth and flange and web thicknesses.
std::string H_Pile_Of(const std::string& bf, const std::string& d, const std::string& tf, const std::string& tw) {
    return "SECTIONS\n1\n1\n15\n40\n0\n" + bf + "\n" + d + "\n" + tf + "\n" + tw +
           "\n50000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
}

// A cased shaft of 24 in with a pipe core of the diameter and wall given, without bars.
std::string Cased_Shaft_Core(const std::string& core_diameter, const std::string& core_wall) {
    return "SECTIONS\n1\n1\n3\n30\n0\n24\n0.5\n36000\n29000000\nSteel Pipe Section Core\n" + core_diameter + "\n" +
           core_wall +
           "\n50000\n29000000\nCore not filled with concrete\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nNo rebar\nDo not Compute ElastoPlastic Moment Curvature\n"
           "Do not Adjust Softening of Moment Curvature\n";
}

// A cased shaft of 24 in with an AISC core of the axis and family given: the dimension lines,
// then its area, inertia and section modulus as given.
std::string Cased_Shaft_AISC_Core(const std::string& axis, const std::string& family, const std::string& dimensions,
                                  const std::string& constants) {
    return "SECTIONS\n1\n1\n3\n30\n0\n24\n0.5\n36000\n29000000\nSteel AISC " + axis + " Axis Section Core\n" +
           family + "\n3\n" + (family == "12" ? "PIPE\nPipe 6 XXS\n" : "W\nW8X31\n") + dimensions + constants +
           "50000\n29000000\n" + (family == "12" ? "Core not filled with concrete\n" : "") +
           "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
           "No rebar\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// An elastic (11) or elastic-plastic (12) section of the general shape (9), SI: the two
// areas in mm^2, then the rest.
std::string Elastic_General(const char* type, const std::string& top_area, const std::string& bottom_area) {
    const std::string plastic = std::string(type) == "12" ? "100\n100\n" : "";
    const std::string capacities = std::string(type) == "12" ? "500\n500\n" : "";
    return std::string("SECTIONS\n1\n1\n") + type + "\n20\n" + plastic + "9\n25000000\n" + capacities +
           "1000\n1000\n" + top_area + "\n" + bottom_area + "\n49087385212\n49087385212\n";
}

// A prismatic elastic shape (4, 5, 7 or 8), US: the lines given after the modulus, then the
// area and inertia.
std::string Elastic_Prismatic(const char* shape, const std::string& lines) {
    return std::string("SECTIONS\n1\n1\n11\n40\n") + shape + "\n29000000\n" + lines + "15.5\n127\n";
}

// An elastic circular pipe (shape 3) in SI: diameters and walls at top and bottom, in mm.
std::string Elastic_Pipe(const std::string& bottom_wall) {
    return "SECTIONS\n1\n1\n11\n20\n3\n200000000\n600\n600\n10\n" + bottom_wall +
           "\n18500\n18500\n800000000\n800000000\n";
}

// A section of user bending curves, of code 13 (moment and EI) or -13 (moment and curvature),
// with one curve of two points; the first is (0, first) and the second is given.
std::string User_Curve(const char* code, const std::string& first, const std::string& moment,
                       const std::string& second) {
    return std::string("SECTIONS\n1\n1\n") + code + "\n30\n0\n36\n1\n0\n2\n0\n" + first + "\n" + moment +
           "\n" + second + "\n";
}

std::string One_Layer(const std::string& layer) { return "SOIL LAYERS\n1\n" + layer; }

struct Refused_Case {
    const char* Name;
    std::string Input;  // the whole file
    const char* Place;  // the Problem line's record
    const char* Gives;  // the field and the value
    const char* Range;
};

// The block as it stands on the report and the run-message file.
std::vector<std::string> Error_36_Block(const Refused_Case& c) {
    return {"",
            "**** Input Data Error No. 36 ****",
            "",
            std::string("Problem:  ") + c.Place,
            std::string("          gives ") + c.Gives + ".",
            std::string("          ") + c.Range,
            "",
            "Solution: Correct the value in the input file to lie in that range.",
            ""};
}

std::vector<Refused_Case> Refused_Cases() {
    const std::string us = US_Header;
    const std::string si = SI_Header;
    return {
        {"deflection limit past 10000 in",
         "DUZAVA11\nOPTIONS\nUnits USCS\nMaxDeflectionLimit\n2147483648\nEND OPTIONS\nEND\n",
         "The MaxDeflectionLimit line of the OPTIONS block", "the maximum allowable deflection as 2147483648 in",
         "It must be at most 10000 in."},
        {"deflection limit past 254 m", "DUZAVA11\nOPTIONS\nUnits SI\nMaxDeflectionLimit\n254.5\nEND OPTIONS\nEND\n",
         "The MaxDeflectionLimit line of the OPTIONS block", "the maximum allowable deflection as 254.5 m",
         "It must be at most 254 m."},
        {"slope of a right angle", us + "PILE BATTER AND SLOPE\n90\n0\nEND\n", "The PILE BATTER AND SLOPE block",
         "the ground slope angle as 90 degrees", "It must be more than -90 and less than 90 degrees."},
        {"batter past a right angle", us + "PILE BATTER AND SLOPE\n0\n-95.25\nEND\n",
         "The PILE BATTER AND SLOPE block", "the pile batter angle as -95.25 degrees",
         "It must be more than -90 and less than 90 degrees."},
        {"negative p-multiplier",
         "DUZAVA11\nOPTIONS\nUnits USCS\nUsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n2\n1 0 1 1\n2 10 -0.5 1\nEND\n",
         "Point 2 of the GROUPEFF or GROUP EFFECT FACTORS block", "the p-multiplier as -0.5",
         "It must be zero or more."},
        {"negative rotational stiffness of a head", us + "LOADING\n1\n1 3 100 -1000 0 1 1\nEND\n",
         "Load case 1 of the LOADING block", "the rotational stiffness as -1000 in-lb/rad", "It must be zero or more."},
        {"resistance factor above one",
         With_Option("UseLRFD YES") +
             "LRFD FACTORS AND CASES\n1\n1 1 1 0 0 0 0 0 0 0 0 0 0 0 1.2 0.9\nStrength I\nEND\n",
         "Load combination 1 of the LRFD FACTORS AND CASES block", "the resistance factor for moment as 1.2",
         "It must be at most 1."},
        {"negative tip shear", With_Option("UseTipShear YES") + "TIP SHEAR\n2\n1 0 0\n2 0.5 -5\nEND\n",
         "Point 2 of the TIP SHEAR block",
         "the tip shear resistance as -5 lbs", "It must be zero or more."},
        {"negative side resistance",
         With_Option("UseSideResistanceMoment YES", "SI") + "SIDE RESISTANCE\n1\n1 2 -1.5\nEND\n",
         "Point 1 of the SIDE RESISTANCE block",
         "the side resistance as -1.5 kPa", "It must be zero or more."},
        {"negative rotational stiffness of buckling",
         "DUZAVA11\nOPTIONS\nUnits SI\nComputePileBuckling YES\nEND OPTIONS\n"
         "DATA PILE BUCKLING ANALYSIS\n2\n5\n10\n0\n0\n-200\n0\n1000\nEND\n",
         "The DATA PILE BUCKLING ANALYSIS block", "the rotational stiffness as -200 kN-m/rad",
         "It must be zero or more."},
        // a study that runs needs a point or a step, wherever its option line stands
        {"no K-matrix points", With_Option("ComputeKmatrix YES") + "FOUNDATION STIFFNESS\n0\n0\n0\nEND\n",
         "The FOUNDATION STIFFNESS block", "the number of K-matrix points as 0",
         "It must be 1 or more and at most 101."},
        {"negative K-matrix points, option after the block",
         "DUZAVA11\nFOUNDATION STIFFNESS\n0\n-1000\n0\nOPTIONS\nUnits USCS\nComputeKmatrix YES\nEND OPTIONS\nEND\n",
         "The FOUNDATION STIFFNESS block", "the number of K-matrix points as -1000",
         "It must be 1 or more and at most 101."},
        {"negative pushover steps",
         With_Option("ComputePushover YES") + "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n-1000\n0.5\n0.01\n0\n0\nEND\n",
         "The PILE PUSHOVER ANALYSIS  DATA block", "the number of pushover steps as -1000",
         "It must be 1 or more and at most 101."},
        {"no buckling steps",
         With_Option("ComputePileBuckling YES") + "DATA PILE BUCKLING ANALYSIS\n0\n0\n10\n0\n0\n0\n0\n1000\nEND\n",
         "The DATA PILE BUCKLING ANALYSIS block", "the number of pile buckling steps as 0",
         "It must be 1 or more and at most 101."},
        {"negative section length", us + Steel_Pipe("-10", "0.5", "36000") + "END\n",
         "Pile section 1 of the SECTIONS block", "the section length as -10 ft", "It must be more than zero."},
        {"pipe wall of zero", us + Steel_Pipe("50", "0", "36000") + "END\n", "Pile section 1 of the SECTIONS block",
         "the wall thickness as 0 in", "It must be more than zero."},
        {"steel yield stress of 1e20", us + Steel_Pipe("50", "0.5", "1e20") + "END\n",
         "Pile section 1 of the SECTIONS block", "the steel yield stress as 0.1000E+21 psi",
         "It must be more than zero and at most 1000000 psi."},
        {"concrete strength of zero", us + Drilled_Shaft("0", "1.0") + "END\n", "Pile section 1 of the SECTIONS block",
         "the concrete compressive strength as 0 psi", "It must be more than zero and at most 100000 psi."},
        {"negative bar diameter", us + Drilled_Shaft("4000", "-1") + "END\n", "Pile section 1 of the SECTIONS block",
         "the bar diameter as -1 in", "It must be more than zero."},
        {"manual bar of no area", us + Manual_Bars("0") + "END\n", "Bar 2 of pile section 1 of the SECTIONS block",
         "the bar area as 0 in^2", "It must be more than zero."},
        {"prestress loss above one", us + Prestressed("1.5") + "END\n", "Pile section 1 of the SECTIONS block",
         "the fraction of loss of prestress as 1.5", "It must be zero or more and at most 1."},
        {"elastic modulus of zero", si + Elastic_Circle("0") + "END\n", "Pile section 1 of the SECTIONS block",
         "the elastic modulus as 0 kPa", "It must be more than zero and at most 7000000000 kPa."},
        {"negative web", us + H_Pile("-0.5") + "END\n", "Pile section 1 of the SECTIONS block",
         "the web thickness as -0.5 in", "It must be more than zero."},
        {"y-multiplier of zero",
         "DUZAVA11\nOPTIONS\nUnits USCS\nUsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n1\n1 0 1 0\nEND\n",
         "Point 1 of the GROUPEFF or GROUP EFFECT FACTORS block", "the y-multiplier as 0",
         "It must be more than zero."},
        // the data of an option that is on is checked wherever the option line stands
        {"negative tip moment, option after the block",
         std::string("DUZAVA11\nTIP MOMENT\n1\n1 0.01 -0.25\nOPTIONS\nUnits SI\nUseTipMoment YES\nEND OPTIONS\nEND\n"),
         "Point 1 of the TIP MOMENT block", "the tip moment resistance as -0.25 kN-m", "It must be zero or more."},
        // a bound in units holds for a value read before the units line
        {"deflection limit before the units line",
         "DUZAVA11\nOPTIONS\nMaxDeflectionLimit\n2147483648\nUnits USCS\nEND OPTIONS\nEND\n",
         "The MaxDeflectionLimit line of the OPTIONS block", "the maximum allowable deflection as 2147483648 in",
         "It must be at most 10000 in."},
        {"unit weight of 1e20 before the OPTIONS block",
         "DUZAVA11\n" + One_Layer("16 0 10\n10 20000\n1e20 20000\n") + "OPTIONS\nUnits SI\nEND OPTIONS\nEND\n",
         "The bottom line of soil layer 1 of the SOIL LAYERS block", "the effective unit weight as 0.1000E+21 kN/m3",
         "It must be zero or more and at most 160 kN/m3."},
        // past the solid section each relation still refuses
        {"pipe wall past half the diameter", us + Pipe_Of("3", "1.6") + "END\n", "Pile section 1 of the SECTIONS block",
         "the wall thickness as 1.6 in", "It must be at most half the diameter, 1.5 in."},
        {"elastic pipe wall past half the bottom diameter", si + Elastic_Pipe("300.5") + "END\n",
         "Pile section 1 of the SECTIONS block", "the wall thickness as 300.5 mm",
         "It must be at most half the diameter, 300 mm."},
        {"core wall past half the core diameter", us + Cased_Shaft_Core("6", "3.01") + "END\n",
         "Pile section 1 of the SECTIONS block", "the core wall thickness as 3.01 in",
         "It must be at most half the core diameter, 3 in."},
        {"flanges past half the depth", us + H_Pile_Of("12", "12", "6.01", "0.6") + "END\n",
         "Pile section 1 of the SECTIONS block", "the flange thickness as 6.01 in",
         "It must be at most half the depth, 6 in."},
        {"web wider than the flanges", us + H_Pile_Of("10.5", "12", "0.6", "10.51") + "END\n",
         "Pile section 1 of the SECTIONS block", "the web thickness as 10.51 in",
         "It must be at most the flange width, 10.5 in."},
        // where the analysis takes them as given, the area and inertia of a core are checked
        {"AISC strong-axis core of no area",
         us + Cased_Shaft_AISC_Core("Strong", "1", "8\n8\n0.5\n0.3\n", "0\n100\n20\n") + "END\n",
         "Pile section 1 of the SECTIONS block", "the cross-section area as 0 in^2", "It must be more than zero."},
        {"AISC weak-axis pipe core of no inertia",
         us + Cased_Shaft_AISC_Core("Weak", "12", "6\n0.5\n", "8.6\n0\n10\n") + "END\n",
         "Pile section 1 of the SECTIONS block", "the moment of inertia as 0 in^4", "It must be more than zero."},
        // an elastic-plastic general section takes its bottom area at the bottom
        {"elastic-plastic general section of no bottom area", si + Elastic_General("12", "785398", "0") + "END\n",
         "Pile section 1 of the SECTIONS block", "the cross-section area as 0 mm^2", "It must be more than zero."},
        {"negative EI of a user curve", us + User_Curve("13", "1e12", "5000000", "-1e11") + "END\n",
         "Point 2 of bending curve 1 of pile section 1 of the SECTIONS block",
         "the bending stiffness as -0.1000E+12 lb-in2", "It must be zero or more."},
        {"negative moment of a user curve", si + User_Curve("13", "5000", "-200", "4000") + "END\n",
         "Point 2 of bending curve 1 of pile section 1 of the SECTIONS block", "the bending moment as -200 kN-m",
         "It must be zero or more."},
        {"negative curvature of a user curve", us + User_Curve("-13", "0", "5000000", "-0.005") + "END\n",
         "Point 2 of bending curve 1 of pile section 1 of the SECTIONS block",
         "the curvature as -0.005 radians/inch", "It must be zero or more."},
        {"weak rock Er of zero", us + One_Layer("10 0 20\n80 400 0 50 0.0005\n80 400 60000 50 0.0005\n") + "END\n",
         "The top line of soil layer 1 of the SOIL LAYERS block", "the initial rock mass modulus as 0 psi",
         "It must be more than zero."},
        {"massive rock strength of zero at the bottom",
         us + One_Layer("13 0 20\n150 5000 1 0.25 50 1000000 0\n150 0 1 0.25 50 1000000 0\n") + "END\n",
         "The bottom line of soil layer 1 of the SOIL LAYERS block", "the uniaxial compressive strength as 0 psi",
         "It must be more than zero and at most 100000 psi."},
        // the bottom line takes the top line's test type, here the cone
        {"Piedmont cone value at the bottom",
         us + One_Layer("12 0 20\n60 2 10 200 -1 -1\n60 1 15 -200 -1 -1\n") + "END\n",
         "The bottom line of soil layer 1 of the SOIL LAYERS block", "the cone tip resistance as -200 psi",
         "It must be zero or more."},
        {"negative unit weight", us + One_Layer("1 0 20\n-50 500 0.01\n60 500 0.01\n") + "END\n",
         "The top line of soil layer 1 of the SOIL LAYERS block", "the effective unit weight as -50 pcf",
         "It must be zero or more and at most 1000 pcf."},
        {"unit weight of 1e20", us + One_Layer("1 0 20\n60 500 0.01\n1e20 500 0.01\n") + "END\n",
         "The bottom line of soil layer 1 of the SOIL LAYERS block", "the effective unit weight as 0.1000E+21 pcf",
         "It must be zero or more and at most 1000 pcf."},
        {"unit weight past 160 kN/m3", si + One_Layer("16 0 10\n160.5 20000\n10 20000\n") + "END\n",
         "The top line of soil layer 1 of the SOIL LAYERS block", "the effective unit weight as 160.5 kN/m3",
         "It must be zero or more and at most 160 kN/m3."},
        {"negative eps50", us + One_Layer("1 0 20\n60 500 0.01\n60 500 -0.01\n") + "END\n",
         "The bottom line of soil layer 1 of the SOIL LAYERS block", "the strain eps50 as -0.01",
         "It must be zero or more and at most 1."},
        {"cohesion past 1e7 psf", us + One_Layer("1 0 20\n60 2e7 0.01\n60 500 0.01\n") + "END\n",
         "The top line of soil layer 1 of the SOIL LAYERS block", "the undrained shear strength as 20000000 psf",
         "It must be at most 10000000 psf."},
        {"negative k of a stiff clay", us + One_Layer("3 0 20\n60 2000 0.005 -50\n60 2000 0.005 500\n") + "END\n",
         "The top line of soil layer 1 of the SOIL LAYERS block", "the p-y subgrade modulus k as -50 pci",
         "It must be zero or more."},
        {"negative subgrade modulus", si + One_Layer("16 0 40\n10 -20000\n10 20000\n") + "END\n",
         "The top line of soil layer 1 of the SOIL LAYERS block", "the elastic subgrade modulus as -20000 kN/m3",
         "It must be zero or more."},
        {"friction angle of a right angle", us + One_Layer("6 0 20\n60 90 0\n60 30 0\n") + "END\n",
         "The top line of soil layer 1 of the SOIL LAYERS block", "the friction angle as 90 degrees",
         "It must be less than 90 degrees."},
        {"GSI above 100", us + One_Layer("13 0 20\n150 5000 1 0.25 120 1000000 0\n150 5000 1 0.25 50 1000000 0\n") +
                              "END\n",
         "The top line of soil layer 1 of the SOIL LAYERS block", "the geological strength index as 120",
         "It must be zero or more and at most 100."},
        {"negative p of a user curve",
         us + One_Layer("17 0 20\n60 2\n0 0\n1 -5\n60 2\n0 0\n1 5\n") + "END\n",
         "Point 2 of the top p-y curve of soil layer 1 of the SOIL LAYERS block", "the soil resistance p as -5 lb/in",
         "It must be zero or more."},
    };
}

// Edges of the ranges and values accepted on purpose, each of which must pass.
std::vector<std::pair<const char*, std::string>> Kept_Cases() {
    const std::string us = US_Header;
    const std::string si = SI_Header;
    return {
        {"deflection limit of 10000 in",
         "DUZAVA11\nOPTIONS\nUnits USCS\nMaxDeflectionLimit\n10000\nEND OPTIONS\nEND\n"},
        // without units the limit has no scale to be held to
        {"deflection limit without units", "DUZAVA11\nOPTIONS\nMaxDeflectionLimit\n2147483648\nEND OPTIONS\nEND\n"},
        {"slope and batter near a right angle", us + "PILE BATTER AND SLOPE\n89.9\n-89.9\nEND\n"},
        {"p-multiplier of zero",
         "DUZAVA11\nOPTIONS\nUnits USCS\nUsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n1\n1 0 0 1\nEND\n"},
        // the data of an option that is off is not used
        {"tip, side and LRFD data with their options off",
         us + "TIP SHEAR\n1\n1 0 -5\nTIP MOMENT\n1\n1 0 -5\nSIDE RESISTANCE\n1\n1 2 -5\n"
              "LRFD FACTORS AND CASES\n1\n1 1 1 0 0 0 0 0 0 0 0 0 0 0 1.2 1.5\nStrength I\nEND\n"},
        // without a units line a bound in units has no scale (the convergence tolerance neither)
        {"unit weight of 1e20 in a run without units",
         "DUZAVA11\n" + One_Layer("16 0 10\n10 20000\n1e20 20000\n") + "END\n"},
        // the edge of each relation is the solid section: a round bar, a solid core, a solid
        // rectangle
        {"pipe wall of half the diameter", us + Pipe_Of("3", "1.5") + "END\n"},
        {"elastic pipe wall of half the diameter", si + Elastic_Pipe("300") + "END\n"},
        {"core wall of half the core diameter", us + Cased_Shaft_Core("6", "3") + "END\n"},
        {"H pile of flanges of half the depth and a web as wide as them",
         us + H_Pile_Of("1.5", "1.5", "0.75", "1.5") + "END\n"},
        // fields that only the echo reads, or nothing: the bottom area of an elastic general
        // section; the dimension of a prismatic elastic shape that does not face the soil, its
        // flange and web thicknesses, a pipe's wall or diameter beside the one that does; a
        // tensile strength given; a core's section modulus, and the area and inertia of the
        // cores whose values are computed from their dimensions
        {"elastic general section of no bottom area", si + Elastic_General("11", "785398", "0") + "END\n"},
        {"elastic strong H of no depth and negative thicknesses",
         us + Elastic_Prismatic("4", "12\n0\n-0.6\n-0.4\n") + "END\n"},
        {"elastic weak H of no width and flanges past half the depth",
         us + Elastic_Prismatic("5", "-12\n12\n7\n13\n") + "END\n"},
        {"elastic strong AISC pipe of a wall past half the diameter",
         us + Elastic_Prismatic("7", "12\n3\nPIPE\nPipe 12 STD\n12.75\n7\n") + "END\n"},
        {"elastic weak AISC pipe of a negative diameter",
         us + Elastic_Prismatic("8", "12\n3\nPIPE\nPipe 12 STD\n-12.75\n0.375\n") + "END\n"},
        {"negative tensile strength given",
         us + case_run::Replaced(Drilled_Shaft("4000", "1.0"), "Use default concrete tensile strength\n",
                                 "Override concrete tensile strength\n-500\n") +
             "END\n"},
        {"AISC strong-axis pipe core of no area, inertia or modulus",
         us + Cased_Shaft_AISC_Core("Strong", "12", "6\n0.5\n", "0\n0\n0\n") + "END\n"},
        {"AISC weak-axis core of no area, inertia or modulus",
         us + Cased_Shaft_AISC_Core("Weak", "1", "8\n8\n0.5\n0.3\n", "-1\n0\n-1\n") + "END\n"},
        {"user curves of zero moment and curvature", us + User_Curve("-13", "0", "0", "0") + "END\n"},
        // a strength of zero at one end of vuggy limestone leaves a positive one below its top
        {"vuggy limestone strength of zero at the bottom",
         us + One_Layer("11 0 20\n150 1000\n150 0\n") + "END\n"},
        // a zero load, a negative load direction, a negative moment and thrust
        {"zero and negative loads",
         us + "LOADING\n3\n1 1 0 0 0 1 1\n2 1 -1000 -5000 -100 1 1\n3 2 -50 -0.01 0 1 1\nEND\n"},
        {"rotational stiffness of zero", us + "LOADING\n1\n1 3 100 0 0 1 1\nEND\n"},
        // a factor of zero or less takes the default
        {"resistance factors of one and below zero",
         us + "LRFD FACTORS AND CASES\n1\n1 1 1 0 0 0 0 0 0 0 0 0 0 0 1 -1\nStrength I\nEND\n"},
        // a study that does not run reads its count and ignores it
        {"K-matrix points below one with the option off", us + "FOUNDATION STIFFNESS\n0\n-1000\n0\nEND\n"},
        {"one point or step of each study",
         With_Option("ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES") +
             "FOUNDATION STIFFNESS\n0\n1\n0\nPILE PUSHOVER ANALYSIS  DATA\n0\n2\n1\n0.5\n0\n"
             "DATA PILE BUCKLING ANALYSIS\n0\n1\n10\n0\n0\n0\n0\n1000\nEND\n"},
        {"buckling stiffness of another head condition",
         "DUZAVA11\nOPTIONS\nUnits SI\nComputePileBuckling YES\nEND OPTIONS\n"
         "DATA PILE BUCKLING ANALYSIS\n0\n5\n10\n0\n0\n-200\n0\n1000\nEND\n"},
        {"steel yield stress of 1e6 psi", us + Steel_Pipe("50", "0.5", "1000000") + "END\n"},
        {"prestress loss of one", us + Prestressed("1") + "END\n"},
        {"unit weights of zero and 1000 pcf", us + One_Layer("1 0 20\n0 500 0.01\n1000 500 0.01\n") + "END\n"},
        {"unit weight of 160 kN/m3", si + One_Layer("16 0 10\n160 20000\n10 20000\n") + "END\n"},
        // zeros that ask the criterion for its default
        {"eps50 and k of zero", us + One_Layer("3 0 20\n60 2000 0 0\n60 2000 1 0\n") + "END\n"},
        // a c-phi soil of zero cohesion is a sand
        {"zero cohesion of a cemented silt",
         us + One_Layer("15 0 20\n60 0 30 0.005 100\n60 0 30 0.005 100\n") + "END\n"},
        // angles and cohesions of zero or less are refused by their criteria, with their own messages
        {"friction angle and cohesion below zero",
         us + One_Layer("15 0 20\n60 -1 -5 0.005 100\n60 0 30 0.005 100\n") + "END\n"},
        // only the value of the test type is used; the others may hold anything
        {"unused Piedmont values", us + One_Layer("12 0 20\n60 1 10 -1 -1 -1\n60 1 15 -1 -1 -1\n") + "END\n"},
        // the bottom line's own type is not the criterion's: its cone value is not used
        {"Piedmont bottom type other than the top's",
         us + One_Layer("12 0 20\n60 1 10 -1 -1 -1\n60 2 15 -1 -1 -1\n") + "END\n"},
        // Em of zero or less selects the modulus from Ei; the bottom GSI gives way to the top one;
        // Poisson's ratio is the criterion's to refuse
        {"massive rock Em below zero and bottom GSI",
         us + One_Layer("13 0 20\n150 5000 1 0 100 1000000 -1\n150 5000 1 0.49 500 1000000 -1\n") + "END\n"},
        {"user curve of zero p", us + One_Layer("17 0 20\n0 2\n0 0\n1 0\n0 1\n0 0\n") + "END\n"},
    };
}

class Input_Ranges_Test : public Input_Test {
protected:
    void SetUp() override {
        Input_Test::SetUp();
        Set_Type_Names();
    }
    static void Set_Type_Names() {
        for (const auto& [code, key] : PY_Keys) {
            std::string padded = key;
            padded.resize(10, ' ');
            PY_Type_Names(code) = padded;
        }
    }
    // Reads text from a fresh process, its header word as the entry point reads it, then the
    // blocks through "END".
    void Read(const std::string& text) {
        Restart();
        Set_Type_Names();
        Use_Input(text);
        ASSERT_EQ(Read_Header_Word(), "DUZAVA11");
        Read_Input_File();
    }
};

TEST_F(Input_Ranges_Test, EachRefusedFieldIsNamedWithItsRecordValueAndRange) {
    for (const Refused_Case& c : Refused_Cases()) {
        SCOPED_TRACE(c.Name);
        Read(c.Input);
        EXPECT_EQ(Run_Status.i_Error_Code, 136);
        EXPECT_TRUE(Has_Block(Report(), Error_36_Block(c)));
        EXPECT_TRUE(Has_Block(Messages(), Error_36_Block(c)));
    }
}

TEST_F(Input_Ranges_Test, EdgesAndValuesKeptOnPurposePass) {
    for (const auto& [name, input] : Kept_Cases()) {
        SCOPED_TRACE(name);
        Read(input);
        EXPECT_EQ(Run_Status.i_Error_Code, 0);
        EXPECT_FALSE(Is_True(Input_Range_Refusal.b_Refused));
        EXPECT_TRUE(Rest_Of_Input().empty());
    }
}

// The run reads on to "END" and reports the first value refused, once; a later refusal and the
// blocks after the first are read and stored all the same.
TEST_F(Input_Ranges_Test, OnlyTheFirstRefusalIsReportedAfterTheWholeFile) {
    Read(std::string(US_Header) + One_Layer("1 0 20\n60 500 -0.5\n-60 500 0.01\n") +
         "LOADING\n2\n1 1 100 0 0 1 1\n2 3 100 -1 0 1 1\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 136);
    EXPECT_EQ(Load_Case_Table.i_Number_of_Loads, 2);
    EXPECT_EQ(Soil_Layer_Table.Gamma_Point(2), -60.0);
    EXPECT_TRUE(Has_Line(Report(), "          gives the strain eps50 as -0.5."));
    EXPECT_FALSE(Has_Line(Report(), "          gives the effective unit weight as -60 pcf."));
    EXPECT_FALSE(Has_Line(Report(), "          gives the rotational stiffness as -1 in-lb/rad."));
    int blocks = 0;
    for (const std::string& line : Report()) blocks += line == "**** Input Data Error No. 36 ****" ? 1 : 0;
    EXPECT_EQ(blocks, 1);
}

// A check that waits for "END" (a bound in units, data under an option) keeps its place in the
// order of reading: the value read first is the one reported, whichever check refused it.
TEST_F(Input_Ranges_Test, AWaitingCheckKeepsItsPlaceInTheOrderOfReading) {
    const struct {
        const char* Name;
        std::string Input;
        const char* Gives;
    } cases[] = {
        {"waiting check first",
         "DUZAVA11\nOPTIONS\nMaxDeflectionLimit\n2147483648\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n" +
             One_Layer("1 0 20\n60 500 -0.5\n60 500 0.01\n") + "END\n",
         "          gives the maximum allowable deflection as 2147483648 in."},
        {"check taken at once first",
         With_Option("UseTipShear YES") + One_Layer("1 0 20\n60 500 -0.5\n60 500 0.01\n") +
             "TIP SHEAR\n1\n1 0 -5\nEND\n",
         "          gives the strain eps50 as -0.5."},
        {"two waiting checks",
         "DUZAVA11\nTIP SHEAR\n1\n1 0 -5\n" + One_Layer("1 0 20\n60 500 0.01\n2000 500 0.01\n") +
             "OPTIONS\nUnits USCS\nComputeEIOnly YES\nUseTipShear YES\nEND OPTIONS\nEND\n",
         "          gives the tip shear resistance as -5 lbs."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Read(c.Input);
        EXPECT_EQ(Run_Status.i_Error_Code, 136);
        EXPECT_TRUE(Has_Line(Report(), c.Gives));
        int blocks = 0;
        for (const std::string& line : Report()) blocks += line == "**** Input Data Error No. 36 ****" ? 1 : 0;
        EXPECT_EQ(blocks, 1);
    }
}

// An error that stops the reading before "END" stands alone: the value refused before it is not
// reported over it.
TEST_F(Input_Ranges_Test, AnErrorThatStopsTheReadingWins) {
    Read(std::string(US_Header) + One_Layer("1 0 20\n-60 500 0.01\n60 500 0.01\n") + "NOT A KEYWORD\nEND\n");
    EXPECT_EQ(Run_Status.i_Error_Code, 199);
    EXPECT_FALSE(Has_Line(Report(), "**** Input Data Error No. 36 ****"));
}

// Through the formatter: I0 for whole numbers up to ten digits; the fewest decimals, up to seven
// significant digits, that give the value back, as gfortran's F0.d with the zero before the point
// that the engine adds (gfortran writes "-.5"); past ten digits and below 0.001 the fewest of four
// to seven decimals of gfortran's Ew.d without its leading blanks, Ew.dE3 for an exponent of
// three digits (gfortran's Ew.d drops the letter there: "0.1000+102").
TEST(Input_Range_Value_Text, PrintsInAFormThatFits) {
    const struct {
        double Value;
        const char* Point;  // with a decimal point
        const char* Comma;  // with a decimal comma
    } cases[] = {
        {-50.0, "-50", "-50"},
        {2147483648.0, "2147483648", "2147483648"},
        {0.0, "0", "0"},
        {-0.5, "-0.5", "-0,5"},          // F0.1
        {-0.02, "-0.02", "-0,02"},       // F0.2
        {-95.25, "-95.25", "-95,25"},    // F0.2
        {0.001, "0.001", "0,001"},       // F0.3
        {0.1234567, "0.1234567", "0,1234567"},  // F0.7
        {0.12345678, "0.1234568", "0,1234568"},  // F0.7: seven significant digits at most
        {123456.75, "123456.8", "123456,8"},     // F0.1
        {1.0e20, "0.1000E+21", "0,1000E+21"},    // E12.4
        {-2.5e-5, "-0.2500E-04", "-0,2500E-04"},
        {2.0e10, "0.2000E+11", "0,2000E+11"},
        {1.234567e20, "0.1234567E+21", "0,1234567E+21"},  // E13.7
        {1.0e101, "0.1000E+102", "0,1000E+102"},          // E12.4E3
        {-1.5e-300, "-0.1500E-299", "-0,1500E-299"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Point);
        EXPECT_EQ(Range_Value_Text(c.Value, Decimal_Symbol::Point), c.Point);
        EXPECT_EQ(Range_Value_Text(c.Value, Decimal_Symbol::Comma), c.Comma);
    }
}

}  // namespace

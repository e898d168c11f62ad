// The moment-curvature curves of one section at 100 axial thrusts: a 36 in drilled shaft with
// twelve #9 bars (thrusts from -700 to 3656 kips, 0.88 of its capacity) and a 24 in by 0.5 in steel pipe (thrusts from
// -1300 to 1300 kips), in a bending-properties-only run. Each curve point is one neutral-axis
// search; the counters give the mean Newton iterations of a search and the share of searches
// that ended by bisection. The largest input, 20 sections of 100 thrusts, takes 20 times one
// section.
#include <benchmark/benchmark.h>

#include "base/run_status.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"
#include "records/problem_data.h"
#include "run/run_reset.h"
#include "section/section_analysis.h"
#include "section/section_strain_state.h"

namespace {

constexpr int Thrusts = 100;

// A bending-only run in US units whose thrusts are forces in kips; the output files are not
// open, so nothing is written.
void Set_Up_Run(double first_thrust, double thrust_step) {
    Reset_Engine_Records();
    Run_Options.IUNITS = 1;
    Run_Options.i_Analysis_Type = 2;
    Run_Options.i_Axial_Thrust_Mode = 3;
    Pile_Geometry.i_Number_of_Sections = 1;
    Run_Status.i_Current_Section = 1;
    Axial_Thrust_List.i_Number_of_Thrusts = Thrusts;
    for (int j = 1; j <= Thrusts; ++j) Axial_Thrust_List.MC_Thrust(j) = first_thrust + (j - 1) * thrust_step;
}

void Set_Up_Drilled_Shaft() {
    Set_Up_Run(-700.0, 44.0);
    Pile_Section_Type& s = Pile_Section(1);
    s.i_Section_Type = Section_Drilled_Shaft;
    s.Section_Length = 360.0;
    s.Section_Diameter = 36.0;
    s.Concrete_Fc = 4000.0;
    s.Max_Aggregate = 0.75;
    s.Rebar_Fy = 60000.0;
    s.Rebar_E = 29.0e6;
    s.b_Rebar_Circle = L_True;
    s.i_Number_of_Bundles = 12;
    s.i_Bars_per_Bundle = 1;
    s.i_Number_of_Bars = 12;
    s.Bar_Diameter = 1.128;
    s.Bar_Area = 1.0;
    s.Cover = 3.0;
}

void Set_Up_Steel_Pipe() {
    Set_Up_Run(-1300.0, 26.0);
    Pile_Section_Type& s = Pile_Section(1);
    s.i_Section_Type = Section_Steel_Pipe;
    s.Section_Length = 360.0;
    s.Section_Diameter = 24.0;
    s.Wall_Thickness = 0.5;
    s.Steel_Fy = 36000.0;
    s.Steel_E = 29.0e6;
}

void Run_Section(benchmark::State& state) {
    const Axial_Thrust_List_Type entered = Axial_Thrust_List;
    const Section_Strain_State_Type& st = Section_Strain_State;
    const long long searches = st.i_NA_Searches;
    const long long iterations = st.i_NA_Newton_Iterations;
    const long long bisections = st.i_NA_Bisections;
    for (auto _ : state) {
        Axial_Thrust_List = entered;
        Compute_Section_Properties();
        benchmark::DoNotOptimize(Run_Status.i_Error_Code);
    }
    if (Run_Status.i_Error_Code != 0) state.SkipWithError("the section analysis recorded an error");
    const double n = static_cast<double>(st.i_NA_Searches - searches);
    state.counters["Newton_iterations_per_search"] = n > 0 ? (st.i_NA_Newton_Iterations - iterations) / n : 0.0;
    state.counters["bisected_share"] = n > 0 ? (st.i_NA_Bisections - bisections) / n : 0.0;
    state.counters["searches_per_section"] = n / static_cast<double>(state.iterations());
}

void Drilled_Shaft_100_Thrusts(benchmark::State& state) {
    Set_Up_Drilled_Shaft();
    Run_Section(state);
}

void Steel_Pipe_100_Thrusts(benchmark::State& state) {
    Set_Up_Steel_Pipe();
    Run_Section(state);
}

}  // namespace

BENCHMARK(Drilled_Shaft_100_Thrusts)->Unit(benchmark::kMillisecond);
BENCHMARK(Steel_Pipe_100_Thrusts)->Unit(benchmark::kMillisecond);

// One finite-difference pass of an elastic pile in a soil of constant modulus, at 41, 101 and 501
// nodes. The pass is one sweep up, a head system of at most five equations and one sweep down,
// so its time grows linearly with the node count; the fitted complexity says so.
#include <benchmark/benchmark.h>

#include "analysis/fd_pass.h"
#include "records/node_arrays.h"
#include "base/run_status.h"

namespace {

void Set_Up_Pile(int n) {
    Run_Status.i_Error_Code = 0;
    Analysis_Scalars.i_Number_of_Nodes = n;
    Analysis_Scalars.Increment_Length = 600.0 / (n - 1);  // a 50 ft pile, in
    Analysis_Scalars.Head_Thrust = 1.0e5;                  // lb
    Analysis_Scalars.i_Head_Load_Type = 1;
    Analysis_Scalars.Head_Shear = 2.0e4;                   // lb
    Analysis_Scalars.Head_Moment = 1.0e6;                  // in-lb
    for (int k = 1; k <= n; ++k) {
        Node_Arrays.X_Node(k) = (k - 1) * Analysis_Scalars.Increment_Length;
        Node_Arrays.EI_Node(k) = 5.0e10;  // lb-in^2
        Node_Arrays.Es_Node(k) = 2000.0;  // lb/in^2
        Node_Arrays.W_Node(k) = Node_Arrays.W_Copy(k) = 0.0;
        Node_Arrays.Y_Node(k) = 0.0;
    }
}

void One_Pass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Set_Up_Pile(n);
    int iteration = 1;
    for (auto _ : state) {
        Solve_Pile_Deflection_FD(iteration);
        benchmark::DoNotOptimize(Node_Arrays.Y_Node(1));
        iteration = 2;
    }
    if (Run_Status.i_Error_Code != 0) state.SkipWithError("the pass recorded an error");
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(One_Pass)->Arg(41)->Arg(101)->Arg(501)->Complexity(benchmark::oN);

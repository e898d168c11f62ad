// Test piles for the finite-difference pass: node data set straight into the node arrays, and an
// independent reference that writes the whole difference system with its boundary rows as one
// dense matrix and solves it by Gaussian elimination with partial pivoting, in long double.
#pragma once

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "records/node_arrays.h"

namespace fd_test {

using Node_Function = std::function<double(int)>;  // value at node k = 1..n

struct Pile {
    int n = 41;              // nodes
    double Length = 400.0;   // length
    Node_Function EI = [](int) { return 1.0e10; };
    Node_Function Es = [](int) { return 1000.0; };
    Node_Function W = [](int) { return 0.0; };
    double Thrust = 0.0;
};

// Fills the node arrays and scalars that the pass reads, as the case set-up would.
inline void Load_Pile(const Pile& p) {
    Analysis_Scalars.i_Number_of_Nodes = p.n;
    Analysis_Scalars.Increment_Length = p.Length / (p.n - 1);
    Analysis_Scalars.Head_Thrust = p.Thrust;
    for (int k = 1; k <= p.n; ++k) {
        Node_Arrays.X_Node(k) = (k - 1) * Analysis_Scalars.Increment_Length;
        Node_Arrays.EI_Node(k) = p.EI(k);
        Node_Arrays.Es_Node(k) = p.Es(k);
        Node_Arrays.W_Node(k) = p.W(k);
        Node_Arrays.W_Copy(k) = p.W(k);
    }
}

inline void Set_Head(int type, double first, double second) {
    Analysis_Scalars_Type& s = Analysis_Scalars;
    s.i_Head_Load_Type = type;
    switch (type) {
        case 1: s.Head_Shear = first; s.Head_Moment = second; break;
        case 2: s.Head_Shear = first; s.Head_Slope = second; break;
        case 3: s.Head_Shear = first; s.Head_Rot_Stiffness = second; break;
        case 4: s.Head_Deflection = first; s.Head_Moment = second; break;
        case 5: s.Head_Deflection = first; s.Head_Slope = second; break;
        default: break;
    }
}

// Deflections y(-1)..y(n) of the reference, indexed y[k + 1].
struct Reference_Solution {
    std::vector<double> y;
    double At(int k) const { return y[static_cast<std::size_t>(k + 1)]; }
};

inline std::vector<long double> Solve_Dense(std::vector<std::vector<long double>> a, std::vector<long double> b) {
    const std::size_t m = b.size();
    for (std::size_t d = 0; d < m; ++d) {
        std::size_t best = d;
        for (std::size_t i = d + 1; i < m; ++i)
            if (std::fabs(a[i][d]) > std::fabs(a[best][d])) best = i;
        std::swap(a[d], a[best]);
        std::swap(b[d], b[best]);
        for (std::size_t i = d + 1; i < m; ++i) {
            const long double f = a[i][d] / a[d][d];
            for (std::size_t j = d; j < m; ++j) a[i][j] -= f * a[d][j];
            b[i] -= f * b[d];
        }
    }
    std::vector<long double> x(m);
    for (std::size_t i = m; i-- > 0;) {
        long double sum = b[i];
        for (std::size_t j = i + 1; j < m; ++j) sum -= a[i][j] * x[j];
        x[i] = sum / a[i][i];
    }
    return x;
}

// The beam-column EI y'''' + P y'' + Es y = W in central differences at every node, with:
// - above the head the head node's stiffness, and the second node stiff as the first;
// - at node n - 1 the stiffness of the tip node taken as 0, so no point below the tip appears;
// - at the tip, moment equilibrium of the last increment about node n - 1: the moment there
//   (mean stiffness of the increment) equals the tip moment Mt, less the tip shear Vt times h,
//   plus the thrust's moment P (y(n) - y(n-1)), less the net soil force on the lower half
//   increment, (Es y(n) - W(n)) h / 2, times h;
// - at the head two of: shear V = EI y''' + P y', moment M = EI y'', slope S = y', M = R S,
//   deflection y(1) = yt, all in central differences over the points above the head.
inline Reference_Solution Solve_Reference(const Pile& p, int type, double first, double second, double tip_shear = 0.0,
                                          double tip_moment = 0.0) {
    const int n = p.n;
    const long double h = static_cast<long double>(p.Length) / (n - 1);
    const long double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const long double P = p.Thrust;
    const int m = n + 2;  // unknowns y(-1)..y(n)
    std::vector<std::vector<long double>> a(static_cast<std::size_t>(m), std::vector<long double>(static_cast<std::size_t>(m), 0.0L));
    std::vector<long double> b(static_cast<std::size_t>(m), 0.0L);
    const auto col = [](int k) { return static_cast<std::size_t>(k + 1); };
    const auto ei = [&](int k) -> long double {
        if (k <= 2) return p.EI(1);
        return p.EI(k);
    };
    std::size_t row = 0;
    for (int k = 1; k <= n - 1; ++k, ++row) {
        const long double em = ei(k - 1 < 1 ? 1 : k - 1), e0 = ei(k), ep = (k == n - 1) ? 0.0L : ei(k + 1);
        auto& r = a[row];
        r[col(k - 2)] += em;
        r[col(k - 1)] += -(2 * em + 2 * e0 - P * h2);
        r[col(k)] += em + 4 * e0 + ep - 2 * P * h2 + p.Es(k) * h4;
        r[col(k + 1)] += -(2 * e0 + 2 * ep - P * h2);
        if (k + 2 <= n) r[col(k + 2)] += ep;
        b[row] = p.W(k) * h4;
    }
    {
        // the tip equilibrium above, multiplied by 2 h^2
        const long double e = ei(n) + ei(n - 1);
        auto& r = a[row];
        r[col(n)] = e - 2 * P * h2 + p.Es(n) * h4;
        r[col(n - 1)] = -2 * (e - P * h2);
        r[col(n - 2)] = e;
        b[row] = p.W(n) * h4 + 2 * h2 * tip_moment - 2 * h3 * tip_shear;
        ++row;
    }
    const long double e1 = ei(1);
    const auto shear_row = [&](std::vector<long double>& r) {
        r[col(3)] = e1 / (2 * h3);
        r[col(2)] = -2 * e1 / (2 * h3) + P / (2 * h);
        r[col(0)] = 2 * e1 / (2 * h3) - P / (2 * h);
        r[col(-1)] = -e1 / (2 * h3);
    };
    const auto moment_row = [&](std::vector<long double>& r) {
        r[col(2)] = e1 / h2;
        r[col(1)] = -2 * e1 / h2;
        r[col(0)] = e1 / h2;
    };
    const auto slope_row = [&](std::vector<long double>& r) {
        r[col(2)] = 1 / (2 * h);
        r[col(0)] = -1 / (2 * h);
    };
    auto& r1 = a[row];
    auto& r2 = a[row + 1];
    switch (type) {
        case 1: shear_row(r1); b[row] = first; moment_row(r2); b[row + 1] = second; break;
        case 2: shear_row(r1); b[row] = first; slope_row(r2); b[row + 1] = second; break;
        case 3:
            shear_row(r1);
            b[row] = first;
            moment_row(r2);  // M - R S = 0
            r2[col(2)] -= second / (2 * h);
            r2[col(0)] += second / (2 * h);
            b[row + 1] = 0;
            break;
        case 4: r1[col(1)] = 1; b[row] = first; moment_row(r2); b[row + 1] = second; break;
        case 5: r1[col(1)] = 1; b[row] = first; slope_row(r2); b[row + 1] = second; break;
        default: break;
    }
    const std::vector<long double> x = Solve_Dense(a, b);
    Reference_Solution out;
    for (const long double v : x) out.y.push_back(static_cast<double>(v));
    return out;
}

// Central-difference moment and shear at the head from the pass's deflections.
inline double Head_Moment_From_Pass() {
    const double h = Analysis_Scalars.Increment_Length;
    return Node_Arrays.EI_Node(1) * (Node_Arrays.Y_Node(2) - 2 * Node_Arrays.Y_Node(1) + Analysis_Scalars.Y_Node_0) / (h * h);
}
inline double Head_Slope_From_Pass() {
    return (Node_Arrays.Y_Node(2) - Analysis_Scalars.Y_Node_0) / (2 * Analysis_Scalars.Increment_Length);
}
inline double Head_Shear_From_Pass() {
    const double h = Analysis_Scalars.Increment_Length;
    const auto& y = Node_Arrays.Y_Node;
    return Node_Arrays.EI_Node(1) * (y(3) - 2 * y(2) + 2 * Analysis_Scalars.Y_Node_0 - Analysis_Scalars.Y_Node_Minus_1) /
               (2 * h * h * h) +
           Analysis_Scalars.Head_Thrust * (y(2) - Analysis_Scalars.Y_Node_0) / (2 * h);
}

}  // namespace fd_test

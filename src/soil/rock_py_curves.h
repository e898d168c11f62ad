// The curves of the rock and residual-soil criteria as plain functions of their parameters: the
// ultimate resistance of each and the resistance p at a deflection y. The criteria (weak_rock.cpp,
// vuggy_limestone.cpp, massive_rock*.cpp, piedmont_residual.cpp) evaluate them at every point in
// both modes, so the printed curve is the curve the solver uses; the layering correction can
// call the ultimate resistances too. Internal units: in, lb, psi (US runs) or m, kN, kPa (SI).
// No record is read or written here.
#pragma once

// --- weak rock (Reese 1997) ---

struct Weak_Rock_Curve {
    double k_ir;  // dimensionless initial modulus factor
    double K_ir;  // initial slope k_ir E_ir, psi or kPa
    double p_ur;  // ultimate resistance, lb/in or kN/m
    double y_rm;  // k_rm b, length
    double y_A;   // end of the initial straight line, length
};

// k_ir and p_ur at a depth x_r into rock for a pile of width b: both grow over the first three
// widths, then stay at 500 and 5.2 alpha_r q_ur b.
void Weak_Rock_Ultimate(double alpha_r, double q_ur, double b, double x_r, double& k_ir, double& p_ur);
// The base (p_ur / (2 y_rm^0.25 K_ir)) whose power 1.333 is y_A.
double Weak_Rock_y_A_Base(const Weak_Rock_Curve& curve);
// p(y) = K_ir y below y_A, min(p_ur, p_ur / 2 (y / y_rm)^0.25) from y_A on.
double Weak_Rock_p(const Weak_Rock_Curve& curve, double y);

// --- vuggy limestone ---

struct Vuggy_Limestone_Curve {
    double s_u;       // half the uniaxial compressive strength, psi or kPa
    double y_1;       // 0.0004 b, length
    double p_1;       // 0.8 b s_u, force per length
    double k_1;       // initial slope 2000 s_u
    double y_u;       // 0.0024 b, where p reaches b s_u
    double residual;  // 0.5 gamma b z_g, the resistance left beyond y_u
};

Vuggy_Limestone_Curve Vuggy_Limestone(double b, double q_u, double gamma, double z_g);
// The ultimate resistance b s_u.
double Vuggy_Limestone_Ultimate(double b, double s_u);
double Vuggy_Limestone_p(const Vuggy_Limestone_Curve& curve, double y);

// --- massive rock (Liang et al. 2009) ---

// The Hoek-Brown envelope turned into Mohr-Coulomb parameters at one minor principal stress.
struct Equivalent_Mohr_Coulomb {
    double sigma_1;  // major principal stress at failure
    double sigma_n;  // normal stress on the tangent point
    double tau;      // shear stress on the tangent point
    double phi;      // friction angle, radians
    double c;        // cohesion
};
Equivalent_Mohr_Coulomb Hoek_Brown_To_Mohr_Coulomb(double sigma, double q_u, double m_b, double s, double a);

struct Massive_Rock_Inputs {
    bool US;           // US units (tau_max and the reference width of K_i)
    double b;          // p-y width, length
    double q_u;        // uniaxial compressive strength, stress
    double m_i;        // Hoek-Brown material index
    double GSI;        // geological strength index
    double nu;         // Poisson's ratio
    double E_i;        // intact rock modulus, stress
    double E_m_input;  // input rock mass modulus, stress; > 0 selects it
    double EI;         // bending stiffness of the pile, lb-in2 or kN-m2
    double H;          // length of the point below the rock surface along the pile
    double gamma;      // average effective unit weight from the ground to the point
    double sigma_top;  // effective overburden stress at the rock surface
    double sigma_3;    // the stress a third of the way down the socket
    double sigma_v;    // the effective overburden stress at the point
};

struct Massive_Rock_Resistance {
    double m_b, s, a;            // Hoek-Brown constants of the rock mass
    Equivalent_Mohr_Coulomb shallow;  // at sigma_3
    double theta, beta, Ka, K0, Z_o;
    double C1, C2, C3, C4, C5;
    double p_us;                 // wedge resistance near the surface
    Equivalent_Mohr_Coulomb deep;     // at sigma_v
    double beta_d, Ka_d, P_active, tau_max;
    double p_ud;                 // flow-around resistance at depth
    double p_u;                  // the smaller of the two
    bool deep_controls;          // p_ud <= p_us
    bool input_modulus;          // the rock mass modulus is the input one (option 2)
    double E_m;                  // rock mass modulus used
    double K_i;                  // initial modulus, stress
};
Massive_Rock_Resistance Massive_Rock_Ultimate(const Massive_Rock_Inputs& in);
// The hyperbola p = y / (1/K_i + y/p_u) for y > 0; 0 otherwise.
double Massive_Rock_p(double K_i, double p_u, double y);

// --- Piedmont residual soil ---

// Initial modulus Es_i from the field value of test type 1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT),
// lb/in3 (US) or kN/m3 (SI); false for another test type.
bool Piedmont_Initial_Modulus(int test_type, double value, bool US, double& Es_i);

struct Piedmont_Curve {
    double b;        // pile width, length
    double Es_i;     // initial modulus
    double y1;       // 0.001 b
    double y2;       // 0.0375 b
    double k1;       // b Es_i
    double p_final;  // the plateau, 0.00811202840151955 b^2 Es_i
};
Piedmont_Curve Piedmont(double b, double Es_i);
// The plateau, the ultimate resistance of the curve.
double Piedmont_Ultimate(double b, double Es_i);
double Piedmont_p(const Piedmont_Curve& curve, double y);

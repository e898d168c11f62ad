// The reports of a load case that ends without a solution: the deflection limit (Runtime
// Error 9), a deflection that is not a number (Runtime Error 28), a thrust past the critical load
// (Runtime Error 83) and the iterations running out (Runtime Error 10, with advice on the
// iteration limit and the convergence tolerance).
#pragma once

// The case heading that opens every failure report and the report of a case switched off: two
// blank lines, dashes, the case line, dashes and a blank line.
void Write_Unsolved_Case_Heading(int lc);
// Runtime Error 9 on the report and the run-message file, then its code 209.
void Report_Deflection_Limit_Exceeded(int lc);
// Runtime Error 28: the report block and the run-message lines of every node whose deflection,
// soil modulus or bending stiffness is not a number or is infinite, then its code 228, stored
// without the report's sentence.
void Report_Not_A_Number(int lc, int it);
// Runtime Error 28 for a converged case whose result (what: "bending moment", "shear force",
// ...) is not a finite number at the node: the report block, one run-message line, code 228.
void Report_Result_Not_Finite(int lc, int it, int node, const char* what);
// Runtime Error 83 for a case whose pile the thrust left without lateral stiffness: the heading,
// the block naming the case and its thrust, and its code 283, kept for the run's status.
void Report_Case_Stiffness_Lost(int lc);
// Runtime Error 10 on the report; no code is recorded.
void Report_No_Convergence(int lc);

// The report blocks and plot records of the moment-curvature computation, the capacity summary
// and the equivalent elastoplastic curve, in the order the computation calls them.
// Write the report and the plot file; read MC_Request, MC_Work_Curves, MC_Curve_Tables and the
// section's working data.
#pragma once

// Where the thrusts of the section's curves come from, for the block that lists them.
enum class Thrust_List_Source {
    Bending_Only,   // a bending-properties-only run: the values entered (plot Line 3d)
    LRFD,           // the factored thrusts of the LRFD combinations (Line 3c)
    Pile_Analysis,  // the thrusts of the pile-head loadings (Line 3a)
    None,           // any other analysis: the table of thrusts alone
};

// The block "Concrete Properties:" (concrete sections).
void Write_Concrete_Properties();

// The thrust count line and plot record of the source, then the table of the thrusts of
// MC_Request; dropped: some entered thrusts lay outside the section's axial capacities.
void Write_Thrust_List(Thrust_List_Source source, bool dropped);

// The definitions of the run messages (mode 1).
void Write_Run_Message_Definitions(int& mode);

// The thrust line and column headers of a moment-curvature table (mode 1), or the header of the
// equivalent elastoplastic curve (ep 1).
void Write_Moment_Curvature_Table(int& mode, int& ep);

// The four header rows of the current table layout over its fourteen positions, or over the
// three of the elastoplastic curve (ep 1).
void Write_Moment_Curvature_Row(int& ep);

// The rows of the points of thrust j.
void Write_Moment_Curvature_Rows(int j);

// The equivalent elastoplastic curve of thrust j into EP_Work_Curvature, EP_Work_Moment,
// EP_Work_EI, with its report block.
void Compute_Equivalent_Elastoplastic_Curve(int j);

// The plot records of the curve of section s at thrust j as stored in MC_Curve_Tables.
void Write_MC_Curve_Records(int s, int j);

// The summary of the nominal (and, for concrete sections, factored) moment capacities.
void Write_Moment_Capacity_Summary();

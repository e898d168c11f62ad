// What the pile is at a depth: its section values interpolated between the property points,
// and the distributed lateral load a node carries.
#pragma once

// The p-y width, width, moment of inertia, area and bending stiffness of the pile at depth x
// along the pile below the head (internal units), into Analysis_Scalars (Diameter_at_Depth,
// Width_at_Depth, Inertia_at_Depth, Area_at_Depth, EI_at_Depth). Tapered elastic sections take
// their area and inertia from their shape.
void Get_Pile_Properties_at_Depth(double x);

// The line through (x1, y1) and (x2, y2); a line of equal ordinates is flat, whatever x1 and x2.
void Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept);

// The distributed lateral load of the node at depth x along the pile from profile k (0 the
// profile of all cases, otherwise the case's own): the profile's mean over the node's tributary
// length, in force per length.
double fn_Distributed_Load_at_Node(double x, int k);

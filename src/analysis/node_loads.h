// Loads at the nodes beyond the distributed lateral load: side-resistance couples, soil
// movements and the LRFD distributed loads by load category.
#pragma once

void Compute_Side_Resistance_Moments();
void Assign_Soil_Movement_To_Nodes(int n, int k);
void Compute_LRFD_Distributed_Loads();
double fn_LRFD_Distributed_Load_at_Node(int i, int lc);

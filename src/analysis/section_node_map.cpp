// The node-to-section map: which pile section each node belongs to, and the first and last
// node of every section. Writes Section_Node_Map; reads X_Node, XProp of Pile_Property_Points
// and the number of sections.
#include "analysis/analysis_phases.h"
#include "records/node_arrays.h"
#include "base/message_block.h"
#include "records/pile_geometry.h"
#include "records/pile_section.h"

namespace {

// Values: the section count and the node count.
const Message_Block Counts_Outside_Tables{
    Message_Kind::Internal_Error, 999, Message_Files::Report_Then_Messages,
    {"", "Internal error in the node-to-section map: number of sections = {I0}, number of nodes = {I0}"}};

// The last section (in ascending order) whose depth range (top, bottom] holds x, or 0. A node
// exactly on a boundary belongs to the section above it.
int Section_Holding(double x, int sections) {
    int found = 0;
    for (int s = 1; s <= sections; ++s) {
        if (Pile_Property_Points.XProp(2 * s - 1) < x && x <= Pile_Property_Points.XProp(2 * s)) found = s;
    }
    return found;
}

}  // namespace

void Assign_Nodes_To_Sections(int n) {
    Section_Node_Map_Type& map = Section_Node_Map;
    const int sections = Pile_Geometry.i_Number_of_Sections;
    // A section or node count the tables cannot hold is a defect upstream: stop rather than map
    // part of the pile.
    if (sections < 1 || sections > Max_Sections || n < 1 || n > Max_Nodes) {
        Report_Message_Block(Counts_Outside_Tables, {sections, n});
        return;
    }

    if (sections == 1) {
        map.Node_Section.Fill(1);
        map.Section_First_Node(1) = 1;
        map.Section_Last_Node(1) = n;
        return;
    }

    // The head belongs to the first section and the tip to the last, also when rounding puts
    // the tip a hair below the last section's bottom. A node that no range holds (a gap between
    // two sections' depths) stays with the section of the node above it rather than keeping
    // whatever an earlier mesh left in its slot.
    map.Node_Section(1) = 1;
    for (int i = 2; i <= n; ++i) {
        const int s = Section_Holding(Node_Arrays.X_Node(i), sections);
        map.Node_Section(i) = s > 0 ? s : map.Node_Section(i - 1);
    }
    map.Node_Section(n) = sections;

    // A section shorter than one increment holds no node: its first and last node are 0.
    map.Section_First_Node(1) = 1;
    for (int s = 2; s <= sections; ++s) {
        map.Section_First_Node(s) = 0;
        for (int i = 1; i <= n; ++i) {
            if (map.Node_Section(i) != s) continue;
            map.Section_First_Node(s) = i;
            break;
        }
    }
    // A section's last node is the one before the section changes; the head node counts, so a
    // first section shorter than one increment ends at node 1.
    for (int s = 1; s <= sections - 1; ++s) {
        map.Section_Last_Node(s) = 0;
        for (int i = 1; i <= n - 1; ++i) {
            if (map.Node_Section(i) != s || map.Node_Section(i + 1) == s) continue;
            map.Section_Last_Node(s) = i;
            break;
        }
    }
    map.Section_Last_Node(sections) = n;
}

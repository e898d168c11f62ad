// The record of warning blocks written per layer and run: a block goes to its file once per
// layer and warning, is written again for another layer or another warning, and again after the
// soil reset that starts every call; a layer outside the record, or one whose slots are taken,
// gets its block every time rather than never.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "soil/layer_warning_blocks.h"
#include "soil/soil_reset.h"
#include "soil_test_profile.h"
#include "support/reset_records.h"

namespace {

using namespace soil_test;

const auto Kind = Message_Kind::Notice;
const auto File = Message_Files::Messages_Only;
const Message_Block W302{Kind, 302, File, {"**** Warning ****", "warning {I0}"}};
const Message_Block W303{Kind, 303, File, {"**** Warning ****", "warning {I0}"}};
// one more than a layer has slots for
const Message_Block Nine[] = {
    {Kind, 3001, File, {"**** Warning ****", "warning {I0}"}},
    {Kind, 3002, File, {"**** Warning ****", "warning {I0}"}},
    {Kind, 3003, File, {"**** Warning ****", "warning {I0}"}},
    {Kind, 3004, File, {"**** Warning ****", "warning {I0}"}},
    {Kind, 3005, File, {"**** Warning ****", "warning {I0}"}},
    {Kind, 3006, File, {"**** Warning ****", "warning {I0}"}},
    {Kind, 3007, File, {"**** Warning ****", "warning {I0}"}},
    {Kind, 3008, File, {"**** Warning ****", "warning {I0}"}},
    {Kind, 3009, File, {"**** Warning ****", "warning {I0}"}},
};
static_assert(std::size(Nine) == Max_Warning_Blocks_Per_Layer + 1);

class Layer_Warning_Blocks : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_All_Records();
        Use_Memory_Units();
    }
    static int Blocks_Written() {
        int n = 0;
        for (const std::string& line : Messages())
            if (line == "**** Warning ****") ++n;
        return n;
    }
};

TEST_F(Layer_Warning_Blocks, OncePerLayerAndWarningUntilTheNextRun) {
    const Message_Block& w302 = W302;
    const Message_Block& w303 = W303;
    EXPECT_FALSE(Layer_Warning_Block_Written(302, 1));
    for (int pass = 0; pass < 3; ++pass) Write_Layer_Warning_Block_Once(w302, 1, {302});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"**** Warning ****", "warning 302"}));
    EXPECT_TRUE(Layer_Warning_Block_Written(302, 1));
    EXPECT_FALSE(Layer_Warning_Block_Written(302, 2));
    Write_Layer_Warning_Block_Once(w302, 2, {302});
    Write_Layer_Warning_Block_Once(w303, 1, {303});
    Write_Layer_Warning_Block_Once(w303, 1, {303});
    EXPECT_EQ(Blocks_Written(), 3);
    // the reset at the start of every call of the engine
    Reset_Soil_Records();
    EXPECT_FALSE(Layer_Warning_Block_Written(302, 1));
    Write_Layer_Warning_Block_Once(w302, 1, {302});
    EXPECT_EQ(Blocks_Written(), 4);
}

TEST_F(Layer_Warning_Blocks, BlocksThatCannotBeRecordedAreWrittenEveryTime) {
    for (int k : {0, Max_Layer_Slots + 1}) {
        Write_Layer_Warning_Block_Once(W302, k, {302});
        Write_Layer_Warning_Block_Once(W302, k, {302});
        EXPECT_FALSE(Layer_Warning_Block_Written(302, k));
    }
    EXPECT_EQ(Blocks_Written(), 4);
    Messages().clear();
    // a ninth distinct warning of one layer finds no slot
    for (const Message_Block& block : Nine) {
        Write_Layer_Warning_Block_Once(block, Max_Layer_Slots, {block.Number});
        Write_Layer_Warning_Block_Once(block, Max_Layer_Slots, {block.Number});
    }
    EXPECT_EQ(Blocks_Written(), Max_Warning_Blocks_Per_Layer + 2);
}

}  // namespace

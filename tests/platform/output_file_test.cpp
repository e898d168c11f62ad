// Where a path leads, link after link, and an output opened without emptying it: what the run
// relies on to compare its four paths and to leave every file as it was when it is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "support/run_folder.h"

namespace fs = std::filesystem;

namespace {

// A chain of n links link1 -> link2 -> ... -> linkn -> target in the folder.
void Make_Link_Chain(const Run_Folder& folder, int n, const std::string& target) {
    for (int k = 1; k <= n; ++k) {
        const std::string next = k == n ? target : "link" + std::to_string(k + 1);
        fs::create_symlink(next, fs::path(folder.Path) / ("link" + std::to_string(k)));
    }
}

TEST(Output_File, LinksAreFollowedToTheFileTheyWouldCreateUpToTheSystemsBound) {
    // 40 links are what the system itself follows; one more is refused as a loop would be.
    for (const int n : {1, Platform_Max_Link_Hops, Platform_Max_Link_Hops + 1}) {
        Run_Folder folder;
        Make_Link_Chain(folder, n, "missing.txt");
        const Platform_File_Identity link = Platform_Identify_File(folder.Path + "/link1");
        const Platform_File_Identity file = Platform_Identify_File(folder.Path + "/missing.txt");
        if (n <= Platform_Max_Link_Hops) {
            EXPECT_FALSE(link.Link_Loop) << n;
            EXPECT_FALSE(link.Exists) << n;
            EXPECT_TRUE(link.Folder_Exists) << n;
            EXPECT_TRUE(Platform_Same_File(link, file)) << n;
        } else {
            EXPECT_TRUE(link.Link_Loop) << n;
            EXPECT_FALSE(link.Folder_Exists) << n;
            EXPECT_FALSE(Platform_Same_File(link, file)) << n;
        }
    }
}

TEST(Output_File, ALoopOfLinksIsNoFile) {
    Run_Folder folder;
    fs::create_symlink("b", fs::path(folder.Path) / "a");
    fs::create_symlink("a", fs::path(folder.Path) / "b");
    const Platform_File_Identity a = Platform_Identify_File(folder.Path + "/a");
    EXPECT_TRUE(a.Link_Loop);
    EXPECT_TRUE(a.Resolved.empty());
    Platform_Output_File file{};
    EXPECT_FALSE(Platform_Open_Output(file, folder.Path + "/a"));
}

TEST(Output_File, OpeningKeepsTheFileUntilItIsEmptiedAndAbandoningRemovesOnlyWhatItCreated) {
    Run_Folder folder;
    folder.Write_File("old.txt", "earlier lines\r\n");
    fs::create_symlink("new.txt", fs::path(folder.Path) / "dangling");

    Platform_Output_File old_file{};
    ASSERT_TRUE(Platform_Open_Output(old_file, folder.Path + "/old.txt"));
    EXPECT_FALSE(old_file.Created);
    Platform_Output_File new_file{};
    ASSERT_TRUE(Platform_Open_Output(new_file, folder.Path + "/dangling"));
    EXPECT_TRUE(new_file.Created);
    EXPECT_TRUE(folder.Exists("new.txt"));  // the file the link leads to, not a new link

    Platform_Abandon_Output(old_file);
    Platform_Abandon_Output(new_file);
    EXPECT_EQ(folder.Read("old.txt"), "earlier lines\r\n");
    EXPECT_FALSE(folder.Exists("new.txt"));
    EXPECT_TRUE(fs::is_symlink(fs::path(folder.Path) / "dangling"));

    ASSERT_TRUE(Platform_Open_Output(old_file, folder.Path + "/old.txt"));
    ASSERT_TRUE(Platform_Empty_Output(old_file));
    EXPECT_TRUE(Platform_Write_Line(old_file, "new line"));
    EXPECT_TRUE(Platform_Close_Output(old_file));
    EXPECT_EQ(folder.Read("old.txt"), "new line\r\n");
}

TEST(Output_File, AFullDeviceFailsAtTheFlushAndTheClose) {
    Platform_Output_File file{};
    ASSERT_TRUE(Platform_Open_Output(file, "/dev/full"));
    EXPECT_FALSE(file.Created);
    EXPECT_TRUE(Platform_Empty_Output(file));  // a device is left as it is
    EXPECT_TRUE(Platform_Write_Line(file, "held in the buffer"));
    EXPECT_FALSE(Platform_Flush_Output(file));
    EXPECT_FALSE(Platform_Close_Output(file));
    EXPECT_EQ(file.Handle, nullptr);
}

}  // namespace

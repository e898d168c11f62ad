#include "input/input_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "input/input_file.h"
#include "platform/platform.h"
#include "base/edit_format.h"
#include "support/reset_records.h"
#include "support/run_folder.h"

void Input_Test::Restart() {
    Reset_All_Records();
    Unit_Report.Memory_Mode = true;
    Unit_Messages.Memory_Mode = true;
    Unit_Plot.Memory_Mode = true;
}

void Input_Test::SetUp() {
    Restart();
    Path = Make_Scratch_File("veska-input");
}

void Input_Test::TearDown() {
    Platform_Close_Input(Unit_Input);
    std::error_code ignored;
    std::filesystem::remove(Path, ignored);
}

void Input_Test::Use_Input(const std::string& text) {
    Platform_Close_Input(Unit_Input);
    {
        std::ofstream out(Path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    ASSERT_TRUE(Platform_Open_Input(Unit_Input, Path));
}

std::vector<std::string> Input_Test::Rest_Of_Input() {
    std::vector<std::string> lines;
    std::string line;
    while (Platform_Read_Line(Unit_Input, line)) lines.push_back(line);
    return lines;
}

const std::vector<std::string>& Input_Test::Report() { return Unit_Report.Memory_Lines; }
const std::vector<std::string>& Input_Test::Messages() { return Unit_Messages.Memory_Lines; }

bool Input_Test::Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

std::vector<std::string> Input_Test::Error_99_Block(const std::string& line) {
    std::string quoted = line;
    quoted.resize(256, ' ');
    return {"", "", "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order", "",
            quoted, "", ""};
}

bool Input_Test::Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

// The control file and the four files of a run. Every path is checked before any file is opened:
// a report path naming the input would empty the input when the report is created, and a path
// cut to the buffer would write a file the user did not name. The input is opened before any
// output is created, and an output whose folder is missing is found before the others are
// created, so a run refused for its files leaves every file as it was.
// A write, rewind or close of an output that fails is named here too (Runtime Error 81), and a
// run with such a file ends with that error's status whatever came after it.
// Writes Run_Files, Unit_Input and the output units; records the codes of Runtime Errors 2 to 8,
// 17 to 19, 51, 80 and 81 and of Input Data Error 25.
#include "run/run_files.h"

#include <string>

#include "base/edit_format.h"
#include "base/limits.h"
#include "base/message_block.h"
#include "base/run_status.h"
#include "input/input_file.h"
#include "platform/platform.h"

namespace {

// The blocks of the control file and of the run's files. Runtime Errors 2 to 8 and 17 belong on
// the run-message file, which does not exist yet when they arise; the standard error stream takes
// them.
const Message_Block Control_File_Missing{Message_Kind::Runtime_Error, 2, Message_Files::Console_Only,
                                         {"", "", "**** Runtime Error No. 2 ****", "", "",
                                          "Contents of file NAMES.DAT is corrupted."}};

// Control-file line n (1..6) that cannot be read: its runtime error number is n + 2.
const Message_Block Control_Line_Errors[6] = {
    {Message_Kind::Runtime_Error, 3, Message_Files::Console_Only,
     {"", "", "**** Runtime Error No. 3 ****", "", "", "The name of the input data file is corrupted."}},
    {Message_Kind::Runtime_Error, 4, Message_Files::Console_Only,
     {"", "", "**** Runtime Error No. 4 ****", "", "", "The name of the output report file is corrupted."}},
    {Message_Kind::Runtime_Error, 5, Message_Files::Console_Only,
     {"", "", "**** Runtime Error No. 5 ****", "", "", "The name of the plot output file is corrupted."}},
    {Message_Kind::Runtime_Error, 6, Message_Files::Console_Only,
     {"", "", "**** Runtime Error No. 6 ****", "", "", "Name of runtime message file is corrupted"}},
    {Message_Kind::Runtime_Error, 7, Message_Files::Console_Only,
     {"", "", "**** Runtime Error No. 7 ****", "", "", "User name is corrupted"}},
    {Message_Kind::Runtime_Error, 8, Message_Files::Console_Only,
     {"", "", "**** Runtime Error No. 8 ****", "", "", "User company name is corrupted"}},
};

// A blank path among the four file names, in the order of the control file's lines.
const Message_Block Blank_Path_Errors[4] = {
    {Message_Kind::Runtime_Error, 17, Message_Files::Console_Only,
     {"**** Runtime Error No. 17 ****", "", "", "Input data filename information corrupted. No analysis was performed."}},
    {Message_Kind::Runtime_Error, 17, Message_Files::Console_Only,
     {"**** Runtime Error No. 17 ****", "", "", "Output filename information is corrupted. No analysis was performed."}},
    {Message_Kind::Runtime_Error, 17, Message_Files::Console_Only,
     {"**** Runtime Error No. 17 ****", "", "",
      "Plot output filename information is corrupted. No analysis was performed."}},
    {Message_Kind::Runtime_Error, 17, Message_Files::Console_Only,
     {"**** Runtime Error No. 17 ****", "", "", "Run message filename information is corrupted. No analysis performed."}},
};

// A path that the file name buffer cannot hold, or that the system would cut at a NUL
// character: either way the file opened would not be the one named. Values: the file's role,
// then (too long only) the path as written.
const Message_Block Path_Too_Long{Message_Kind::Runtime_Error, 80, Message_Files::Console_Only,
                                  {"", "", "**** Runtime Error No. 80 ****",
                                   "Problem:  The path of the {A} in NAMES.DAT is longer than 256 characters.",
                                   "          File: {A}",
                                   "Solution: Move the files to a folder with a shorter path.", ""}};
const Message_Block Path_With_Nul{Message_Kind::Runtime_Error, 80, Message_Files::Console_Only,
                                  {"", "", "**** Runtime Error No. 80 ****",
                                   "Problem:  The path of the {A} in NAMES.DAT holds a NUL character.",
                                   "Solution: Write each path in NAMES.DAT as plain text.", ""}};

// Two paths naming one file: creating the second would empty the first. Values: the two roles
// and the first path as written.
const Message_Block Paths_Name_One_File{
    Message_Kind::Runtime_Error, 51, Message_Files::Console_Only,
    {"", "", "**** Runtime Error No. 51 ****", "Problem:  The {A} and the {A} in NAMES.DAT are the same file.",
     "          File: {A}",
     "Solution: Give the input, report, plot and run-message files four different paths,",
     "          none of them the control file NAMES.DAT.", ""}};

// A file that cannot be opened or created ends the run in order. No output is open or emptied
// yet, so the block goes to the standard error stream only. The value is the path.
const Message_Block Input_File_Not_Opened{Message_Kind::Runtime_Error, 18, Message_Files::Console_Only,
                                          {"", "", "**** Runtime Error No. 18 ****",
                                           "Problem:  The input data file cannot be opened for reading.",
                                           "          File: {A}",
                                           "Solution: Check the file path in NAMES.DAT and the access rights of its folder.",
                                           ""}};
const Message_Block Output_File_Not_Created{Message_Kind::Runtime_Error, 19, Message_Files::Console_Only,
                                            {"", "", "**** Runtime Error No. 19 ****",
                                             "Problem:  An output file cannot be created.", "          File: {A}",
                                             "Solution: Check the file path in NAMES.DAT and the access rights of its folder.",
                                             ""}};

// A write, rewind or close of an output that failed (a full disk, a limit on the file size):
// the file is incomplete, and the run ends. The block goes to the standard error stream and to
// whichever of the run-message and report files can still take it. Values: the file's role and
// its path.
const Message_Block Output_Write_Failed{
    Message_Kind::Runtime_Error, 81, Message_Files::Console_Messages_Report,
    {"", "", "**** Runtime Error No. 81 ****", "Problem:  A write or close of the {A} failed; the file is incomplete.",
     "          File: {A}",
     "Solution: Free space on its disk, or raise the limit on the size of files, and run the",
     "          analysis again.", ""}};

// The run-message file's block of an empty input file; recording the code adds the report's.
const Message_Block Empty_Input_File{Message_Kind::Input_Error, 25, Message_Files::Messages_Only,
                                     {"", "", "**** Input Data Error No. 25 ****", "", "",
                                      "Size of the input data file is 0 bytes. No analysis could be performed.", ""}};

const char* const Names_File = "NAMES.DAT";

bool Is_Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The four paths of the control file in its order, with the words the blocks name them by.
struct Run_Path {
    const std::string* Path;
    const char* Role;
};
const Run_Path Run_Paths[4] = {{&Run_Files.Input_File_Name, "input data file"},
                               {&Run_Files.Report_File_Name, "output report file"},
                               {&Run_Files.Plot_File_Name, "plot output file"},
                               {&Run_Files.Message_File_Name, "runtime message file"}};

// The three outputs in the order they are closed, with their paths and roles.
struct Run_Output {
    Output_Unit* Unit;
    const Run_Path* Path;
};
const Run_Output Run_Outputs[3] = {{&Unit_Report, &Run_Paths[1]}, {&Unit_Plot, &Run_Paths[2]},
                                   {&Unit_Messages, &Run_Paths[3]}};
// The same in the order they are checked and opened.
const Run_Output Opened_Outputs[3] = {{&Unit_Report, &Run_Paths[1]}, {&Unit_Messages, &Run_Paths[3]},
                                      {&Unit_Plot, &Run_Paths[2]}};

// Blank, too long or cut by a NUL: checked in the order of the control file's lines, the blank
// paths first.
bool Paths_Are_Usable() {
    for (int k = 0; k < 4; ++k) {
        if (Is_Blank(*Run_Paths[k].Path)) {
            Report_Message_Block(Blank_Path_Errors[k]);
            return false;
        }
    }
    for (const Run_Path& p : Run_Paths) {
        if (p.Path->size() > static_cast<std::size_t>(Max_Path_Length)) {
            Report_Message_Block(Path_Too_Long, {p.Role, *p.Path});
            return false;
        }
        if (p.Path->find('\0') != std::string::npos) {
            Report_Message_Block(Path_With_Nul, {p.Role});
            return false;
        }
    }
    return true;
}

// No two of the four paths name one file, and no output names the control file. A device such
// as /dev/null may take two outputs: nothing is lost there.
bool Paths_Are_Distinct() {
    Platform_File_Identity ids[5];
    for (int k = 0; k < 4; ++k) ids[k] = Platform_Identify_File(*Run_Paths[k].Path);
    ids[4] = Platform_Identify_File(Names_File);
    const std::string names_file = Names_File;
    auto role = [](int k) { return k < 4 ? Run_Paths[k].Role : "control file"; };
    auto path = [&names_file](int k) -> const std::string& { return k < 4 ? *Run_Paths[k].Path : names_file; };
    // The pairs in the order of the control file's lines; the control file last, against the outputs.
    const int pairs[9][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 4}};
    for (const auto& pair : pairs) {
        const Platform_File_Identity& a = ids[pair[0]];
        const Platform_File_Identity& b = ids[pair[1]];
        if (!Platform_Same_File(a, b)) continue;
        if (a.Exists && !a.Is_Regular && !a.Is_Folder) continue;
        Report_Message_Block(Paths_Name_One_File, {role(pair[0]), role(pair[1]), path(pair[0])});
        return false;
    }
    return true;
}

// An output that cannot be created, found before any output is: its folder is missing, it is a
// folder itself, it may not be written, or it is a link that leads round in a loop.
const std::string* Output_That_Cannot_Be_Created() {
    for (const Run_Output& output : Opened_Outputs) {
        const std::string* path = output.Path->Path;
        const Platform_File_Identity id = Platform_Identify_File(*path);
        if (id.Link_Loop || !id.Folder_Exists || id.Is_Folder || !id.Writable) return path;
    }
    return nullptr;
}

}  // namespace

bool Read_Control_File() {
    Platform_Input_File control{};
    if (!Platform_Open_Input(control, Names_File)) {
        Report_Message_Block(Control_File_Missing);
        return false;
    }
    std::string* const fields[6] = {&Run_Files.Input_File_Name,   &Run_Files.Report_File_Name,
                                    &Run_Files.Plot_File_Name,    &Run_Files.Message_File_Name,
                                    &Run_Files.User_Name,         &Run_Files.User_Company};
    for (int n = 1; n <= 6; ++n) {
        std::string line;
        if (!Platform_Read_Line(control, line)) {
            Platform_Close_Input(control);
            Report_Message_Block(Control_Line_Errors[n - 1]);
            return false;
        }
        // The names are blank-padded texts of 256 characters: trailing blanks are no part of a
        // path. A path longer than its buffer is kept whole here and refused below, since the
        // cut path may name another file; the user's names are only cut.
        if (n >= 5 && line.size() > static_cast<std::size_t>(Max_Path_Length)) line.resize(Max_Path_Length);
        line.erase(line.find_last_not_of(' ') + 1);
        *fields[n - 1] = line;
    }
    Platform_Close_Input(control);
    return Paths_Are_Usable() && Paths_Are_Distinct();
}

bool Open_Run_Files() {
    if (!Platform_Open_Input(Unit_Input, Run_Files.Input_File_Name)) {
        Report_Message_Block(Input_File_Not_Opened, {Run_Files.Input_File_Name});
        return false;
    }
    if (const std::string* path = Output_That_Cannot_Be_Created()) {
        Report_Message_Block(Output_File_Not_Created, {*path});
        return false;
    }
    // An earlier run's outputs are emptied only once all three are open: an output that passes
    // every check above and still cannot be opened (a name too long for the file system) leaves
    // them, and every other file, as they were.
    const Decimal_Symbol symbol =
        Run_Files.Decimal_Mode == "COMMA" ? Decimal_Symbol::Comma : Decimal_Symbol::Point;
    for (int k = 0; k < 3; ++k) {
        const Run_Output& output = Opened_Outputs[k];
        // the plot file always writes a point, whatever the decimal mode
        const Decimal_Symbol unit_symbol = output.Unit == &Unit_Plot ? Decimal_Symbol::Point : symbol;
        if (!Open_Output_Unit(*output.Unit, *output.Path->Path, unit_symbol)) {
            for (int j = 0; j < k; ++j) Abandon_Output_Unit(*Opened_Outputs[j].Unit);
            Report_Message_Block(Output_File_Not_Created, {*output.Path->Path});
            return false;
        }
    }
    for (const Run_Output& output : Opened_Outputs) {
        if (!Empty_Output_Unit(*output.Unit)) {
            for (const Run_Output& opened : Opened_Outputs) Abandon_Output_Unit(*opened.Unit);
            Report_Message_Block(Output_File_Not_Created, {*output.Path->Path});
            return false;
        }
    }
    if (Platform_File_Size(Unit_Input) <= 0) {
        Report_Message_Block(Empty_Input_File);
        return false;
    }
    return true;
}

bool Rewind_Report_File() {
    if (Rewind_Output_Unit(Unit_Report)) return true;
    Output_Files_Failed();
    return false;
}

bool Output_Files_Failed() {
    for (const Run_Output& output : Run_Outputs) Flush_Output_Unit(*output.Unit);
    bool failed = false;
    for (const Run_Output& output : Run_Outputs) {
        Output_Unit& unit = *output.Unit;
        if (!unit.Write_Failed) continue;
        failed = true;
        if (unit.Write_Failure_Reported) continue;
        unit.Write_Failure_Reported = true;
        Report_Message_Block(Output_Write_Failed, {output.Path->Role, *output.Path->Path});
    }
    return failed;
}

void Close_Output_Files() {
    // The last lines are written out while every file is still open to be told of a failure;
    // then a close that fails is told in the files still open after it.
    Output_Files_Failed();
    for (const Run_Output& output : Run_Outputs) {
        Close_Output_Unit(*output.Unit);
        Output_Files_Failed();
    }
}

int Status_After_Writes(int status) {
    for (const Run_Output& output : Run_Outputs)
        if (output.Unit->Write_Failed) return Message_Code(Output_Write_Failed);
    return status;
}

// The opening of the report: the banner with the engine's name and version, and the files of
// the run ("Files Used for Analysis"), which the run-message file lists as well.
// Reads Run_Files (version text and the four paths) and ib_PrintNarrowReport.
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "echo/echo_lines.h"
#include "echo/echo_sections.h"
#include "base/edit_format.h"
#include "base/report_writer.h"
#include "base/run_status.h"

namespace {

const char* const Banner_Title = "Veska for Windows, Version ";
const char* const Banner_Subtitle_1 = "Analysis of Individual Piles and Drilled Shafts";
const char* const Banner_Subtitle_2 = "Subjected to Lateral Loading Using the p-y Method";
const char* const Files_Heading = "Files Used for Analysis";
const char* const Message_Files_Heading = "File Path and Names Used for Analysis:";

// The labels of the wide layout: report and run-message file differ only in the path label
// and in one blank of the report file's label.
const char* const Wide_Path_Label = "Path to file locations:";
const char* const Wide_Message_Path_Label = "Path to file locations:       ";
const char* const Wide_Input_Label = "Name of input data file:      ";
const char* const Wide_Report_Label = "Name of output report file:   ";
const char* const Wide_Message_Report_Label = "Name of output report file:  ";
const char* const Wide_Plot_Label = "Name of plot output file:     ";
const char* const Wide_Messages_Label = "Name of runtime message file: ";

const char* const Narrow_Path_Label = "Path to file locations on this computer:";
const char* const Narrow_Message_Path_Label = "Path to file locations on this computer:       ";
const char* const Narrow_Input_Label = "Name of the input data file:      ";
const char* const Narrow_Report_Label = "Name of the output report file:   ";
const char* const Narrow_Message_Report_Label = "Name of the output report file:  ";
const char* const Narrow_Plot_Label = "Name of the plot output file:     ";
const char* const Narrow_Messages_Label = "Name of the runtime message file: ";

// The parts of a path as the list prints them, each without trailing blanks.
struct Printed_Path {
    std::string Drive_And_Directory;
    std::string Directory;
    std::string Name;  // base name joined with its extension
};

Printed_Path Printed_Parts(const std::string& path) {
    const Platform_Path_Parts parts = Platform_Split_Path(path);
    Printed_Path printed;
    printed.Directory = Trimmed(parts.Directory);
    printed.Drive_And_Directory = Trimmed(parts.Drive) + printed.Directory;
    printed.Name = Trimmed(parts.Base_Name) + Trimmed(parts.Extension);
    return printed;
}

struct Run_File_Names {
    Printed_Path Input;
    std::string Report, Plot, Messages;
};

Run_File_Names Names_Of_Run_Files() {
    Run_File_Names names;
    names.Input = Printed_Parts(Run_Files.Input_File_Name);
    names.Report = Printed_Parts(Run_Files.Report_File_Name).Name;
    names.Plot = Printed_Parts(Run_Files.Plot_File_Name).Name;
    names.Messages = Printed_Parts(Run_Files.Message_File_Name).Name;
    return names;
}

void Write_Banner() {
    const std::string version = Trimmed(Run_Files.Version_String);
    // The title is centred on 80 columns: 27 is the length of its fixed part.
    const int length = static_cast<int>(version.size());
    const int column = 41 - (length + 27) / 2;
    Write_Formatted(Unit_Report, "(80('='),/)");
    Write_Formatted(Unit_Report, "(T" + std::to_string(column < 1 ? 1 : column) + ",A,A,/)", {Banner_Title, version});
    Write_Formatted(Unit_Report, "(T18,A)", {Banner_Subtitle_1});
    Write_Formatted(Unit_Report, "(T17,A)", {Banner_Subtitle_2});
    Write_Formatted(Unit_Report, "(80('='),/)");
}

// A label line followed by the name on the next line.
void Write_Label_And_Name(Output_Unit& unit, const char* label, const std::string& name) {
    Write_Formatted(unit, "(A,/,A)", {label, name});
}

// The labels of one list of the run's files, in the order the list prints them.
struct File_List_Labels {
    const char* Path;
    const char* Input;
    const char* Report;
    const char* Plot;
    const char* Messages;
};

// The five files as label and name pairs, a blank line between pairs and one more at the end.
void Write_File_List(Output_Unit& unit, const File_List_Labels& labels, const std::string& path,
                     const Run_File_Names& names) {
    Write_Label_And_Name(unit, labels.Path, path);
    Write_Blank_Line(unit);
    Write_Label_And_Name(unit, labels.Input, names.Input.Name);
    Write_Blank_Line(unit);
    Write_Label_And_Name(unit, labels.Report, names.Report);
    Write_Blank_Line(unit);
    Write_Label_And_Name(unit, labels.Plot, names.Plot);
    Write_Blank_Line(unit);
    Write_Label_And_Name(unit, labels.Messages, names.Messages);
    Write_Formatted(unit, "(/)");
}

void Write_Wide_Files(const Run_File_Names& names) {
    Write_Heading(Files_Heading);
    Write_File_List(Unit_Report,
                    {Wide_Path_Label, Wide_Input_Label, Wide_Report_Label, Wide_Plot_Label, Wide_Messages_Label},
                    names.Input.Directory, names);

    Write_Text_Line(Unit_Messages, Message_Files_Heading);
    Write_Blank_Line(Unit_Messages);
    Write_File_List(Unit_Messages,
                    {Wide_Message_Path_Label, Wide_Input_Label, Wide_Message_Report_Label, Wide_Plot_Label,
                     Wide_Messages_Label},
                    names.Input.Drive_And_Directory, names);
}

// The narrow report wraps long paths and names at 80 columns.
void Write_Narrow_Files(const Run_File_Names& names) {
    Write_Heading(Files_Heading);
    Write_Text_Line(Unit_Messages, Message_Files_Heading);

    const auto wrapped = [](const std::string& text) {
        Write_Wrapped_80(text, static_cast<int>(text.size() < Stored_Text_Length ? text.size() : Stored_Text_Length));
    };
    Write_Text_Line(Unit_Report, Narrow_Path_Label);
    wrapped(names.Input.Directory);
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, Narrow_Input_Label);
    wrapped(names.Input.Name);
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, Narrow_Report_Label);
    wrapped(names.Report);
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, Narrow_Plot_Label);
    wrapped(names.Plot);
    Write_Blank_Line(Unit_Report);
    Write_Text_Line(Unit_Report, Narrow_Messages_Label);
    wrapped(names.Messages);

    Write_Blank_Line(Unit_Messages);
    Write_File_List(Unit_Messages,
                    {Narrow_Message_Path_Label, Narrow_Input_Label, Narrow_Message_Report_Label, Narrow_Plot_Label,
                     Narrow_Messages_Label},
                    names.Input.Drive_And_Directory, names);
}

}  // namespace

void Write_Banner_And_Files() {
    Write_Banner();
    const Run_File_Names names = Names_Of_Run_Files();
    if (Is_True(Run_Status.ib_PrintNarrowReport)) {
        Write_Narrow_Files(names);
    } else {
        Write_Wide_Files(names);
    }
}

void Write_Wrapped_80(std::string_view text, int n) {
    if (n < 0) n = 0;
    if (n > Stored_Text_Length) n = Stored_Text_Length;
    const std::string whole = Padded(Trimmed(text.substr(0, static_cast<std::size_t>(n) < text.size()
                                                                ? static_cast<std::size_t>(n)
                                                                : text.size())),
                                     Stored_Text_Length);
    const auto piece = [&whole](int first, int length) { return whole.substr(static_cast<std::size_t>(first - 1),
                                                                             static_cast<std::size_t>(length)); };
    const auto blank = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
    Write_Text_Line(Unit_Report, piece(1, 80));
    if (!blank(piece(81, 80))) Write_Text_Line(Unit_Report, piece(81, 80));
    if (!blank(piece(161, 80))) Write_Text_Line(Unit_Report, piece(161, 80));
    if (!blank(piece(241, 16))) Write_Text_Line(Unit_Report, Trimmed(piece(241, 16)));
}

// The renderer of message blocks and the one call that writes a block and records its code.
// Writes the report, the run-message file and the standard error stream; records i_Error_Code
// through Record_Error.
#include "base/message_block.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/error_records.h"
#include "base/run_status.h"

namespace {

// A literal piece of a line as a quoted edit-notation item, with inner quotes doubled.
std::string Quoted(std::string_view piece) {
    std::string quoted = "'";
    for (char c : piece) {
        quoted += c;
        if (c == '\'') quoted += '\'';
    }
    return quoted + "'";
}

void Write_Line(Output_Unit& unit, std::string_view line, const Edit_Value*& next, const Edit_Value* end) {
    // The line becomes a format of its literal pieces and its fields, written with the values
    // its fields take.
    std::string format = "(";
    std::vector<Edit_Value> taken;
    bool empty = true;
    auto add = [&](const std::string& item) {
        format += (empty ? "" : ",") + item;
        empty = false;
    };
    std::size_t start = 0;
    for (std::size_t open = line.find('{'); open != std::string_view::npos; open = line.find('{', start)) {
        const std::size_t close = line.find('}', open);
        if (close == std::string_view::npos) break;
        if (open > start) add(Quoted(line.substr(start, open - start)));
        if (next != end) {
            add(std::string(line.substr(open + 1, close - open - 1)));
            taken.push_back(*next++);
        }
        start = close + 1;
    }
    if (start < line.size()) add(Quoted(line.substr(start)));
    format += ")";
    if (empty) {
        Write_Blank_Line(unit);
    } else {
        Write_Formatted_List(unit, format, taken);
    }
}

std::string Code_String(const Message_Block& block) {
    const char* prefix = block.Kind == Message_Kind::Input_Error ? "INP" : "RUN";
    const int number = block.Kind == Message_Kind::Internal_Error ? 999 : block.Number;
    std::string digits = std::to_string(number);
    digits.insert(0, digits.size() < 5 ? 5 - digits.size() : 0, '0');
    return prefix + digits;
}

void Write_To_Files(const Message_Block& block, Edit_Values values, Edit_Values report_values) {
    const Message_Lines report_lines = block.Report_Lines.size() > 0 ? block.Report_Lines : block.Lines;
    auto messages = [&] { Write_Message_Lines(Unit_Messages, block.Lines, values); };
    auto report = [&] { Write_Message_Lines(Unit_Report, report_lines, report_values); };
    switch (block.Files) {
        case Message_Files::Messages_Then_Report:
            messages();
            report();
            break;
        case Message_Files::Report_Then_Messages:
            report();
            messages();
            break;
        case Message_Files::Report_Only:
            report();
            break;
        case Message_Files::Messages_Only:
            messages();
            break;
        case Message_Files::Console_Only:
            Write_Message_Lines(Unit_Console, block.Lines, values);
            break;
        case Message_Files::Console_Messages_Report:
            Write_Message_Lines(Unit_Console, block.Lines, values);
            messages();
            report();
            break;
    }
}

}  // namespace

int Message_Code(const Message_Block& block) {
    switch (block.Kind) {
        case Message_Kind::Input_Error: return 100 + block.Number;
        case Message_Kind::Runtime_Error: return 200 + block.Number;
        case Message_Kind::Internal_Error: return 999;
        case Message_Kind::Notice: return 0;
    }
    return 0;
}

void Write_Message_Lines(Output_Unit& unit, Message_Lines lines, Edit_Values values) {
    const Edit_Value* next = values.begin();
    for (const char* line : lines) Write_Line(unit, line, next, values.end());
}

void Write_Message_Block(const Message_Block& block, Edit_Values values) {
    Write_To_Files(block, values, values);
}

void Write_Message_Block(const Message_Block& block, Edit_Values values, Edit_Values report_values) {
    Write_To_Files(block, values, report_values);
}

void Record_Message_Code(const Message_Block& block) {
    const int code = Message_Code(block);
    if (code == 0) return;
    if (block.Recording == Code_Recording::Code_Only) {
        Run_Status.i_Error_Code = code;
    } else {
        Record_Error(Code_String(block), code);
    }
}

void Report_Message_Block(const Message_Block& block, Edit_Values values) {
    Write_To_Files(block, values, values);
    Record_Message_Code(block);
}

void Report_Message_Block(const Message_Block& block, Edit_Values values, Edit_Values report_values) {
    Write_To_Files(block, values, report_values);
    Record_Message_Code(block);
}

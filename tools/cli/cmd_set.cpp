#include <cstdio>
#include <vector>

#include "app/cell_entry.h"
#include "app/windowless_host.h"
#include "cli_commands.h"
#include "cli_program.h"
#include "exit_status.h"
#include "page_cells.h"
#include "terminal_text.h"

namespace {

struct datAssignment {
    std::string binding;
    std::string text;
    datCliBinding cell;
    datCellPlace place;
};

}  // namespace

int RunSet(const clsCliCommand& command, const datParsedArguments& arguments) {
    std::vector<datAssignment> assignments;
    for (size_t i = 1; i < arguments.operands.size(); ++i) {
        const std::string& operand = arguments.operands[i];
        const size_t equals = operand.find('=');
        if (equals == std::string::npos)
            return UsageError(&command, "'" + operand + "' is not BINDING=TEXT");
        // A range gives each of its cells the text, as that many bindings written alone would.
        std::vector<datCliNamedBinding> bindings;
        std::string error;
        if (!ParseCellBindings(operand.substr(0, equals), bindings, error))
            return UsageError(&command, error);
        const std::string text = Latin1FromUtf8(operand.substr(equals + 1));
        for (datCliNamedBinding& binding : bindings)
            assignments.push_back({std::move(binding.name), text, binding.cell, {}});
    }
    const std::string& path = arguments.operands[0];
    const std::string out = arguments.Has("output") ? arguments.Value("output") : path;

    cuiCliProgram program({});
    std::string text;
    if (const int code = program.OpenQuietly(path, text); code != 0) {
        ReportError(command, path + ": " + text);
        return code;
    }
    cuiPageCells cells(program, true);
    for (datAssignment& assignment : assignments) {
        const std::optional<datCellPlace> place = cells.Find(assignment.cell);
        if (!place)
            return UsageError(&command, "no page shows a cell '" + assignment.binding + "'");
        if (cells.Pages()[place->page].makerOnly && !arguments.Has("maker")) {
            return UsageError(&command, assignment.binding + " lies on the maker-only page " +
                                            cells.Pages()[place->page].sheetKey +
                                            "; --maker allows changing it");
        }
        assignment.place = *place;
    }

    cuiWindowlessHost host(program.Main());
    int status = clsExitStatus::kOk;
    for (const datAssignment& assignment : assignments) {
        cuiSheetListing& listing = cells.Listing(assignment.place.page);
        const datCellApply apply = ApplyCellText(listing, assignment.place.col,
                                                 assignment.place.row, assignment.text, host);
        const std::string given = Utf8FromLatin1(assignment.text);
        const std::string shown = Utf8FromLatin1(apply.shown);
        switch (apply.result) {
            case clsCellApply::kNoChoice:
                return UsageError(&command, "no choice '" + given + "' for " + assignment.binding +
                                                ": the choices are " +
                                                Utf8FromLatin1(apply.problem));
            case clsCellApply::kMalformed:
                return UsageError(&command, "'" + given + "' for " + assignment.binding +
                                                ": '#' takes a whole number of 32 bits");
            case clsCellApply::kRefused:
                ReportError(command, assignment.binding + " refuses '" + given + "'; it shows '" +
                                         shown + "'");
                status = clsExitStatus::kNotApplied;
                break;
            case clsCellApply::kNotEditable:
                ReportError(command,
                            assignment.binding + " cannot be changed; it shows '" + shown + "'");
                status = clsExitStatus::kNotApplied;
                break;
            case clsCellApply::kOther: {
                const std::string also = apply.edited != apply.shown
                                             ? " (edited as '" + Utf8FromLatin1(apply.edited) + "')"
                                             : "";
                ReportError(command, assignment.binding + " now shows '" + shown + "'" + also);
                status = clsExitStatus::kNotApplied;
                break;
            }
            case clsCellApply::kTaken:
                break;
        }
    }
    if (!program.Main().SavePath(out)) {
        const int code = static_cast<int>(program.Main().LastFileError());
        return code != 0 ? code : clsExitStatus::kProgramFiles;
    }
    return status;
}

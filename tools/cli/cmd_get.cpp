/*
 * Prints the text of one or more cells of a clone file, one line each, in the order asked. The
 * cell operands are parsed before the file is opened. Every cell is located before any is printed,
 * so one unknown cell means nothing is printed.
 */
#include <cstdio>
#include <vector>

#include "cli_commands.h"
#include "cli_program.h"
#include "exit_status.h"
#include "page_cells.h"
#include "terminal_text.h"

int RunGet(const clsCliCommand& command, const datParsedArguments& arguments) {
    std::vector<datCliNamedBinding> bindings;
    for (size_t i = 1; i < arguments.operands.size(); ++i) {
        std::string error;
        if (!ParseCellBindings(arguments.operands[i], bindings, error))
            return UsageError(&command, error);
    }
    cuiCliProgram program({});
    std::string text;
    if (const int code = program.OpenQuietly(arguments.operands[0], text); code != 0) {
        ReportError(command, arguments.operands[0] + ": " + text);
        return code;
    }
    // The true flag here is the one that export and find take from --maker.
    cuiPageCells cells(program, true);
    std::vector<datCellPlace> places;
    for (const datCliNamedBinding& binding : bindings) {
        const std::optional<datCellPlace> place = cells.Find(binding.cell);
        if (!place) return UsageError(&command, "no page shows a cell '" + binding.name + "'");
        places.push_back(*place);
    }
    for (const datCellPlace& place : places)
        std::printf("%s\n",
                    Utf8FromLatin1(cells.Listing(place.page).Text(place.col, place.row)).c_str());
    return clsExitStatus::kOk;
}

/*
 * Writes pages of a clone file to standard output, as CSV or, for any other --format value, as
 * JSON. Pages are chosen before the file is opened: the one named by --sheet, or every page
 * cuiPageCells knows. Each chosen page is then listed from the opened image with its key, caption
 * and fixed rows.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_program.h"
#include "exit_status.h"
#include "page_cells.h"
#include "sheet_text_format.h"
#include "terminal_text.h"

int RunExport(const clsCliCommand& command, const datParsedArguments& arguments) {
    const std::string format = arguments.Has("format") ? arguments.Value("format") : "csv";
    cuiCliProgram program({});
    cuiPageCells cells(program, arguments.Has("maker"));
    std::vector<size_t> pages;
    if (arguments.Has("sheet")) {
        const std::optional<size_t> page = cells.FindPage(arguments.Value("sheet"));
        if (!page)
            return UsageError(&command, "no page '" + arguments.Value("sheet") + "' (see sheets)");
        pages.push_back(*page);
    } else {
        for (size_t page = 0; page < cells.Pages().size(); ++page)
            pages.push_back(page);
    }
    std::string text;
    // An open failure returns OpenQuietly's own code as the exit status.
    if (const int code = program.OpenQuietly(arguments.operands[0], text); code != 0) {
        ReportError(command, arguments.operands[0] + ": " + text);
        return code;
    }
    std::vector<datSheetTexts> sheets;
    for (const size_t page : pages) {
        cuiSheetListing& listing = cells.Listing(page);
        sheets.push_back({cells.Pages()[page].sheetKey, cells.Pages()[page].caption,
                          listing.Sheet().FixedRows(), listing.Texts()});
    }
    const std::string out = format == "csv" ? SheetsAsCsv(sheets) : SheetsAsJson(sheets);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return clsExitStatus::kOk;
}

#include <cstdio>
#include <string>
#include <vector>

#include "app/page_find.h"
#include "cli_commands.h"
#include "cli_program.h"
#include "exit_status.h"
#include "page_cells.h"
#include "sheet_text_format.h"
#include "terminal_text.h"

namespace {

// One hit a line: the sheet key, the row's caption, the column's caption and the text, separated
// by tabs, so that a script can cut the fields apart (no field holds a tab).
std::string HitsAsLines(const std::vector<datFindHit>& hits, const cuiPageCells& cells) {
    std::string out;
    for (const datFindHit& hit : hits) {
        out += cells.Pages()[hit.page].sheetKey + '\t' + Utf8FromLatin1(hit.heading) + '\t' +
               Utf8FromLatin1(hit.column) + '\t' + Utf8FromLatin1(hit.text) + '\n';
    }
    return out;
}

std::string HitsAsJson(const std::vector<datFindHit>& hits, const cuiPageCells& cells) {
    std::string json = "[";
    for (size_t i = 0; i < hits.size(); ++i) {
        const datFindHit& hit = hits[i];
        json += i == 0 ? "\n  {\"sheet\": " : ",\n  {\"sheet\": ";
        AppendJsonString(json, cells.Pages()[hit.page].sheetKey);
        json += ", \"row\": ";
        AppendJsonString(json, hit.heading);
        json += ", \"column\": ";
        AppendJsonString(json, hit.column);
        json += ", \"text\": ";
        AppendJsonString(json, hit.text);
        json += hit.whole ? ", \"whole\": true}" : ", \"whole\": false}";
    }
    json += hits.empty() ? "]\n" : "\n]\n";
    return json;
}

}  // namespace

int RunFind(const clsCliCommand& command, const datParsedArguments& arguments) {
    const std::string format = arguments.Has("format") ? arguments.Value("format") : "text";
    if (format != "text" && format != "json")
        return UsageError(&command, "--format is text or json, not '" + format + "'");
    const std::optional<std::string> key = FindKey(Latin1FromUtf8(arguments.operands[1]));
    if (!key) return UsageError(&command, "TEXT is empty: there is nothing to look for");
    cuiCliProgram program({});
    std::string text;
    // As diff does: the file errors 1-9 would be taken for the 1 of nothing found.
    if (program.OpenQuietly(arguments.operands[0], text) != 0) {
        ReportError(command, arguments.operands[0] + ": " + text);
        return clsExitStatus::kCannotOpen;
    }
    cuiPageCells cells(program, arguments.Has("maker"));
    const std::vector<datFindHit> hits = FindInPages(cells, *key);
    const std::string out = format == "json" ? HitsAsJson(hits, cells) : HitsAsLines(hits, cells);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return hits.empty() ? clsExitStatus::kNothingFound : clsExitStatus::kOk;
}

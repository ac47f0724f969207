#include "sheet_text_format.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "terminal_text.h"

namespace {

// The field as CSV text, appended to csv.
void AppendCsvField(std::string& csv, const std::string& latin1) {
    const std::string text = Utf8FromLatin1(latin1);
    const bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' ')) ||
                       (!text.empty() && text.front() == '#');
    if (!quote) {
        csv += text;
        return;
    }
    csv += '"';
    for (const char c : text) {
        if (c == '"') csv += '"';
        csv += c;
    }
    csv += '"';
}

// Latin-1 characters that a JSON string holds as they are: printable ASCII but the quote and the
// backslash. The others are escaped or become two UTF-8 bytes.
constexpr struct JsonPlainTable {
    bool plain[256];
} kJsonPlain = [] {
    JsonPlainTable table{};
    for (int c = 0x20; c < 0x80; ++c)
        table.plain[c] = c != '"' && c != '\\';
    return table;
}();

void AppendJsonRows(std::string& json, const std::vector<std::vector<std::string>>& rows,
                    size_t first, size_t end) {
    json += '[';
    for (size_t r = first; r < end; ++r) {
        json += r == first ? "\n      [" : ",\n      [";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0) json += ", ";
            AppendJsonString(json, rows[r][c]);
        }
        json += ']';
    }
    json += end > first ? "\n    ]" : "]";
}

}  // namespace

// Runs of plain characters go in one piece, as most texts are nothing else.
void AppendJsonString(std::string& json, const std::string& latin1) {
    json += '"';
    size_t plainFrom = 0;
    for (size_t at = 0; at < latin1.size(); ++at) {
        const auto byte = static_cast<unsigned char>(latin1[at]);
        if (kJsonPlain.plain[byte]) continue;
        json.append(latin1, plainFrom, at - plainFrom);
        plainFrom = at + 1;
        switch (byte) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
                    json += escaped;
                } else {
                    json += static_cast<char>(0xC0 | (byte >> 6));
                    json += static_cast<char>(0x80 | (byte & 0x3F));
                }
        }
    }
    json.append(latin1, plainFrom);
    json += '"';
}

std::string SheetsAsCsv(const std::vector<datSheetTexts>& sheets) {
    std::string csv;
    for (const datSheetTexts& sheet : sheets) {
        csv += '#';
        csv += sheet.key;
        csv += '\n';
        for (const std::vector<std::string>& row : sheet.rows) {
            const size_t start = csv.size();
            for (size_t c = 0; c < row.size(); ++c) {
                if (c > 0) csv += ',';
                AppendCsvField(csv, row[c]);
            }
            // A blank line separates pages and is skipped on reading: a row of one empty field
            // written that way would vanish, and every row after it would move up one.
            if (csv.size() == start) csv += "\"\"";
            csv += '\n';
        }
        csv += '\n';
    }
    return csv;
}

std::string SheetsAsJson(const std::vector<datSheetTexts>& sheets) {
    std::string json = "[";
    for (size_t s = 0; s < sheets.size(); ++s) {
        const datSheetTexts& sheet = sheets[s];
        const size_t header = std::min(sheet.rows.size(), static_cast<size_t>(sheet.headerRows));
        json += s == 0 ? "\n  {" : ",\n  {";
        json += "\n    \"sheet\": ";
        AppendJsonString(json, sheet.key);
        json += ",\n    \"title\": ";
        AppendJsonString(json, sheet.title);
        json += ",\n    \"header\": ";
        AppendJsonRows(json, sheet.rows, 0, header);
        json += ",\n    \"rows\": ";
        AppendJsonRows(json, sheet.rows, header, sheet.rows.size());
        json += "\n  }";
    }
    return json + "\n]\n";
}

bool SheetsFromCsv(const std::string& text, std::vector<datSheetTexts>& sheets,
                   std::string& error) {
    size_t i = 0;
    int line = 1;
    while (i < text.size()) {
        if (text[i] == '\n' || text[i] == '\r') {
            if (text[i] == '\n') ++line;
            ++i;
            continue;
        }
        if (text[i] == '#') {
            const size_t end = text.find_first_of("\r\n", i);
            sheets.push_back(
                {text.substr(i + 1, end == std::string::npos ? end : end - i - 1), "", 0, {}});
            i = end == std::string::npos ? text.size() : end;
            continue;
        }
        if (sheets.empty()) {
            error = "line " + std::to_string(line) + " comes before any #SHEET line";
            return false;
        }
        std::vector<std::string> row;
        std::string field;
        bool endOfRow = false;
        while (!endOfRow) {
            if (i < text.size() && text[i] == '"') {
                const int start = line;
                ++i;
                // Up to each quote in one piece: a doubled quote is one quote of the text.
                for (;;) {
                    const size_t quote = text.find('"', i);
                    if (quote == std::string::npos) {
                        error = "line " + std::to_string(start) + ": a quote is not closed";
                        return false;
                    }
                    const std::string_view piece(text.data() + i, quote - i);
                    for (size_t at = piece.find('\n'); at != piece.npos;
                         at = piece.find('\n', at + 1))
                        ++line;
                    field.append(piece);
                    i = quote + 1;
                    if (i >= text.size() || text[i] != '"') break;
                    field += '"';
                    ++i;
                }
            }
            const size_t stop = std::min(text.find_first_of(",\r\n", i), text.size());
            field.append(text, i, stop - i);
            i = stop;
            row.push_back(Latin1FromUtf8(field));
            field.clear();
            if (i < text.size() && text[i] == ',') {
                ++i;
            } else {
                endOfRow = true;
            }
        }
        sheets.back().rows.push_back(std::move(row));
    }
    return true;
}

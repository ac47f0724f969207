/*
 * Reads and writes tab-separated clipboard text. ReadTabText walks the text once with a single
 * position: it reads each field with ReadField, or passes over it with SkipField once the row or
 * field limit is reached, then steps over one line end. TabText writes the other way and quotes
 * only fields that hold a tab, a line end or a quote.
 */
#include "app/tab_text.h"

#include <algorithm>

namespace {

bool NeedsQuotes(const std::string& field) {
    return field.find_first_of("\t\r\n\"") != std::string::npos;
}

// Reads one field from at; leaves at on the tab, the line end or the end that follows it.
std::string ReadField(std::string_view text, size_t& at) {
    // A field opening with a quote runs to the unpaired closing quote, so tabs and line ends
    // inside it are kept; with no closing quote it runs to the end of the text.
    if (at < text.size() && text[at] == '"') {
        std::string field;
        ++at;
        while (at < text.size()) {
            const char c = text[at++];
            if (c != '"') {
                field += c;
            } else if (at < text.size() && text[at] == '"') {
                field += '"';
                ++at;
            } else {
                break;
            }
        }
        // Anything between the closing quote and the separator belongs to the field, as
        // spreadsheets read it.
        const size_t end = text.find_first_of("\t\r\n", at);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        // So "ab"cd reads abcd.
        field.append(text.substr(at, stop - at));
        at = stop;
        return field;
    }
    const size_t end = text.find_first_of("\t\r\n", at);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    std::string field(text.substr(at, stop - at));
    at = stop;
    return field;
}

// Passes over one field without keeping it.
void SkipField(std::string_view text, size_t& at) {
    if (at < text.size() && text[at] == '"') {
        ++at;
        while (at < text.size()) {
            // Jumps from quote to quote without building the field, so skipped rows cost no
            // memory.
            const size_t quote = text.find('"', at);
            if (quote == std::string_view::npos) {
                at = text.size();
                return;
            }
            at = quote + 1;
            if (at < text.size() && text[at] == '"') {
                ++at;
                continue;
            }
            break;
        }
    }
    const size_t end = text.find_first_of("\t\r\n", at);
    at = end == std::string_view::npos ? text.size() : end;
}

// Past the line end at at, if there is one.
void SkipLineEnd(std::string_view text, size_t& at) {
    // CR, LF and CR LF each count as one line end; an LF followed by a CR gives an empty row in
    // between.
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
}

}  // namespace

datTabTable ReadTabText(std::string_view text, size_t maxRows, size_t maxFields) {
    datTabTable table;
    size_t at = 0;
    // A trailing line end is consumed with its row, so the loop stops and no empty row follows; an
    // empty text gives no rows at all.
    while (at < text.size()) {
        // Rows past maxRows are still walked field by field, so rowsBeyond counts them and their
        // widths count toward fieldsBeyond.
        const bool keep = table.rows.size() < maxRows;
        if (keep) table.rows.emplace_back();
        size_t fields = 0;
        while (true) {
            if (keep && fields < maxFields) {
                table.rows.back().push_back(ReadField(text, at));
            } else {
                SkipField(text, at);
            }
            ++fields;
            if (at < text.size() && text[at] == '\t') {
                ++at;
                continue;
            }
            break;
        }
        // With maxFields 3, a row of 5 fields raises fieldsBeyond to at least 2.
        if (fields > maxFields)
            table.fieldsBeyond = std::max(table.fieldsBeyond, fields - maxFields);
        if (!keep) ++table.rowsBeyond;
        SkipLineEnd(text, at);
    }
    return table;
}

std::string TabText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += '\t';
            if (!NeedsQuotes(row[i])) {
                text += row[i];
                continue;
            }
            text += '"';
            for (const char c : row[i]) {
                if (c == '"') text += '"';
                text += c;
            }
            text += '"';
        }
        // Every row, the last included, ends in LF, which ReadTabText reads back without an extra
        // row.
        text += '\n';
    }
    return text;
}

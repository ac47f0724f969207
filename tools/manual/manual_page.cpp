/*
 * Turns help texts into man(7) roff. RoffText escapes character by character, reading UTF-8
 * through CodePointAt. HelpTextRoff sorts a help text's lines into blank lines, list headings,
 * option lists and running text. OptionListRoff sets each list as .TP items in a description
 * column chosen by vote. ManualPageRoff wraps the finished sections in the header, NAME and
 * SYNOPSIS.
 */
#include "manual_page.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

#ifndef KTV_VERSION
#error "KTV_VERSION names the version the pages describe"
#endif

namespace {

// The code point of the UTF-8 sequence at text[at], and its length; a byte that starts no valid
// sequence stands for itself.
std::pair<uint32_t, size_t> CodePointAt(std::string_view text, size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // A lead byte of 0xF0 or more means four bytes, 0xE0 or more three, 0xC0 or more two. For "é"
    // (C3 A9) the mask keeps 0xC3 & 0x1F = 0x03, and then 0x03 << 6 | 0x29 = 0xE9.
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    // A sequence cut short by the text's end, or below by a byte that is not 10xxxxxx, yields its
    // lead byte alone, and the next call starts at the byte after it.
    if (length == 1 || at + length > text.size()) return {byte, 1};
    uint32_t point = byte & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {byte, 1};
        point = point << 6 | (next & 0x3F);
    }
    return {point, length};
}

std::string_view Trimmed(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

size_t Indent(std::string_view line) {
    // For an all-blank line find_first_not_of gives npos, and the clamp makes its indent the
    // line's length, which StartsOption checks before it indexes.
    return std::min(line.find_first_not_of(' '), line.size());
}

bool IsBlank(std::string_view line) {
    return Trimmed(line).empty();
}

// An indented line that begins with a dash: an option, or the start of one in a list.
bool StartsOption(std::string_view line) {
    return Indent(line) > 0 && Indent(line) < line.size() && line[Indent(line)] == '-';
}

bool IsHeading(std::string_view line, std::string_view next) {
    // A line ending in ':' heads a list only when the very next line is an option line; otherwise
    // it stays running text.
    return Indent(line) == 0 && !line.empty() && line.back() == ':' && StartsOption(next);
}

// Where the description starts in an option line: after the first gap of two blanks or more.
size_t GapEnd(std::string_view line) {
    // Searching from the indent keeps leading blanks out of the gap. In "  -p, --port=N  set port"
    // the gap is at 14 and the result is 16.
    const size_t gap = line.find("  ", Indent(line));
    if (gap == std::string_view::npos) return std::string_view::npos;
    return line.find_first_not_of(' ', gap);
}

// "-p, --port=N" as bold option names and italic values.
std::string OptionTagRoff(std::string_view spec) {
    // Each part between ", " is cut at its first '=' or blank. "--port=N" gives the name in bold,
    // the '=' plain and the N in italic.
    std::string roff;
    while (!spec.empty()) {
        const size_t comma = spec.find(", ");
        const std::string_view part = spec.substr(0, comma);
        const size_t valueAt = part.find_first_of("= ");
        roff += "\\fB" + RoffText(part.substr(0, valueAt)) + "\\fR";
        if (valueAt != std::string_view::npos) {
            roff += RoffText(part.substr(valueAt, 1));
            roff += "\\fI" + RoffText(part.substr(valueAt + 1)) + "\\fR";
        }
        if (comma == std::string_view::npos) break;
        roff += ", ";
        spec.remove_prefix(comma + 2);
    }
    return roff;
}

// One line of running text as a roff input line.
std::string TextLine(std::string_view text) {
    std::string line = RoffText(text);
    // A roff input line that starts with '.' or a quote would be read as a request; the zero-width
    // \& keeps it text.
    if (!line.empty() && (line[0] == '.' || line[0] == '\'')) line.insert(0, "\\&");
    return line + "\n";
}

// The column most option lines of a list put their descriptions in; lines whose option spec runs
// up to one blank before it are split there.
size_t DescriptionColumn(const std::vector<std::string_view>& lines) {
    // The map runs in ascending column order and only a strictly higher count wins, so a tie goes
    // to the smaller column. When no option line has a gap, the result is npos.
    std::map<size_t, int> votes;
    for (const std::string_view line : lines) {
        if (!StartsOption(line)) continue;
        const size_t column = GapEnd(line);
        if (column != std::string_view::npos) ++votes[column];
    }
    size_t best = std::string_view::npos;
    int most = 0;
    for (const auto& [column, count] : votes) {
        if (count > most) {
            best = column;
            most = count;
        }
    }
    return best;
}

std::string OptionListRoff(const std::vector<std::string_view>& lines) {
    const size_t column = DescriptionColumn(lines);
    std::string roff;
    for (const std::string_view line : lines) {
        // A line indented to the column or further carries on the previous description, even one
        // that begins with '-'.
        const bool continues = column != std::string_view::npos && Indent(line) >= column;
        if (!continues && StartsOption(line)) {
            size_t split = GapEnd(line);
            // A spec with a single blank before the column has no two-blank gap. In the
            // simulator's help, "  --memory-revision DDDD memory…" has its column at 25 and a
            // blank at 24, so it is split at 25.
            if (column != std::string_view::npos && line.size() > column && line[column - 1] == ' ')
                split = column;
            roff += ".TP\n" + OptionTagRoff(Trimmed(line.substr(0, split))) + "\n";
            if (split != std::string_view::npos) roff += TextLine(Trimmed(line.substr(split)));
        } else {
            roff += TextLine(Trimmed(line));
        }
    }
    return roff;
}

}  // namespace

std::string RoffText(std::string_view text) {
    std::string roff;
    // A byte that starts no valid sequence stands for itself, so a stray Latin-1 byte such as 0xE9
    // still comes out as \[u00E9].
    for (size_t at = 0; at < text.size();) {
        const auto [point, length] = CodePointAt(text, at);
        at += length;
        if (point == '\\') {
            roff += "\\e";
        } else if (point == '-') {
            roff += "\\-";
        } else if (point < 0x80) {
            roff += static_cast<char>(point);
        } else {
            char glyph[16];
            std::snprintf(glyph, sizeof glyph, "\\[u%04X]", point);
            roff += glyph;
        }
    }
    return roff;
}

std::string RoffItem(std::string_view tag, std::string_view text) {
    return ".TP\n\\fB" + RoffText(tag) + "\\fR\n" + TextLine(text);
}

std::string HelpTextRoff(std::string_view help, bool subheadings) {
    std::vector<std::string_view> lines;
    // A final newline adds no empty last line: "a\n\nb" gives "a", "" and "b", but "a\n" gives
    // only "a".
    while (!help.empty()) {
        const size_t end = help.find('\n');
        lines.push_back(help.substr(0, end));
        if (end == std::string_view::npos) break;
        help.remove_prefix(end + 1);
    }
    std::string roff;
    // Set by blank lines and after each list, so that the next running-text line opens a .PP and
    // the text lines after it join that paragraph.
    bool newParagraph = true;
    for (size_t i = 0; i < lines.size();) {
        const std::string_view line = lines[i];
        if (IsBlank(line)) {
            newParagraph = true;
            ++i;
            continue;
        }
        const std::string_view next = i + 1 < lines.size() ? lines[i + 1] : std::string_view();
        if (IsHeading(line, next) || StartsOption(line)) {
            if (IsHeading(line, next)) {
                roff += subheadings ? ".SS " + RoffText(line.substr(0, line.size() - 1)) + "\n"
                                    : ".PP\n\\fB" + RoffText(line) + "\\fR\n";
                ++i;
            }
            std::vector<std::string_view> list;
            // The list takes the following nonblank indented lines. It is never empty, because
            // IsHeading demanded an option line next.
            while (i < lines.size() && !IsBlank(lines[i]) && Indent(lines[i]) > 0)
                list.push_back(lines[i++]);
            roff += OptionListRoff(list);
            newParagraph = true;
            continue;
        }
        if (newParagraph) roff += ".PP\n";
        newParagraph = false;
        roff += TextLine(Trimmed(line));
        ++i;
    }
    return roff;
}

std::string ManualPageRoff(const datManualPage& page) {
    std::string title;
    for (const char c : page.name)
        title += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    // KTV_VERSION is joined to the neighbouring literals, so it must expand to a string literal;
    // the date field is left empty.
    std::string roff = ".TH " + RoffText(title) +
                       " 1 \"\" \"ktv818x " KTV_VERSION
                       "\" \"User Commands\"\n"
                       // Paths and option names read badly broken by hyphenation.
                       ".nh\n"
                       ".SH NAME\n" +
                       RoffText(page.name) + " \\- " + RoffText(page.purpose) + "\n.SH SYNOPSIS\n";
    for (size_t i = 0; i < page.synopsis.size(); ++i) {
        if (i > 0) roff += ".br\n";
        roff += "\\fB" + RoffText(page.name) + "\\fR " + RoffText(page.synopsis[i]) + "\n";
    }
    for (const datManualSection& section : page.sections)
        roff += ".SH " + RoffText(section.heading) + "\n" + section.roff;
    return roff;
}

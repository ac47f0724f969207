#pragma once

#include <string>
#include <string_view>
#include <vector>

// Manual pages in the man(7) format. Each program puts its page together from the texts its own
// help prints (a hidden --manual-page option writes it), and the build installs what that
// prints: the page and the help cannot tell different stories.

struct datManualSection {
    std::string heading;  // "DESCRIPTION", "EXIT STATUS", ...
    std::string roff;     // the body, already in roff
};

struct datManualPage {
    std::string name;                   // the program: ktv818x-cli
    std::string purpose;                // the NAME line after the dash
    std::vector<std::string> synopsis;  // usage lines after the program's name
    std::vector<datManualSection> sections;
};

// The whole page, in section 1.
std::string ManualPageRoff(const datManualPage& page);

// Text made safe for roff: backslashes, dashes (which stay minus signs, so that a copied option
// works), a leading dot or quote, and characters beyond ASCII as named glyphs.
std::string RoffText(std::string_view text);

// One tagged paragraph: the tag in bold, the text below it indented.
std::string RoffItem(std::string_view tag, std::string_view text);

// A help text as the programs print it, in roff. Paragraphs are apart by blank lines; a line that
// ends with ':' over indented lines that begin with '-' heads a list of options, each with its
// description in a column (longer ones go on below in that column); the rest is running text.
// Headings become subheadings (.SS) when subheadings is set, else bold lines.
std::string HelpTextRoff(std::string_view help, bool subheadings);

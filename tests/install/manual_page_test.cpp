// The help texts as roff: paragraphs, option lists in the programs' column layout (also where an
// option runs up to one blank before its description), headings, and text that roff would
// otherwise take for requests or escapes.
#include "manual_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ManualPage, HelpTextBecomesParagraphsHeadingsAndOptionLists) {
    struct Case {
        const char* help;
        bool subheadings;
        const char* roff;
    };
    // With subheadings false, a line ending in a colon becomes a bold paragraph; with true, it
    // becomes a .SS heading without its colon. Option names are set bold with every dash escaped,
    // and argument names are set italic. Lines indented to the description column continue the
    // description. Lines that begin with a dot or an apostrophe get \& in front, so roff does not
    // read them as requests.
    const Case cases[] = {
        {"First paragraph,\nwrapped.\n\nSecond.\n", false,
         ".PP\nFirst paragraph,\nwrapped.\n.PP\nSecond.\n"},
        {"Options:\n"
         "  -o, --output=OUT  save to OUT\n"
         "                    and not to FILE\n"
         "      --maker       allow maker pages\n"
         "\n"
         "Exit status: 0.\n",
         false,
         ".PP\n\\fBOptions:\\fR\n"
         ".TP\n\\fB\\-o\\fR, \\fB\\-\\-output\\fR=\\fIOUT\\fR\nsave to OUT\nand not to FILE\n"
         ".TP\n\\fB\\-\\-maker\\fR\nallow maker pages\n"
         ".PP\nExit status: 0.\n"},
        {"Memory:\n"
         "  --image FILE           the memory from a file\n"
         "  --memory-revision DDDD four digits\n"
         "Faults:\n"
         "  --fault NAME           no-echo,\n"
         "                         hang-up\n",
         true,
         ".SS Memory\n"
         ".TP\n\\fB\\-\\-image\\fR \\fIFILE\\fR\nthe memory from a file\n"
         ".TP\n\\fB\\-\\-memory\\-revision\\fR \\fIDDDD\\fR\nfour digits\n"
         ".SS Faults\n"
         ".TP\n\\fB\\-\\-fault\\fR \\fINAME\\fR\nno\\-echo,\nhang\\-up\n"},
        {".hidden starts with a dot\n'quoted' too\n", false,
         ".PP\n\\&.hidden starts with a dot\n\\&'quoted' too\n"},
    };
    // Streaming the help text names the failing case in the report.
    for (const Case& c : cases)
        EXPECT_EQ(HelpTextRoff(c.help, c.subheadings), c.roff) << c.help;
}

TEST(ManualPage, TextKeepsBackslashesDashesAndCharactersBeyondAscii) {
    // A backslash becomes \e and each hyphen becomes \-, so a Windows path and long options print
    // as written.
    EXPECT_EQ(RoffText("C:\\radio --yes"), "C:\\eradio \\-\\-yes");
    // Characters beyond ASCII become \[u....] with four uppercase hex digits of the code point.
    EXPECT_EQ(RoffText("A \u2192 B, \u00b0C"), "A \\[u2192] B, \\[u00B0]C");
    // A byte that starts no character stands for itself.
    EXPECT_EQ(RoffText("\xff!"), "\\[u00FF]!");
}

TEST(ManualPage, APageHasItsTitleNameSynopsisAndSections) {
    datManualPage page{"ktv818x-cli",
                       "a purpose",
                       {"COMMAND", "COMMAND --help"},
                       {{"EXIT STATUS", ".PP\nZero.\n"}}};
    const std::string roff = ManualPageRoff(page);
    // rfind from position 0 tests for a prefix. The title is the name upper-cased with its dash
    // escaped, in section 1, and the rest of the .TH line is not checked.
    EXPECT_EQ(roff.rfind(".TH KTV818X\\-CLI 1 ", 0), 0u) << roff;
    // Each synopsis form starts with the bold program name, the forms are separated by .br, and
    // the given section follows SYNOPSIS.
    EXPECT_NE(
        roff.find(".SH NAME\nktv818x\\-cli \\- a purpose\n.SH SYNOPSIS\n"
                  "\\fBktv818x\\-cli\\fR COMMAND\n.br\n\\fBktv818x\\-cli\\fR COMMAND \\-\\-help\n"
                  ".SH EXIT STATUS\n.PP\nZero.\n"),
        std::string::npos)
        << roff;
}

}  // namespace

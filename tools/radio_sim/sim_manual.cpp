/*
 * Assembles the simulator's manual page from the same purpose, option and exit-status texts its
 * usage prints. It adds a fixed paragraph to DESCRIPTION and takes the shared ENVIRONMENT and SEE
 * ALSO parts.
 */
#include "sim_manual.h"

#include "manual_page.h"
#include "shared_sections.h"
#include "sim_options.h"

std::string SimManualPage() {
    datManualPage page;
    page.name = "ktv818x-radio-sim";
    page.purpose = "a KT-V818X marine VHF radio on a pseudo-terminal";
    page.synopsis = {"[OPTIONS]"};
    // Only OPTIONS passes true, so its "Line:", "Memory:" and other headings become .SS
    // subheadings.
    page.sections = {
        {"DESCRIPTION",
         HelpTextRoff(kSimPurpose, false) +
             ".PP\nIt echoes what the program sends as the single-wire cable does, answers the "
             "model request, sends its memory for a clone read, takes a clone write and follows "
             "the speed change to 38400 baud. Unless told otherwise it registers itself as port "
             "9, which\n.BR ktv818x (1)\nand\n.BR ktv818x\\-cli (1)\nthen reach by that "
             "number.\n"},
        {"OPTIONS", HelpTextRoff(kSimOptionsHelp, true)},
        {"EXIT STATUS", HelpTextRoff(SimExitHelp(), false)},
        {"ENVIRONMENT", PortFolderEnvironmentItem()},
        SeeAlsoSection(page.name),
    };
    return ManualPageRoff(page);
}

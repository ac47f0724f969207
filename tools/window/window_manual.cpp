/*
 * Builds the windowed program's manual page as roff text. Each switch name the command line
 * reports is looked up in a fixed table of descriptions and added to both the synopsis and the
 * OPTIONS section, after an item for FILE. A switch with no entry makes the whole page absent, so
 * a switch cannot go undocumented. The other sections are literal text or come from shared section
 * helpers, and the finished page goes to ManualPageRoff.
 */
#include "window_manual.h"

#include <string_view>

#include "app/command_line.h"
#include "manual_page.h"
#include "shared_sections.h"

namespace {

struct SwitchHelp {
    std::string_view name;
    std::string_view text;
};

// The page follows the order of WindowSwitchNames, not of this table; an entry whose name is not
// reported is never used.
constexpr SwitchHelp kSwitchHelp[] = {
    {"tamblor", "Maker mode: the maker-only pages and tools, after a caution."},
    {"convert",
     "Convert mode: an image of a model type of class B is converted to model type 15 when it "
     "is opened or read."},
    {"demo",
     "Start a simulated radio, ktv818x-radio-sim from the program's folder, with the current "
     "model's initial memory on the first free port from 9, for this run: everything can be "
     "tried without a radio. It ends with the program."},
};

}  // namespace

std::optional<std::string> WindowManualPage() {
    std::string synopsis;
    // OPTIONS starts with this item, so FILE is listed before every switch.
    std::string options =
        RoffItem("FILE", "A clone file to open at start, as the Open command does.");
    for (const std::string& name : WindowSwitchNames()) {
        const SwitchHelp* help = nullptr;
        // A linear search; if a name appeared twice, its last entry would win.
        for (const SwitchHelp& entry : kSwitchHelp)
            if (entry.name == name) help = &entry;
        if (help == nullptr) return std::nullopt;
        // With switches convert and demo, in that order, the synopsis becomes "[--convert]
        // [--demo] [FILE]".
        synopsis += "[--" + name + "] ";
        // Each switch is listed in both its dash and its slash spelling.
        options += RoffItem("--" + name + ", /" + name, help->text);
    }
    datManualPage page;
    page.name = "ktv818x";
    page.purpose = "clone programming for KT-V818X marine VHF radios";
    page.synopsis = {synopsis + "[FILE]"};
    // SeeAlsoSection reads page.name, so the name must be set before this list is built.
    page.sections = {
        {"DESCRIPTION",
         ".PP\n"
         "Reads the whole memory of a KT-V818X marine VHF radio with DSC and ATIS over a serial "
         "or USB cable (clone read), shows it in pages like a spreadsheet, keeps it in clone "
         "files, prints it and writes it back into the radio (clone write). Before a write it "
         "shows every change page by page, and after it reads the radio back and compares.\n"
         ".PP\n"
         "Every text, menu and page comes from the overlay files in the program's folder. Only "
         "one instance runs at a time: a second one ends at once, without a window.\n"},
        {"OPTIONS", options + ".PP\nThe switches are read in any letter case.\n"},
        {"SERIAL PORTS", PortNumbersRoff()},
        {"ENVIRONMENT",
         BackupEnvironmentItem() + PortFolderEnvironmentItem() +
             RoffItem("XDG_CONFIG_HOME",
                      "The settings file lies below it; without it, below ~/.config.")},
        {"FILES", ProgramFolderItem() +
                      RoffItem("$XDG_CONFIG_HOME/Orva/KT-V818X.conf",
                               "The settings: serial port, recent files, view options, window "
                               "position and model type. Removing the program leaves them.") +
                      BackupFolderItem()},
        SeeAlsoSection(page.name),
    };
    return ManualPageRoff(page);
}

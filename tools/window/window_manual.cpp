#include "window_manual.h"

#include "manual_page.h"
#include "shared_sections.h"

std::string WindowManualPage() {
    datManualPage page;
    page.name = "ktv818x";
    page.purpose = "clone programming for KT-V818X marine VHF radios";
    page.synopsis = {"[--tamblor] [--convert] [FILE]"};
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
        {"OPTIONS",
         RoffItem("FILE", "A clone file to open at start, as the Open command does.") +
             RoffItem("--tamblor, /tamblor",
                      "Maker mode: the maker-only pages and tools, after a caution.") +
             RoffItem("--convert, /convert",
                      "Convert mode: an image of a model type of class B is converted to model "
                      "type 15 when it is opened or read.") +
             ".PP\nThe switches are read in any letter case.\n"},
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

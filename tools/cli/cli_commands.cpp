/*
 * Declares the command-line tool's commands in one constant table. Each entry gives a name, the
 * operands shown in its usage, a one-line summary, the full help text, an array of option specs of
 * the kind ParseArguments takes, two operand counts and the function that runs it. The option
 * arrays belong to single commands, so the same letter can mean different options in different
 * commands. CliCommands hands the table out as a span, and CommandUsage builds a usage line from
 * an entry. The help texts are written by hand and do not follow the option arrays on their own.
 */
#include "cli_commands.h"

#include <array>

namespace {

// The options every command that opens one radio line shares; info uses them alone. Only --trace
// has no short letter, so it is written "--trace=FILE", "--trace FILE" or with any unique prefix
// such as "--tr". Both --port and --device take values; which one counts when both are given is up
// to the run function, not the parser.
constexpr std::array kLineOptions{
    clsOptionSpec{"port", 'p', true},        clsOptionSpec{"device", 'd', true},
    clsOptionSpec{"high-speed", 'H', false}, clsOptionSpec{"yes", 'y', false},
    clsOptionSpec{"trace", 0, true},
};

// Help text for kLineOptions, one line per option, with continuation lines indented to the
// description column. Adjacent string literals splice it into the help of info, read and write, so
// a change to kLineOptions, kReadOptions or kWriteOptions needs the matching line here.
#define KTV_LINE_OPTIONS_HELP                                                               \
    "  -p, --port=N        the radio's line by the program's port number (as in the GUI)\n" \
    "  -d, --device=PATH   the radio's line by its device, e.g. /dev/ttyUSB0 or COM5\n"     \
    "  -H, --high-speed    move the data at 38400 baud (the exchange of model\n"            \
    "                      information always runs at 9600)\n"                              \
    "  -y, --yes           answer every question with yes\n"                                \
    "      --trace=FILE    write every byte on the line into FILE, one frame a line\n"      \
    "                      (the wire log; its format is in the README)\n"

// The list of clone result codes, written without a final period so that each command can go on
// from it: info ends it with ".", while read and write add their own codes after a comma. Nothing
// here ties these numbers to the codes the run functions return, so both must be changed together.
#define KTV_CLONE_EXIT_HELP                                                                    \
    "the clone result code: 2 the port cannot be opened, 4 echo, 5 time-out, 6 malformed\n"    \
    "frame or the radio forbids reading, 7 frame count, 8 missing data, 9 address, 10 write\n" \
    "not accepted, 11 not this model, 13 the radio's model type does not fit, 14 info\n"       \
    "layout, 15 foreign image, 16 newer memory map, 17 write failure on the port"

// The line options plus --no-backup. In read, "--no" is a unique prefix and names --no-backup,
// since no other read option begins with "no".
constexpr std::array kReadOptions{
    clsOptionSpec{"port", 'p', true},        clsOptionSpec{"device", 'd', true},
    clsOptionSpec{"high-speed", 'H', false}, clsOptionSpec{"yes", 'y', false},
    clsOptionSpec{"trace", 0, true},         clsOptionSpec{"no-backup", 0, false},
};

// Read's options plus --review, --verify and --no-verify. Here "--no" is ambiguous (no-backup and
// no-verify) and fails, while "--no-v" and "--no-b" are unique, and "--ver" means --verify.
// --verify and --no-verify are separate switches, so the parser accepts both together and only
// records that each was given.
constexpr std::array kWriteOptions{
    clsOptionSpec{"port", 'p', true},        clsOptionSpec{"device", 'd', true},
    clsOptionSpec{"high-speed", 'H', false}, clsOptionSpec{"yes", 'y', false},
    clsOptionSpec{"trace", 0, true},         clsOptionSpec{"no-backup", 0, false},
    clsOptionSpec{"review", 'r', false},     clsOptionSpec{"verify", 0, false},
    clsOptionSpec{"no-verify", 0, false},
};

// Only the choice of line and the wire log: there is no --high-speed and no --yes here, so "-H" or
// "-y" is an unknown option for doctor.
constexpr std::array kDoctorOptions{
    clsOptionSpec{"port", 'p', true},
    clsOptionSpec{"device", 'd', true},
    clsOptionSpec{"trace", 0, true},
};

// Help line for --no-backup, spliced after KTV_LINE_OPTIONS_HELP in read and write, the two
// commands whose arrays hold no-backup.
#define KTV_BACKUP_HELP                                                                     \
    "      --no-backup     keep no automatic backup of the radio's memory (by default it\n" \
    "                      is saved in $XDG_DATA_HOME/ktv818x/backups, see 'backups')\n"

// The cancellation note shared by read and write. It ends with a newline and is followed by "\n"
// in both helps, so an empty line separates it from the options.
#define KTV_CANCEL_HELP                                                                     \
    "Ctrl-C or SIGTERM stops the clone at the next frame boundary, closes the port and\n"   \
    "exits with 130; a radio whose write was stopped holds a partly written memory until\n" \
    "it is written again.\n"

// Fleet takes one line per radio, so --port and --device may each be given many times. Only the
// ordered given list of datParsedArguments keeps all of them, since the options map holds just the
// last value. There is no --trace here, and "-l" means --log in fleet but --list in backups, as
// each command has its own array.
constexpr std::array kFleetOptions{
    clsOptionSpec{"port", 'p', true},         clsOptionSpec{"device", 'd', true},
    clsOptionSpec{"high-speed", 'H', false},  clsOptionSpec{"yes", 'y', false},
    clsOptionSpec{"log", 'l', true},          clsOptionSpec{"allow-identity-change", 0, false},
    clsOptionSpec{"match-by-mmsi", 0, false},
};

// --max-files and --max-days take values with no choices, so the parser accepts any text, and the
// ranges 1-100000 and 1-36500 in the help are not checked by it. "--max" is ambiguous between the
// two, while "--max-f" is not.
constexpr std::array kBackupsOptions{
    clsOptionSpec{"list", 'l', false},
    clsOptionSpec{"prune", 0, false},
    clsOptionSpec{"max-files", 0, true},
    clsOptionSpec{"max-days", 0, true},
};

// Shared by set and import. --output takes a value and --maker is a switch, so "-o OUT" and
// "-oOUT" both work, and "--m" is a unique prefix for --maker.
constexpr std::array kOutputOptions{
    clsOptionSpec{"output", 'o', true},
    clsOptionSpec{"maker", 0, false},
};

// The choices of export's --format; ParseArguments refuses any other value with "--format is csv
// or json, not 'VALUE'". The array has static storage, so the span in the spec stays valid for the
// whole program.
constexpr const char* kExportFormats[] = {"csv", "json"};

// Only export's --format lists choices. The format options of find, ids and addressbook take any
// text, so the parser does not check their values.
constexpr std::array kExportOptions{
    clsOptionSpec{"sheet", 's', true},
    clsOptionSpec{"format", 'f', true, kExportFormats},
    clsOptionSpec{"maker", 0, false},
};

// --pdf has no short letter and appears in the usage "FILE --pdf OUT", yet the parser treats every
// option as optional, so a command line without --pdf still reaches the run function.
constexpr std::array kPrintOptions{
    clsOptionSpec{"pdf", 0, true},
    clsOptionSpec{"sheet", 's', true},
    clsOptionSpec{"maker", 0, false},
};

// find's --format accepts any value at parse time, though its help names text and json.
constexpr std::array kFindOptions{
    clsOptionSpec{"format", 'f', true},
    clsOptionSpec{"maker", 0, false},
};

// The only option is a switch with no short letter, so any "-x" is an unknown option for sheets.
constexpr std::array kSheetsOptions{
    clsOptionSpec{"maker", 0, false},
};

// ids takes only --format, which may be written "-f json", "-fjson", "--format=json" or with a
// prefix such as "--fo json".
constexpr std::array kIdsOptions{
    clsOptionSpec{"format", 'f', true},
};

// One array serves both addressbook subcommands: --replace and --output belong to import and
// --format to export, but the parser accepts each of them with either subcommand.
constexpr std::array kAddressBookOptions{
    clsOptionSpec{"replace", 0, false},
    clsOptionSpec{"output", 'o', true},
    clsOptionSpec{"format", 'f', true},
};

// The two numbers in each entry agree with its operands. read takes exactly one (OUT) and fleet
// two; check, get and set have no upper bound (kAnyCount); addressbook takes two for "export FILE"
// or three for "import FILE BOOK". The operands text is for the usage line only: print shows "FILE
// --pdf OUT" yet takes one operand, since OUT is the value of --pdf. An entry with {} has no
// options, so CommandUsage leaves out " [OPTIONS]" for it. Each help starts with "\n", and
// adjacent literals splice in the shared macros.
constexpr clsCliCommand kCommands[] = {
    {"info", "", "show the radio's model information",
     "\n"
     "Asks the radio for its model, firmware revision and comment, as the GUI's clone\n"
     "information command does, and prints them.\n"
     "\n"
     "Options:\n" KTV_LINE_OPTIONS_HELP "\n"
     "Exit status: 0, or " KTV_CLONE_EXIT_HELP ".\n",
     kLineOptions, 0, 0, RunInfo},
    {"read", "OUT", "read the radio into a clone file",
     "\n"
     "Reads the radio's memory (clone read) and saves it to OUT as the GUI's Save does. An\n"
     "existing OUT is replaced only after asking (or with --yes). A progress bar is shown on\n"
     "standard error when it is a terminal. The memory received is first kept as a "
     "backup.\n" KTV_CANCEL_HELP "\n"
     "Options:\n" KTV_LINE_OPTIONS_HELP KTV_BACKUP_HELP "\n"
     "Exit status: 0, " KTV_CLONE_EXIT_HELP ", 21 when OUT exists and\n"
     "was not to be replaced, 73 when OUT cannot be written (checked before the radio is\n"
     "read, and again when the image has come), 130 when interrupted.\n",
     kReadOptions, 1, 1, RunRead},
    {"write", "IN", "write a clone file into the radio",
     "\n"
     "Opens IN as the Open command does and writes it into the radio (clone write) after the\n"
     "same checks as the GUI: the data check, then the confirmation, which is asked on the\n"
     "terminal unless --yes is given. A progress bar is shown on standard error when it is a\n"
     "terminal. The memory to be written is first kept as a backup; when that fails nothing\n"
     "is written. After the radio accepts the data it is read back and compared.\n" KTV_CANCEL_HELP
     "\n"
     "Options:\n" KTV_LINE_OPTIONS_HELP KTV_BACKUP_HELP
     "  -r, --review        read the radio first (also kept as a backup) and show on standard\n"
     "                      error every setting the write changes, then ask (or --yes)\n"
     "      --verify        read the radio back after the write and compare (the default)\n"
     "      --no-verify     do not read it back\n"
     "\n"
     "Exit status: 0, " KTV_CLONE_EXIT_HELP ", 19 the backup failed (nothing is sent), 20\n"
     "when the data check finds errors (nothing is sent), 21 when the confirmation or the\n"
     "review is not given, 23 when the radio does not hold what was written, 66 when IN\n"
     "cannot be opened, 130 when interrupted. A read-back that fails is reported, not an\n"
     "error: read the radio again.\n",
     kWriteOptions, 1, 1, RunWrite},
    {"doctor", "", "find out why the radio does not answer",
     "\n"
     "Checks the radio's line step by step and prints each step with its verdict (passed,\n"
     "FAILED or not checked) and, for a failure, what to do: the device exists; what it is\n"
     "(the USB adapter, its driver and serial number); whether this user may open it;\n"
     "whether another program holds it; whether brltty or ModemManager stand in the way;\n"
     "whether the cable sends back a test pattern at 9600 bps (the cloning cable echoes\n"
     "every byte, with or without a radio); and whether the radio answers the model\n"
     "request. The check ends within a few seconds.\n"
     "\n"
     "Without --port or --device it lists every serial device with its port number and\n"
     "checks each that can be opened.\n"
     "\n"
     "Options:\n"
     "  -p, --port=N        check the line of the program's port number N (as in the GUI)\n"
     "  -d, --device=PATH   check the device PATH, e.g. /dev/ttyUSB0\n"
     "      --trace=FILE    write every byte on the line into FILE, one frame a line\n"
     "\n"
     "Exit status: 0 when a KT-V818X answered, 5 when the cable echoes but no radio answers,\n"
     "11 when a radio of another model answered, 69 when the port or the cable is at fault,\n"
     "73 when the wire log cannot be written, 130 when interrupted. With several devices the\n"
     "best of them counts.\n",
     kDoctorOptions, 0, 0, RunDoctor},
    {"fleet", "TEMPLATE RADIOS.csv", "program many radios from one template, several at once",
     "\n"
     "Writes the clone file TEMPLATE into the radio on each port given, each with its own\n"
     "identities from the table RADIOS.csv: a CSV file whose header names the columns key\n"
     "(the radio's name), mmsi and optionally atis (ten digits) and addressbook (a CSV or\n"
     "vCard book, its path taken from the table's folder). Every radio gets the template's\n"
     "memory except its identities; a row without ATIS leaves the radio's own. A row's book\n"
     "goes into the empty DSC individual IDs of the template for that radio alone.\n"
     "\n"
     "The radios on all ports are read at once (each memory read is kept as a backup). Each\n"
     "radio then gets the next row not yet done, in the order the ports are given; a radio\n"
     "that already holds the MMSI of a row gets that row. A radio that holds another MMSI or\n"
     "ATIS identity is refused, since a radio may accept its identity only once. Unless\n"
     "--yes is given, the row is confirmed for each radio on the terminal while the others go\n"
     "on. Then the radio is written and read back to verify it.\n"
     "\n"
     "Every radio's verdict goes into the job log (CSV: time, port, key, MMSI before and\n"
     "after, ATIS after, backup, verdict, reason, differing cells). The log is the job's\n"
     "state: the same command run again leaves out the rows already verified. A table with\n"
     "a wrong or repeated MMSI, ATIS identity or key, or a book with a line that cannot be\n"
     "imported, stops the job before any radio is touched. Ctrl-C stops every port at its\n"
     "next frame boundary.\n"
     "\n"
     "Options:\n"
     "  -p, --port=N        a radio's line by the program's port number; give one per radio\n"
     "  -d, --device=PATH   a radio's line by its device, e.g. /dev/ttyUSB0; as often as needed\n"
     "  -H, --high-speed    move the data at 38400 baud\n"
     "  -y, --yes           write each radio without asking\n"
     "  -l, --log=LOG.csv   the job log (default: beside the table, RADIOS.log.csv)\n"
     "      --allow-identity-change  write over an MMSI or ATIS identity a radio holds\n"
     "      --match-by-mmsi give each radio the row of the MMSI it holds (reprogramming)\n"
     "\n"
     "Exit status: 0 when every radio was programmed and verified, 22 when some were refused\n"
     "or failed (the others are done), 65 when the table or the log cannot be used, 66 when\n"
     "TEMPLATE cannot be opened, 70 when the program's table of countries is missing, 73 when\n"
     "the log cannot be written, 130 when interrupted.\n",
     kFleetOptions, 2, 2, RunFleet},
    {"backups", "", "list or prune the automatic backups of radio memories",
     "\n"
     "Lists the backups the clone commands keep (of every memory read from a radio, and of\n"
     "every memory before it is written into one), newest first: time (UTC), model type,\n"
     "the radio's identity, direction and file. The folder is $XDG_DATA_HOME/ktv818x/backups\n"
     "(~/.local/share/ktv818x/backups without it; %LOCALAPPDATA%\\ktv818x\\backups on Windows).\n"
     "Any backup opens like a clone file.\n"
     "\n"
     "Options:\n"
     "  -l, --list         list the backups (the default)\n"
     "      --prune        remove the backups beyond the newest 200 or older than 365 days;\n"
     "                     the newest backup of each radio always stays\n"
     "      --max-files N  with --prune: keep the newest N backups (1-100000) instead of 200\n"
     "      --max-days N   with --prune: keep backups for N days (1-36500) instead of 365\n",
     kBackupsOptions, 0, 0, RunBackups},
    {"check",
     "FILE...",
     "check clone files as the Open command does",
     "\n"
     "Opens each clone file with every check of the Open command (header, map revision, records,\n"
     "coverage of the radio's memory, the image's layout) and prints 'FILE: ok' or 'FILE: ' and\n"
     "the error text, followed for a damaged file by a line naming its first damaged line, and\n"
     "for a file the system would not read by a line with the system's reason.\n"
     "\n"
     "Exit status: 0 when every file is sound, else the file error code (1-9) of the first file\n"
     "that fails.\n",
     {},
     1,
     clsCliCommand::kAnyCount,
     RunCheck},
    {"diff",
     "A B",
     "show how two clone files differ, cell by cell",
     "\n"
     "Prints every page cell whose text differs between A and B as 'page, row, column: text in\n"
     "A \u2192 text in B', then the addresses of differing bytes that no page shows.\n"
     "\n"
     "Exit status: 0 when the files are equal, 1 when they differ, 66 when one cannot be\n"
     "opened.\n",
     {},
     2,
     2,
     RunDiff},
    {"export", "FILE", "print the pages of a clone file as CSV or JSON",
     "\n"
     "Prints every page of the tree (or one) as rows of the texts its cells show, the\n"
     "column captions (the page's fixed rows) first, built by the same sheets as the GUI's.\n"
     "CSV: each page starts with a line '#SHEET_KEY' and ends with an empty line; import\n"
     "reads it back. JSON: an array of {\"sheet\", \"title\", \"header\", \"rows\"}.\n"
     "\n"
     "Options:\n"
     "  -s, --sheet=KEY      only this page (a key of 'sheets', with or without GI_Sheet_)\n"
     "  -f, --format=FORMAT  csv (the default) or json\n"
     "      --maker          include the maker-only pages\n"
     "\n"
     "Exit status: 0, or the file error code (1-9) when FILE cannot be opened.\n",
     kExportOptions, 1, 1, RunExport},
    {"print", "FILE --pdf OUT", "print the pages of a clone file into a PDF",
     "\n"
     "Draws every page of the tree (or one) as the GUI prints it, page frame and all, into\n"
     "a PDF on A4 paper at the default print font size, without a window or a printer.\n"
     "\n"
     "Options:\n"
     "      --pdf=OUT        the PDF to write (replaced only once it is complete)\n"
     "  -s, --sheet=KEY      only this page (a key of 'sheets', with or without GI_Sheet_)\n"
     "      --maker          include the maker-only pages\n"
     "\n"
     "Exit status: 0, the file error code (1-9) when FILE cannot be opened, 22 when no\n"
     "chosen page can be printed, 73 when OUT cannot be written, 69 in a build without Qt.\n",
     kPrintOptions, 1, 1, RunPrint},
    {"get",
     "FILE BINDING...",
     "print the display texts of cells",
     "\n"
     "Prints, one line each, the text the page shows in each cell named by a binding: an\n"
     "optional category and '.', a label and an optional index in brackets, as the cell\n"
     "descriptions write them, e.g. CT_IntCh.CL_ChList_No[67], CL_ComConf_UtcOffset or\n"
     "CL_DscCall_Alarm_Min[3]. Without a category the first page cell with the label and index\n"
     "is meant; without an index, index 0. An index range such as CL_ChList_Poc[1..28] names\n"
     "the cells of every index from the first to the last, one line each.\n"
     "\n"
     "Exit status: 0, the file error code (1-9) when FILE cannot be opened, or 64 when a\n"
     "binding names no cell of any page.\n",
     {},
     2,
     clsCliCommand::kAnyCount,
     RunGet},
    {"find", "FILE TEXT", "list the cells of every page that show a text",
     "\n"
     "Looks through the texts that every page of the tree shows (channel numbers, names,\n"
     "frequencies, IDs, setting captions and values) for TEXT, letters of either case alike,\n"
     "blanks around it not counting. Prints one cell a line: the sheet key, the row's caption,\n"
     "the column's caption and the cell's text, separated by tabs; first the cells that show\n"
     "TEXT and nothing else, then those that show it among more, each in page and row order.\n"
     "\n"
     "Options:\n"
     "  -f, --format=FORMAT  text (the default) or json: an array of {\"sheet\", \"row\",\n"
     "                       \"column\", \"text\", \"whole\"}\n"
     "      --maker          look through the maker-only pages too\n"
     "\n"
     "Exit status: 0 when some cell shows TEXT, 1 when none does, 64 when TEXT is empty,\n"
     "66 when FILE cannot be opened.\n",
     kFindOptions, 2, 2, RunFind},
    {"set", "FILE BINDING=TEXT...", "change cells as a user would, then save",
     "\n"
     "Gives each cell named by a binding (see 'get --help') a new value through the cell\n"
     "value engine exactly as a user would: TEXT is typed into the cell's editor, or chosen\n"
     "from its selection list by its text ('#n' chooses the raw value n), or typed into its\n"
     "entry dialog (positions). Then saves as the Save command does, to FILE or OUT.\n"
     "A value the engine refuses or clamps is reported with the text the cell now shows.\n"
     "A binding with an index range, such as 'CT_IntCh.CL_ChList_Poc[1..28]=Low (1 W)',\n"
     "does what the bindings of each of its indexes written alone would do.\n"
     "\n"
     "Options:\n"
     "  -o, --output=OUT  save to OUT instead of FILE\n"
     "      --maker       allow changing the cells of the maker-only pages\n"
     "\n"
     "Exit status: 0; 22 when a value was refused or clamped (the rest is saved); the file\n"
     "error code (1-9) when FILE cannot be opened or OUT not written; 64, with nothing saved,\n"
     "when a binding names no cell or a choice has no such entry.\n",
     kOutputOptions, 2, clsCliCommand::kAnyCount, RunSet},
    {"import", "FILE CSV", "change cells to the texts of an exported CSV, then save",
     "\n"
     "Reads CSV in the form export writes (pages begin with '#SHEET_KEY'; any subset of pages\n"
     "and rows may be given) and, for every data cell whose text differs from what FILE's page\n"
     "shows, applies it by set's rules. Then saves as the Save command does, to FILE or OUT.\n"
     "Every cell that could not be applied as given is reported.\n"
     "\n"
     "Options:\n"
     "  -o, --output=OUT  save to OUT instead of FILE\n"
     "      --maker       allow changing the cells of the maker-only pages\n"
     "\n"
     "Exit status: 0; 22 when some cells were not applied as given (the rest is saved); the\n"
     "file error code (1-9) when FILE cannot be opened or OUT not written; 64, with nothing\n"
     "saved, when the CSV cannot be read or names no page.\n",
     kOutputOptions, 2, 2, RunImport},
    {"ids", "FILE", "check the radio's own MMSI, ATIS identity and DSC address book",
     "\n"
     "Lists the radio's own MMSI (the DSC self ID), its ATIS identity (on models with ATIS) and\n"
     "every DSC individual ID in use, each with its kind (ship station, group, coast station,\n"
     "handheld, ...) and the country of its MID, and what about each is worth a look: a MID\n"
     "that no country has, an own MMSI that is not a ship's or a handheld's, an ATIS identity\n"
     "that is not 9 and the MID, an address type that does not fit the MMSI, duplicates. The\n"
     "window's Clone > Check Identities shows the same.\n"
     "\n"
     "Options:\n"
     "  -f, --format=FORMAT  text (the default) or json\n"
     "\n"
     "Exit status: 0 when nothing calls for a warning (notes may be given), 24 when a warning\n"
     "does, the file error code (1-9) when FILE cannot be opened, 70 when the program's table\n"
     "of countries is missing.\n",
     kIdsOptions, 1, 1, RunIds},
    {"addressbook", "import FILE BOOK | export FILE",
     "import or export the DSC address book as CSV or vCard",
     "\n"
     "import FILE BOOK puts the entries of BOOK into the DSC individual IDs of FILE, as typing\n"
     "them would (names in the radio's characters, cut to ten; MMSIs of nine digits, blanks or\n"
     "dashes between them allowed), then saves as the Save command does, to FILE or OUT. BOOK\n"
     "is CSV (a header row naming the columns Name, MMSI and optionally Type; commas or\n"
     "semicolons; UTF-8, or Latin-1, which is told) or vCards (FN and an X-MMSI, or a TEL\n"
     "\"mmsi:\" and nine digits). Each line's verdict is printed: added, changed to fit, a\n"
     "duplicate (in the book or already in the radio), invalid, or no room.\n"
     "\n"
     "export FILE prints the DSC individual IDs in use as CSV or vCards.\n"
     "\n"
     "Options:\n"
     "      --replace        import: empty every row first (else the book fills the empty\n"
     "                       rows)\n"
     "  -o, --output=OUT     import: save to OUT instead of FILE\n"
     "  -f, --format=FORMAT  export: csv (the default) or vcard\n"
     "\n"
     "Exit status: 0; 22 when some lines of the book were not added as given (the rest is\n"
     "saved); 65, with nothing saved, when BOOK cannot be read; the file error code (1-9) when\n"
     "FILE cannot be opened or OUT not written.\n",
     kAddressBookOptions, 2, 3, RunAddressBook},
    {"sheets", "", "list the sheet keys of the page tree with their titles",
     "\n"
     "Prints one line per page of the main window's tree: the sheet key (for export --sheet)\n"
     "and the page's title.\n"
     "\n"
     "Options:\n"
     "      --maker  include the maker-only pages\n",
     kSheetsOptions, 0, 0, RunSheets},
};

}  // namespace

// The span covers the constant table, so it stays valid for the whole program and lists the
// commands in table order.
std::span<const clsCliCommand> CliCommands() {
    return kCommands;
}

// Builds "name [OPTIONS] operands" and leaves out each part that is empty. read gives "read
// [OPTIONS] OUT", check gives "check FILE...", and info, whose operands are "", gives "info
// [OPTIONS]".
std::string CommandUsage(const clsCliCommand& command) {
    std::string usage = command.name;
    if (!command.options.empty()) usage += " [OPTIONS]";
    // Tests the first character, so operands must never be null; every table entry gives a string,
    // "" when a command has no operands.
    if (*command.operands != '\0') usage += std::string(" ") + command.operands;
    return usage;
}

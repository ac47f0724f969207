/*
 * Builds the program's roff manual page and its bash completion script from the command table that
 * CliCommands returns, so each command's usage, summary, details and options reach both outputs.
 * CommandsRoff turns each command into a subsection, and ExitStatusRoff adds the statuses that
 * every command shares. CliManualPage gathers these sections into a datManualPage and hands it to
 * ManualPageRoff. CliBashCompletion wraps a fixed shell frame around one case branch per command,
 * and OptionValuesScript decides how each option's value completes. Neither function keeps state
 * between calls.
 */
#include "cli_manual.h"

#include <cctype>
#include <string_view>

#include "cli_commands.h"
#include "exit_status.h"
#include "manual_page.h"
#include "page_cells.h"
#include "platform/fatal.h"
#include "shared_sections.h"

namespace {

// The help's one-line summaries as sentences.
std::string Sentence(std::string_view text) {
    std::string sentence(text);
    // Only the first character is raised, and an empty text stays empty, so "read the radio"
    // becomes "Read the radio." and "" becomes ".".
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(sentence[0]));
    return sentence + ".";
}

// One .SS subsection per command, in table order: the usage line as its heading, the summary as a
// sentence, then the command's details turned into roff.
std::string CommandsRoff() {
    std::string roff;
    for (const clsCliCommand& command : CliCommands()) {
        roff += ".SS " + RoffText(CommandUsage(command)) + "\n.PP\n" +
                RoffText(Sentence(command.summary)) + "\n" + HelpTextRoff(command.details, false);
    }
    return roff;
}

// The numbers come from the constants themselves through to_string, so the page follows any change
// to their values.
std::string ExitStatusRoff() {
    return ".PP\n"
           "Each command's own statuses are given with it under COMMANDS. Besides them:\n" +
           RoffItem(std::to_string(kFatalExitCode),
                    "A file of the program itself is missing or broken, as after a broken "
                    "install; the message names the file it looked for.") +
           RoffItem(std::to_string(clsExitStatus::kUsage),
                    "A wrong command line; nothing was done.") +
           RoffItem(std::to_string(clsExitStatus::kProgramFiles),
                    "The program's overlay file cannot be opened.") +
           RoffItem(std::to_string(clsExitStatus::kOutputFailed),
                    "Writing the standard output failed (a full disk, a closed pipe).");
}

// The completion of one command's option values: sheet keys for --sheet, an option's choices,
// nothing for a number, and files (the default) for the rest.
std::string OptionValuesScript(const clsCliCommand& command) {
    // Options without a value are skipped, since nothing is completed after them.
    std::string cases;
    for (const clsOptionSpec& option : command.options) {
        if (!option.takesValue) continue;
        const std::string name = std::string("--") + option.name;
        std::string action;
        // --sheet is tested first, so it completes sheet keys even if it also lists choices.
        if (name == "--sheet") {
            action = "_ktv818x_cli_sheets";
        } else if (!option.choices.empty()) {
            std::string words;
            for (const char* choice : option.choices)
                words += (words.empty() ? "" : " ") + std::string(choice);
            action = "_ktv818x_cli_words '" + words + "'";
        } else if (std::string_view(command.details).find(name + "=N ") != std::string::npos ||
                   std::string_view(command.details).find(name + " N ") != std::string::npos) {
            action = ":";
        } else {
            // Any other valued option gets no case, so completion falls through to file names at
            // the end of the script.
            continue;
        }
        // For an option "count" with short name 'c' and a numeric value, this adds "--count|-c) :
        // ; return ;;", matched against $option, which is the previous word or the word before an
        // '='.
        cases += "        " + name;
        if (option.shortName != 0) cases += std::string("|-") + option.shortName;
        cases += ") " + action + "; return ;;\n";
    }
    // With no matching option the command's branch holds only its options list.
    return cases.empty() ? "" : "        case $option in\n" + cases + "        esac\n";
}

}  // namespace

std::string CliManualPage() {
    datManualPage page;
    page.name = kProgramName;
    std::string purpose(kProgramPurpose);
    // kProgramPurpose is a full sentence ending in ".", so lower-casing its first letter and
    // dropping its last character turns it into the name line's phrase "clone programming ...
    // command line".
    purpose[0] = static_cast<char>(std::tolower(purpose[0]));
    page.purpose = purpose.substr(0, purpose.size() - 1);
    page.synopsis = {"COMMAND [OPTIONS] [ARGS...]", "COMMAND --help"};
    page.sections = {
        {"DESCRIPTION",
         ".PP\n" + RoffText(kProgramPurpose) +
             "\nIt runs the same core as the windowed program\n.BR ktv818x (1),\n"
             "without a window, for dealers who program many radios and for scripts. It reads "
             "its texts and pages from the same overlay files, and it never reads or changes the "
             "windowed program's settings.\n"},
        {"COMMANDS", CommandsRoff()},
        {"OPTIONS", HelpTextRoff(kHelpOptionHelp, false)},
        {"SERIAL PORTS", PortNumbersRoff()},
        {"EXIT STATUS", ExitStatusRoff()},
        {"ENVIRONMENT", BackupEnvironmentItem() + PortFolderEnvironmentItem()},
        {"FILES", ProgramFolderItem() + BackupFolderItem()},
        SeeAlsoSection(kProgramName),
    };
    return ManualPageRoff(page);
}

// The names are joined by spaces and used twice: for the first word, together with help and
// --help, and for the word after "help".
std::string CliBashCompletion() {
    std::string commands;
    for (const clsCliCommand& command : CliCommands())
        commands += (commands.empty() ? "" : " ") + std::string(command.name);

    // kSheetKeyPrefix is spliced into ${keys//PREFIX/}, which strips the prefix from every key to
    // give the short forms; with nothing typed yet, only the short forms are offered.
    std::string script =
        "# bash completion for ktv818x-cli: commands, options, sheet keys and files.\n"
        "# Written by ktv818x-cli --bash-completion from the program's own table of commands.\n"
        "\n"
        "_ktv818x_cli_words()\n"
        "{\n"
        "    mapfile -t COMPREPLY < <(compgen -W \"$1\" -- \"$cur\")\n"
        "}\n"
        "\n"
        "# The sheet keys as the program lists them, and without their prefix; before anything is\n"
        "# typed only the short ones, which keeps the list readable.\n"
        "_ktv818x_cli_sheets()\n"
        "{\n"
        "    local maker= keys\n"
        "    [[ \" ${COMP_WORDS[*]} \" == *\" --maker \"* ]] && maker=--maker\n"
        "    keys=$(\"${COMP_WORDS[0]}\" sheets $maker 2>/dev/null | cut -d ' ' -f 1)\n"
        "    local short=${keys//" +
        std::string(kSheetKeyPrefix) +
        "/}\n"
        "    [[ -z $cur ]] && keys=\n"
        "    _ktv818x_cli_words \"$keys $short\"\n"
        "}\n"
        "\n"
        "_ktv818x_cli()\n"
        "{\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    COMPREPLY=()\n"
        "    if ((COMP_CWORD == 1)); then\n"
        "        _ktv818x_cli_words '" +
        commands +
        " help --help'\n"
        "        return\n"
        "    fi\n"
        "    # A value typed as --name=VALUE: the line is split at the '='.\n"
        "    local option=$prev\n"
        "    if [[ $cur == = ]]; then\n"
        "        cur=\n"
        "    elif [[ $prev == = ]]; then\n"
        "        option=${COMP_WORDS[COMP_CWORD-2]}\n"
        "    fi\n"
        "    local options\n"
        "    case ${COMP_WORDS[1]} in\n"
        "    help)\n"
        "        ((COMP_CWORD == 2)) && _ktv818x_cli_words '" +
        commands +
        "'\n"
        "        return\n"
        "        ;;\n";
    // Each branch's options list starts with --help; OptionValuesScript comes first so that a
    // value completion returns before the options are offered.
    for (const clsCliCommand& command : CliCommands()) {
        std::string options = "--help";
        for (const clsOptionSpec& option : command.options)
            options += std::string(" --") + option.name;
        script += "    " + std::string(command.name) + ")\n" + OptionValuesScript(command) +
                  "        options='" + options + "'\n        ;;\n";
    }
    // Unknown commands complete nothing; a word starting with "-" completes the branch's options,
    // and any other word completes file names.
    script +=
        "    *)\n"
        "        return\n"
        "        ;;\n"
        "    esac\n"
        "    if [[ $cur == -* ]]; then\n"
        "        _ktv818x_cli_words \"$options\"\n"
        "        return\n"
        "    fi\n"
        "    compopt -o filenames 2>/dev/null\n"
        "    mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
        "}\n"
        "\n"
        "complete -F _ktv818x_cli ktv818x-cli\n";
    return script;
}

/*
 * Carries out the radio clone commands and the backups listing. RunInfo, RunRead and RunWrite each
 * build a line setup with LineSetup and return its status unchanged when that fails. Each then
 * creates a cuiCliProgram on the setup and passes RunClone a lambda that starts the controller's
 * operation with a completion callback. RunClone runs the program's loop until that callback fires
 * or the controller is idle, and StatusOf maps the CloneResult, or its absence, to an exit status.
 * RunBackups lists or prunes the kept backup images and never touches a radio.
 */
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/backups.h"
#include "app/file_fault_text.h"
#include "app/warning_check.h"
#include "cli_commands.h"
#include "cli_program.h"
#include "clone/clone_result.h"
#include "exit_status.h"
#include "line_setup.h"
#include "model/cell_request.h"
#include "overlay/gtex.h"
#include "platform/atomic_file.h"
#include "platform/backup_place.h"
#include "platform/interrupt_guard.h"
#include "platform/native_path.h"
#include "platform/serial_line.h"
#include "platform/whole_number.h"
#include "sheets/radio_sheet.h"
#include "sheets/sheet_listing.h"
#include "terminal_text.h"

namespace {

// Sheet key whose listing RunInfo prints, one row per line, after ShowCloneInfo succeeds.
constexpr char kCloneInfoSheet[] = "GI_Sheet_CloneInfo";
// Text key of the multi-line message RunWrite prints to standard error ahead of the pages that
// need attention.
constexpr char kDataErrorKey[] = "GI_Mess_DataError";
// A whole clone at the normal speed takes under a minute; the driver's own time-outs end a silent
// radio much sooner.
constexpr uint32_t kCloneLimitMs = 10 * 60 * 1000;

// Runs a clone command of the controller to its end. Returns the result its completion gave, or
// nothing when the command did not start (a question answered no). Ctrl-C or SIGTERM cancels the
// running operation at its next frame boundary, without asking.
template <typename Start>
std::optional<CloneResult> RunClone(cuiCliProgram& program, Start start) {
    // Held across the start and the whole loop, so that Interrupted() reports a signal arriving at
    // any point of the clone.
    const cmcInterruptGuard guard;
    std::optional<CloneResult> outcome;
    // The completion only records the code. When start does not begin the command and no
    // completion comes, outcome stays empty.
    start([&outcome](CloneResult code) { outcome = code; });
    program.Loop().RunUntil(
        [&] {
            if (cmcInterruptGuard::Interrupted()) program.Main().CloneMan().Cancel(false);
            // Ends on the recorded result, or as soon as the controller is idle, which ends the
            // wait at once when nothing started. Cancel(false) is issued on each pass while
            // Interrupted() is true.
            return outcome.has_value() || !program.Main().CloneMan().IsBusy();
        },
        kCloneLimitMs);
    // Empty either when nothing started or when the ten-minute limit passed before the completion
    // came.
    return outcome;
}

int StatusOf(std::optional<CloneResult> outcome) {
    // An empty outcome, meaning nothing started or the limit passed, counts as declined.
    if (!outcome) return clsExitStatus::kDeclined;
    if (*outcome == CloneResult::kCancelled) {
        // Without a signal it was the review that was answered no.
        return cmcInterruptGuard::Interrupted() ? clsExitStatus::kInterrupted
                                                : clsExitStatus::kDeclined;
    }
    if (*outcome == CloneResult::kVerifyDiffers) return clsExitStatus::kVerifyDiffers;
    // Any other result becomes the exit status through its numeric value as it stands.
    return static_cast<int>(*outcome);
}

}  // namespace

int RunInfo(const clsCliCommand& command, const datParsedArguments& arguments) {
    int status = clsExitStatus::kOk;
    // On failure LineSetup leaves the exit code in status, and it is returned unchanged.
    const std::optional<datCliSetup> setup = LineSetup(command, arguments, true, status);
    if (!setup) return status;
    cuiCliProgram program(*setup);
    const std::optional<CloneResult> outcome = RunClone(
        program, [&](indMain::CloneDone done) { program.Main().ShowCloneInfo(std::move(done)); });
    // Only a successful info clone prints the sheet; any other outcome only sets the exit status.
    if (outcome == CloneResult::kOk) {
        cuiSheetListing listing(program.GTex(), kCloneInfoSheet, RadioSheetState(EngineHost()));
        for (const std::vector<std::string>& row : listing.Texts()) {
            std::string line;
            for (const std::string& text : row) {
                if (text.empty()) continue;
                // Joins a row's non-empty cells with ': '. Example: cells "Model", "", "12" print
                // as "Model: 12", with no stray separator for the empty cell.
                line += (line.empty() ? "" : ": ") + text;
            }
            std::printf("%s\n", Utf8FromLatin1(line).c_str());
        }
    }
    return StatusOf(outcome);
}

int RunRead(const clsCliCommand& command, const datParsedArguments& arguments) {
    int status = clsExitStatus::kOk;
    const std::optional<datCliSetup> setup = LineSetup(command, arguments, true, status);
    if (!setup) return status;
    const std::string& out = arguments.operands[0];
    // A minute of reading is wasted if its image cannot be kept.
    datFileFault fault;
    if (CheckReplaceable(out, &fault) != AtomicWriteResult::kOk) {
        cuiCliProgram program(*setup);
        // The program is built here only to reach its text table for the fault message.
        ReportError(command, FileFaultText(program.GTex(), out, fault));
        return clsExitStatus::kCannotSave;
    }
    cuiCliProgram program(*setup);
    // The question comes before the clone, so a refusal costs no radio time.
    if (std::filesystem::exists(NativePath(out)) &&
        program.Host().ShowMessage(kProgramName, "'" + out + "' exists. Replace it?",
                                   cmcMessageIcon::Warning,
                                   cmcMessageButtons::OkCancel) != cmcMessageAnswer::Ok) {
        return clsExitStatus::kDeclined;
    }
    const std::optional<CloneResult> outcome = RunClone(
        program, [&](indMain::CloneDone done) { program.Main().CloneRead(std::move(done)); });
    // A failed or declined read never calls SavePath, so an existing file at out is left as it
    // was.
    if (outcome != CloneResult::kOk) return StatusOf(outcome);
    if (!program.Main().SavePath(out)) return clsExitStatus::kCannotSave;
    return clsExitStatus::kOk;
}

int RunWrite(const clsCliCommand& command, const datParsedArguments& arguments) {
    int status = clsExitStatus::kOk;
    const std::optional<datCliSetup> setup = LineSetup(command, arguments, true, status);
    if (!setup) return status;
    const std::string& in = arguments.operands[0];
    cuiCliProgram program(*setup);
    std::string text;
    // Any non-zero OpenQuietly code becomes kCannotOpen here; text holds the reason.
    if (program.OpenQuietly(in, text) != 0) {
        ReportError(command, in + ": " + text);
        return clsExitStatus::kCannotOpen;
    }
    // The controller's write refuses such an image too, but says so only in its message.
    const datWarningCheck check = RunWarningCheck(program.GTex());
    // Any page listed for attention stops the command before the clone starts, with its own exit
    // status.
    if (!check.attention.empty()) {
        std::fprintf(stderr, "%s\n", GetMultiLineText(program.GTex(), kDataErrorKey).c_str());
        for (const std::string& page : check.attention)
            std::fprintf(stderr, "  %s\n", page.c_str());
        return clsExitStatus::kDataErrorRefused;
    }
    return StatusOf(RunClone(
        program, [&](indMain::CloneDone done) { program.Main().CloneWrite(std::move(done)); }));
}

int RunBackups(const clsCliCommand& command, const datParsedArguments& arguments) {
    // The limits of the settings' own ranges; the defaults are the program's.
    struct Limit {
        const char* option;
        // Pointer to the policy member this option sets, so one loop handles both options.
        int32_t datBackupPolicy::*field;
        int32_t most;
        const char* usage;
    };
    const Limit limits[] = {
        {"max-files", &datBackupPolicy::maxFiles, 100000,
         "--max-files takes a number of backups from 1 to 100000"},
        {"max-days", &datBackupPolicy::maxDays, 36500,
         "--max-days takes a number of days from 1 to 36500"},
    };
    datBackupPolicy policy;
    for (const Limit& limit : limits) {
        if (!arguments.Has(limit.option)) continue;
        // Either limit given without --prune is a usage error.
        if (!arguments.Has("prune"))
            return UsageError(&command, "--max-files and --max-days go with --prune");
        const std::optional<int32_t> value =
            ParseWholeNumber<int32_t>(arguments.Value(limit.option));
        // A value that does not parse as int32, or lies outside 1..most (for example --max-days 0
        // or 40000), gets that option's usage text.
        if (!value || *value < 1 || *value > limit.most) return UsageError(&command, limit.usage);
        // Options not given keep datBackupPolicy's defaults.
        policy.*limit.field = *value;
    }
    const cmcUserBackupPlace place;
    indBackups backups(place);
    if (arguments.Has("prune")) {
        // Prints each path that Prune returns; nothing is printed when it returns none.
        for (const std::string& path : backups.Prune(policy))
            std::printf("removed %s\n", path.c_str());
        return clsExitStatus::kOk;
    }
    for (const datBackupEntry& entry : backups.List()) {
        // One line per backup: time, two-digit model number, identity padded to 14 columns,
        // direction and path.
        std::printf("%s  model %02d  %-14s %-5s  %s\n", BackupTimeText(entry.seconds).c_str(),
                    entry.modelType, entry.identity.c_str(),
                    entry.direction == clsBackupDirection::kRead ? "read" : "write",
                    entry.path.c_str());
    }
    return clsExitStatus::kOk;
}

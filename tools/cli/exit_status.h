#pragma once

// Exit statuses of the command-line program besides the codes the commands pass on (the file
// error codes 1-9 of check and the other file commands, the clone result codes of info, read and
// write).
namespace clsExitStatus {
constexpr int kOk = 0;
constexpr int kDifferent = 1;          // diff: the files differ
constexpr int kNoRadio = 5;            // doctor: the cable echoes, no radio answers (as a time-out)
constexpr int kOtherModel = 11;        // doctor: a radio of another model answers (as info)
constexpr int kNothingFound = 1;       // find: no cell shows the text
constexpr int kDataErrorRefused = 20;  // write: the warning check found errors
constexpr int kDeclined = 21;          // the user answered no, or could not be asked
constexpr int kNotApplied = 22;        // set, import: some cells were refused or clamped;
                                       // addressbook import: some lines were not added as given;
                                       // fleet: some radios were refused or failed
constexpr int kVerifyDiffers = 23;     // write: the radio does not hold what was written
constexpr int kIdentityWarnings = 24;  // ids: the identity check found a warning
constexpr int kBookUnreadable = 65;    // addressbook import: the book cannot be read (EX_DATAERR)
constexpr int kCannotOpen = 66;        // write, diff, find, fleet: the clone file cannot be opened
constexpr int kUsage = 64;             // a wrong command line; nothing was done
constexpr int kUnusableTable = 65;     // fleet: the table or the log cannot be used (EX_DATAERR)
// doctor: the port or the cable is at fault; print: this build has no Qt (EX_UNAVAILABLE)
constexpr int kUnavailable = 69;
constexpr int kProgramFiles = 70;  // the program's overlay or initial files are missing
constexpr int kCannotSave = 73;    // read: the image came, but the file could not be written;
                                   // fleet: the job log cannot be written
constexpr int kOutputFailed = 74;  // writing the standard output failed (EX_IOERR)
constexpr int kInterrupted = 130;  // Ctrl-C: 128 + SIGINT, as shells report it
}  // namespace clsExitStatus

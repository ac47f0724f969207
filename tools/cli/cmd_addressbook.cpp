// addressbook: the DSC individual IDs of a clone file from and to CSV and vCard books, as the
// window's File > Import Address Book and Export Address Book do.

#include <cstdio>
#include <string>

#include "app/file_fault_text.h"
#include "cli_commands.h"
#include "cli_program.h"
#include "exit_status.h"
#include "identity/address_book.h"
#include "identity/address_book_import.h"
#include "identity/book_texts.h"
#include "identity/csv_book.h"
#include "identity/vcard_book.h"
#include "platform/regular_file.h"
#include "terminal_text.h"

namespace {

// Texts from the program's overlay and from the files are Latin-1; the terminal gets them as
// UTF-8.
std::string Utf8(const std::string& latin1) {
    return Utf8FromLatin1(latin1);
}

// Opens the clone file; on failure reports it and answers its file error code.
int OpenFile(const clsCliCommand& command, cuiCliProgram& program, const std::string& path) {
    std::string text;
    // A nonzero code is passed back unchanged by the callers and becomes the command's exit
    // status.
    const int code = program.OpenQuietly(path, text);
    if (code != 0) ReportError(command, path + ": " + Utf8(text));
    return code;
}

int Import(const clsCliCommand& command, const datParsedArguments& arguments) {
    // operands[0] is the action itself, so import needs exactly three operands: the action, the
    // clone file and the book.
    if (arguments.operands.size() != 3)
        return UsageError(&command, "import takes the clone file and the book");
    if (arguments.Has("format")) return UsageError(&command, "--format is export's");
    const std::string& path = arguments.operands[1];
    const std::string& bookPath = arguments.operands[2];
    // Without --output, the clone file is saved over itself.
    const std::string out = arguments.Has("output") ? arguments.Value("output") : path;
    cuiCliProgram program({});
    cmcGTex& gtex = program.GTex();

    // The book is read whole before anything else: a book that cannot be read changes nothing.
    std::string bytes;
    datFileFault fault;
    if (ReadRegularFile(bookPath, kMaxReadFileSize, bytes, fault) != FileReadResult::kOk) {
        ReportError(command, Utf8(FileFaultText(gtex, bookPath, fault)));
        return clsExitStatus::kBookUnreadable;
    }
    datAddressBook book;
    if (const dst_BookRead read = ReadAddressBook(bytes, book); !read.Ok()) {
        ReportError(command, bookPath + ": " + Utf8(BookFaultText(gtex, read)));
        return clsExitStatus::kBookUnreadable;
    }
    // A book read as Latin-1 only gets a warning line, and the import goes on.
    if (book.readAsLatin1) ReportError(command, bookPath + ": " + Utf8(BookLatin1Text(gtex)));
    if (const int code = OpenFile(command, program, path); code != 0) return code;

    // Without --replace, the import uses kFillEmpty instead of kReplaceAll.
    const clsBookMode mode =
        arguments.Has("replace") ? clsBookMode::kReplaceAll : clsBookMode::kFillEmpty;
    const datBookImport import = program.Main().ApplyAddressBook(book.entries, mode);
    for (const datBookLine& line : import.lines)
        std::printf("%s\n", Utf8(BookLineText(gtex, line)).c_str());
    std::printf("%s\n", Utf8(BookCountText(gtex, import)).c_str());
    // A failed save exits with the file error code, or with kProgramFiles when that code is 0.
    if (!program.Main().SavePath(out)) {
        const int code = static_cast<int>(program.Main().LastFileError());
        return code != 0 ? code : clsExitStatus::kProgramFiles;
    }
    // The file is saved either way; kNotApplied reports that some entries were not taken as given.
    return import.AllAsGiven() ? clsExitStatus::kOk : clsExitStatus::kNotApplied;
}

int Export(const clsCliCommand& command, const datParsedArguments& arguments) {
    if (arguments.operands.size() != 2) return UsageError(&command, "export takes the clone file");
    if (arguments.Has("replace") || arguments.Has("output"))
        return UsageError(&command, "--replace and --output are import's");
    // csv is the default; any other value than csv or vcard is a usage error.
    const std::string format = arguments.Has("format") ? arguments.Value("format") : "csv";
    if (format != "csv" && format != "vcard")
        return UsageError(&command, "--format is csv or vcard, not '" + format + "'");
    cuiCliProgram program({});
    if (const int code = OpenFile(command, program, arguments.operands[1]); code != 0) return code;
    const std::vector<datBookRow> rows = AddressBookRows();
    const std::string out = format == "csv" ? CsvOfBook(rows) : VCardsOfBook(rows);
    // The book goes to standard output as is, with no newline added.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return clsExitStatus::kOk;
}

}  // namespace

int RunAddressBook(const clsCliCommand& command, const datParsedArguments& arguments) {
    // The first operand picks the action; the other operands are checked inside Import and Export.
    const std::string& action = arguments.operands[0];
    if (action == "import") return Import(command, arguments);
    if (action == "export") return Export(command, arguments);
    return UsageError(&command, "the first operand is import or export, not '" + action + "'");
}

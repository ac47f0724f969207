// ids: the identity check of a clone file, as the window's Check Identities shows it.

#include <cstdio>
#include <string>

#include "app/identity_check_texts.h"
#include "cli_commands.h"
#include "cli_program.h"
#include "exit_status.h"
#include "identity/identity_texts.h"
#include "sheet_text_format.h"
#include "terminal_text.h"

namespace {

// The names of the kinds and findings in JSON, for scripts: stable, unlike the overlay's words.
constexpr const char* kKindNames[] = {
    "ship",
    "group",
    "coast",
    "sar-aircraft",
    "handheld",
    "parent-ship-craft",
    "aid-to-navigation",
    "ais-sart",
    "mob-device",
    "epirb-ais",
    "unknown-form",
    "atis",
    "not-atis",
    "malformed",
};
// Ties the JSON names to the kinds by position, because it.kind indexes this array.
static_assert(std::size(kKindNames) == kIdentityKindCount);

// Indexed by finding.finding in the same way, so the order follows that enumeration.
constexpr const char* kFindingNames[] = {
    "self-id-empty", "self-id-not-own", "mid-not-allocated", "unknown-form",
    "atis-empty",    "atis-not-nine",   "atis-other-mid",    "type-mismatch",
    "type-unknown",  "not-dsc-station", "duplicate",         "own-mmsi",
};

// Indexed by identity.place: self id, ATIS id, and a DSC list entry.
constexpr const char* kPlaceNames[] = {"self", "atis", "dsc"};

// Converts the Latin-1 texts of the report for printing.
std::string Utf8(const std::string& latin1) {
    return Utf8FromLatin1(latin1);
}

// Builds a quoted JSON string from a Latin-1 text through AppendJsonString.
std::string JsonString(const std::string& latin1) {
    std::string json;
    AppendJsonString(json, latin1);
    return json;
}

// One identity as a JSON object.
std::string IdentityJson(cmcGTex& gtex, cmcChoiceLists& lists, const datIdentityReport& report,
                         const datImageIdentity& identity) {
    const dst_IdentityClass& it = identity.identity;
    // Every object starts with its place; DSC entries add their row, name and address type.
    std::string json = "{\"place\": " + JsonString(kPlaceNames[static_cast<int>(identity.place)]);
    if (identity.place == clsIdentityPlace::kDscId) {
        // Rows are zero-based in the report and one-based in the JSON, so the first entry prints
        // as 1.
        json += ", \"row\": " + std::to_string(identity.row + 1);
        json += ", \"name\": " + JsonString(identity.name);
        json += ", \"type\": " +
                JsonString(lists.Text(kAddressTypeListKey, Flex0, identity.addressType));
    }
    json += ", \"id\": " + JsonString(identity.digits);
    // An empty id gets no kind, description, MID or country fields, only its findings.
    if (!identity.digits.empty()) {
        json += ", \"kind\": " + JsonString(kKindNames[static_cast<int>(it.kind)]);
        json += ", \"description\": " + JsonString(IdentitySummary(gtex, identity));
        if (it.HasMid()) json += ", \"mid\": " + std::to_string(it.mid);
        // The country fields need an allocated MID, so a MID that is present but not allocated
        // prints only mid.
        if (it.IsMidAllocated()) {
            json += ", \"country\": " + JsonString(it.country->country);
            json += ", \"iso\": " + JsonString(it.country->iso);
        }
        // fromSelfId is written only for the ATIS identity.
        if (identity.place == clsIdentityPlace::kAtisId)
            json += std::string(", \"fromSelfId\": ") + (it.atisFromSelfMmsi ? "true" : "false");
    }
    json += ", \"findings\": [";
    for (size_t i = 0; i < identity.findings.size(); ++i) {
        const datIdentityFinding& finding = identity.findings[i];
        // Findings are joined with ', ', and the array still closes with ']}' when there are none.
        json += i == 0 ? "" : ", ";
        json += "{\"severity\": ";
        json += finding.severity == clsFindingSeverity::kWarning ? "\"warning\"" : "\"note\"";
        json += ", \"finding\": " + JsonString(kFindingNames[static_cast<int>(finding.finding)]);
        json += ", \"text\": " + JsonString(FindingText(gtex, lists, report, identity, finding));
        json += "}";
    }
    return json + "]}";
}

std::string ReportJson(cmcGTex& gtex, cmcChoiceLists& lists, const datIdentityReport& report) {
    std::string json = "{\n  \"self\": " + IdentityJson(gtex, lists, report, report.self);
    json += ",\n  \"atis\": " +
            (report.hasAtis ? IdentityJson(gtex, lists, report, report.atis) : "null");
    json += ",\n  \"dsc\": [";
    for (size_t i = 0; i < report.dscIds.size(); ++i) {
        json += i == 0 ? "\n    " : ",\n    ";
        json += IdentityJson(gtex, lists, report, report.dscIds[i]);
    }
    // An empty DSC list prints as [] on the same line.
    json += report.dscIds.empty() ? "]" : "\n  ]";
    // The totals count the findings of each severity across all identities.
    json += ",\n  \"warnings\": " + std::to_string(report.Count(clsFindingSeverity::kWarning));
    json += ",\n  \"notes\": " + std::to_string(report.Count(clsFindingSeverity::kNote));
    return json + "\n}\n";
}

std::string ReportText(cmcGTex& gtex, cmcChoiceLists& lists, const datIdentityReport& report) {
    // First pass: the width of the widest place text, so that the ids line up in one column.
    size_t placeWidth = 0;
    for (const datImageIdentity* identity : report.Identities())
        placeWidth = std::max(placeWidth, IdentityPlaceText(gtex, *identity).size());
    std::string text;
    for (const datImageIdentity* identity : report.Identities()) {
        const std::string place = IdentityPlaceText(gtex, *identity);
        // Pads to two spaces past the widest place. Example: with places of 4 and 7 characters,
        // both ids start at column 9.
        std::string line = place + std::string(placeWidth - place.size() + 2, ' ');
        line += identity->digits;
        // Ids shorter than 12 characters are padded to 12; a longer id gets a single space.
        line += std::string(identity->digits.size() < 12 ? 12 - identity->digits.size() : 1, ' ');
        line += IdentitySummary(gtex, *identity);
        text += Utf8(line) + "\n";
        for (const datIdentityFinding& finding : identity->findings) {
            text += "  " +
                    Utf8(SeverityText(gtex, finding.severity) + ": " +
                         FindingText(gtex, lists, report, *identity, finding)) +
                    "\n";
        }
    }
    // The text ends with the count line from FindingCountText.
    return text + Utf8(FindingCountText(gtex, report)) + "\n";
}

}  // namespace

int RunIds(const clsCliCommand& command, const datParsedArguments& arguments) {
    const std::string format = arguments.Has("format") ? arguments.Value("format") : "text";
    if (format != "text" && format != "json")
        return UsageError(&command, "--format is text or json, not '" + format + "'");
    cuiCliProgram program({});
    std::string text;
    if (const int code = program.OpenQuietly(arguments.operands[0], text); code != 0) {
        // Here the error text is converted to UTF-8 before it is reported.
        ReportError(command, arguments.operands[0] + ": " + Utf8(text));
        return code;
    }
    indMain& main = program.Main();
    // The country table is needed for the MID checks; an empty one stops the command with
    // kProgramFiles.
    if (main.MidTable().IsEmpty()) {
        ReportError(command, std::string("the table of countries (") + kMidTableFile +
                                 ") is missing from the program's folder");
        return clsExitStatus::kProgramFiles;
    }
    const datIdentityReport report = main.CheckWorkingIdentities();
    cmcChoiceLists& lists = main.ChoiceLists();
    const std::string out = format == "json" ? ReportJson(program.GTex(), lists, report)
                                             : ReportText(program.GTex(), lists, report);
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Notes alone leave the exit status at kOk; any warning gives kIdentityWarnings.
    return report.Count(clsFindingSeverity::kWarning) > 0 ? clsExitStatus::kIdentityWarnings
                                                          : clsExitStatus::kOk;
}

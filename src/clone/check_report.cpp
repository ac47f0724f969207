/*
 * Lays out connection-check outcomes as plain text: a head line naming the target, one block per
 * step, and then the overall result. CheckEntry turns an outcome into display fields: the verdict
 * word, a numbered step title, and a fix label only when there is a fix. CheckEntryLines pads the
 * verdict to a common column and indents details and fix beneath it. All wording comes from
 * overlay sections indexed by enum values, so those sections' lines must follow the order of
 * clsCheckStep, clsCheckVerdict and clsCheckResult.
 */
#include "clone/check_report.h"

#include <algorithm>

#include "overlay/gtex.h"
#include "overlay/placeholders.h"

namespace {

constexpr const char* kCheckHeadKey = "GI_Check_Head";
constexpr int32_t kCheckHeadDeviceLine = 0;
constexpr int32_t kCheckHeadVirtualLine = 1;
constexpr int32_t kCheckHeadNumberLine = 2;
constexpr int32_t kCheckHeadDeviceOnlyLine = 3;  // a device without a port number
constexpr const char* kCheckStepNamesKey = "GI_Check_StepNames";
constexpr const char* kCheckVerdictsKey = "GI_Check_Verdicts";
constexpr const char* kCheckResultsKey = "GI_Check_Results";
constexpr const char* kCheckRunningKey = "GI_Check_Running";
constexpr const char* kCheckFixLabelKey = "GI_Check_FixLabel";

std::string CheckStepName(cmcGTex& gtex, clsCheckStep step) {
    return gtex.GetLine(kCheckStepNamesKey, static_cast<int32_t>(step));
}

// The widest verdict, so that the step texts line up after the verdict column.
size_t CheckVerdictWidth(cmcGTex& gtex) {
    size_t width = 0;
    for (int32_t verdict = 0; verdict < kCheckVerdictCount; ++verdict)
        width = std::max(width, gtex.GetLine(kCheckVerdictsKey, verdict).size());
    return width;
}

// Each line of text after the first begins with indent.
void AddCheckIndented(std::vector<std::string>& lines, const std::string& indent,
                      const std::string& text) {
    // Every piece split at '\n', the first included, gets the indent. Text ending in '\n' yields a
    // final line of indent alone, and empty text yields one indent-only line.
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(indent + text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace

std::string CheckHead(cmcGTex& gtex, const datCheckTarget& target) {
    // An empty device takes the number-only wording first, then a port of 0 takes the device-only
    // wording. Only after that does a virtual name choose its own wording.
    int32_t line = kCheckHeadDeviceLine;
    if (target.device.empty()) {
        line = kCheckHeadNumberLine;
    } else if (target.port == 0) {
        line = kCheckHeadDeviceOnlyLine;
    } else if (!target.virtualName.empty()) {
        line = kCheckHeadVirtualLine;
    }
    return FillPlaceholders(gtex.GetLine(kCheckHeadKey, line),
                            {{"{port}", std::to_string(target.port)},
                             {"{device}", target.device},
                             {"{name}", target.virtualName}});
}

datCheckEntry CheckEntry(cmcGTex& gtex, const datCheckOutcome& outcome) {
    datCheckEntry entry;
    entry.verdict = outcome.verdict;
    entry.verdictText = gtex.GetLine(kCheckVerdictsKey, static_cast<int32_t>(outcome.verdict));
    // Steps are numbered from one, so kEcho, whose value is 5, becomes "6. " followed by its name.
    entry.title = std::to_string(static_cast<int32_t>(outcome.step) + 1) + ". " +
                  CheckStepName(gtex, outcome.step);
    entry.text = outcome.text;
    entry.details = outcome.details;
    if (!outcome.fix.empty()) {
        entry.fixLabel = gtex.GetFirstLine(kCheckFixLabelKey);
        entry.fix = outcome.fix;
    }
    return entry;
}

std::string CheckResultText(cmcGTex& gtex, clsCheckResult result) {
    return gtex.GetLine(kCheckResultsKey, static_cast<int32_t>(result));
}

std::string CheckRunningText(cmcGTex& gtex, clsCheckStep step) {
    return FillPlaceholders(gtex.GetFirstLine(kCheckRunningKey),
                            {{"{step}", CheckStepName(gtex, step)}});
}

std::vector<std::string> CheckEntryLines(cmcGTex& gtex, const datCheckOutcome& outcome) {
    const datCheckEntry entry = CheckEntry(gtex, outcome);
    std::string verdict = "[" + entry.verdictText + "]";
    // With a widest verdict of 6 characters, "[Passed]" is padded to 9. The indent is then 12
    // spaces, and fix lines sit at 14.
    verdict.resize(CheckVerdictWidth(gtex) + 3, ' ');
    std::vector<std::string> lines{verdict + entry.title + ": " + entry.text};
    const std::string indent(verdict.size() + 3, ' ');
    for (const std::string& detail : entry.details)
        AddCheckIndented(lines, indent, detail);
    if (!entry.fix.empty()) {
        lines.push_back(indent + entry.fixLabel);
        AddCheckIndented(lines, indent + "  ", entry.fix);
    }
    return lines;
}

std::string ComposeCheckReport(cmcGTex& gtex, const datConnectionReport& report) {
    std::string text = CheckHead(gtex, report.target) + "\n\n";
    for (const datCheckOutcome& step : report.steps) {
        for (const std::string& line : CheckEntryLines(gtex, step))
            text += line + "\n";
    }
    // A blank line separates the last step from the overall result.
    return text + "\n" + CheckResultText(gtex, report.result) + "\n";
}

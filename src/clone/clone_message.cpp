#include "clone/clone_message.h"

#include <cstdint>
#include <vector>

#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/system_error_text.h"

namespace {

constexpr const char* kHeadKey = "GI_Mess_CloneErr_Head";
constexpr const char* kHintKey = "GI_Mess_CloneErr_Check";

// Used when the overlay has no permission hint of its own: a missing text must not cost the user
// the one clue that says how to reach the port.
constexpr const char* kPermissionHintFallback =
    "The user {user} may not use {device}: it belongs to the group {group}.\n"
    "To fix this, add the user to the group, for example with\n"
    "    sudo usermod -aG {group} {user}\n"
    "then log out and log in again.";

// The hint lines of each code; every code not listed takes the general ones.
struct HintRow {
    CloneResult code;
    std::vector<int32_t> lines;
};
const std::vector<int32_t> kGeneralHints = {0, 1, 2, 3};
const HintRow kHintTable[] = {
    {CloneResult::kWriteRejected, {0, 2, 3}},
    {CloneResult::kModel, {0, 1, 2, 3, 4, 5}},
    {CloneResult::kModelFormat, {0, 1, 2, 3, 4, 5}},
    {CloneResult::kModelType, {6, 7}},
    {CloneResult::kInfoLayout, {0, 4, 5}},
    {CloneResult::kNewerImage, {}},
    {CloneResult::kCancelled, {}},
    {CloneResult::kBackupFailed, {}},
    {CloneResult::kVerifyDiffers, {}},
};

const std::vector<int32_t>& HintLines(CloneResult code) {
    for (const HintRow& row : kHintTable) {
        if (row.code == code) return row.lines;
    }
    return kGeneralHints;
}

// The head line with the port number put in place of its "%d". The line is the overlay's: any
// other "%" stays as it is, so that a stray conversion cannot read an argument that is not there.
std::string WithPortNumber(const std::string& line, int32_t port) {
    std::string text;
    bool numberPlaced = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '%' && i + 1 < line.size()) {
            if (line[i + 1] == '%') {
                text += '%';
                ++i;
                continue;
            }
            if (line[i + 1] == 'd' && !numberPlaced) {
                text += std::to_string(port);
                numberPlaced = true;
                ++i;
                continue;
            }
        }
        text += line[i];
    }
    return text;
}

std::string PermissionHint(cmcGTex& gtex, const datPortProblem& problem) {
    const std::string text = gtex.HasKey(kPermissionHintKey)
                                 ? GetMultiLineText(gtex, kPermissionHintKey)
                                 : kPermissionHintFallback;
    return FillPlaceholders(
        text, {{"{user}", problem.user}, {"{group}", problem.group}, {"{device}", problem.device}});
}

// The line of kPortCauseKey for each cause; the last names the system's words alone.
constexpr int32_t kSystemCauseLine = 4;

int32_t PortCauseLine(PortProblem kind) {
    switch (kind) {
        case PortProblem::kNoDevice:
            return 0;
        case PortProblem::kBusy:
            return 1;
        case PortProblem::kNotSerial:
            return 2;
        case PortProblem::kSetup:
            return 3;
        default:
            return kSystemCauseLine;
    }
}

}  // namespace

std::string PortCauseText(cmcGTex& gtex, const datPortProblem& problem) {
    const std::string cause = problem.systemError != 0 ? SystemErrorText(problem.systemError) : "";
    const auto fill = [&](const std::string& line) {
        return FillPlaceholders(line, {{"{device}", problem.device}, {"{cause}", cause}});
    };
    const std::string line = gtex.GetLine(kPortCauseKey, PortCauseLine(problem.kind));
    std::string text = fill(line);
    if (problem.namesSystemError && !cause.empty() && line.find("{cause}") == std::string::npos)
        text += "\n" + fill(gtex.GetLine(kPortCauseKey, kSystemCauseLine));
    return text;
}

std::string ComposeCloneError(cmcGTex& gtex, CloneResult code, int32_t port,
                              const datPortProblem& problem, bool partlyWritten,
                              const std::string& diagnosis) {
    if (code == CloneResult::kOk) return "";
    const int32_t number = static_cast<int32_t>(code);
    std::string text = gtex.GetLine(kHeadKey, number);
    if (code == CloneResult::kPortOpen) text = WithPortNumber(text, port);
    if (code == CloneResult::kPortOpen && problem.kind == PortProblem::kPermission &&
        !problem.group.empty() && !problem.user.empty()) {
        text += "\n\n" + PermissionHint(gtex, problem);
    } else if (problem.kind != PortProblem::kNone && !problem.device.empty()) {
        // The port's cause, or the line's when it broke during the operation.
        text += "\n" + PortCauseText(gtex, problem);
    }
    if (partlyWritten) text += "\n\n" + GetMultiLineText(gtex, kPartlyWrittenKey);
    const std::vector<int32_t>& hints = HintLines(code);
    for (size_t i = 0; i < hints.size(); ++i) {
        text += (i == 0 ? "\n\n" : "\n") + gtex.GetLine(kHintKey, hints[i]);
    }
    if (!diagnosis.empty()) text += "\n\n" + diagnosis;
    return text;
}

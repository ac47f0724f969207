#pragma once

#include <string>
#include <vector>

#include "clone/connection_check.h"

class cmcGTex;

// The connection check's report in words, as the window shows it and as the command line and
// the window's Copy give it: a head line naming the port, one entry per step with its verdict,
// and the result.

// One step as the report shows it.
struct datCheckEntry {
    clsCheckVerdict verdict = clsCheckVerdict::kNotChecked;
    std::string verdictText;  // "passed", "FAILED", "not checked"
    std::string title;        // "1. Device"
    std::string text;
    std::vector<std::string> details;
    std::string fixLabel;  // "What to do:" when there is a fix
    std::string fix;
};

std::string CheckHead(cmcGTex& gtex, const datCheckTarget& target);
datCheckEntry CheckEntry(cmcGTex& gtex, const datCheckOutcome& outcome);
std::string CheckResultText(cmcGTex& gtex, clsCheckResult result);
// "Checking: Cable echo..."
std::string CheckRunningText(cmcGTex& gtex, clsCheckStep step);

// The plain-text lines of a step: the verdict in a column of its own, its text, then its
// details and its fix indented below it.
std::vector<std::string> CheckEntryLines(cmcGTex& gtex, const datCheckOutcome& outcome);
// The whole report as plain text: the head, the steps and the result, for a support mail.
std::string ComposeCheckReport(cmcGTex& gtex, const datConnectionReport& report);

constexpr const char* kCheckCaptionKey = "GI_Check_Caption";
// Copy, Check Again, Close.
constexpr const char* kCheckButtonsKey = "GI_Check_Buttons";

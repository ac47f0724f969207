/*
 * Sorts the windowed program's arguments. Argument 0 always goes to Setup. After it, "/demo" or
 * "--demo" in any letter case only sets simulatedRadio and never reaches Setup. An argument naming
 * a Setup switch in either form is passed on, with the "--" form rewritten as "/name". The first
 * other non-empty argument becomes the file, and any later ones are dropped.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// The Setup switches, in lower case; SwitchOf tries them in this order and answers with this
// spelling.
constexpr const char* kSwitches[] = {"tamblor", "convert"};
// The program's own switch: the controller's Setup does not see it.
constexpr const char* kDemoSwitch = "demo";

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Matching is case-insensitive because the argument is lowered first, so "--Demo", "/DEMO" and
// "/demo" all match "demo", while "-demo" does not.
bool IsSwitch(const std::string& argument, const char* name) {
    const std::string lowered = Lowered(argument);
    return lowered == std::string("/") + name || lowered == std::string("--") + name;
}

// The Setup switch an argument names in either form ("/name" or "--name"), "" for none.
std::string SwitchOf(const std::string& argument) {
    for (const char* name : kSwitches) {
        if (IsSwitch(argument, name)) return name;
    }
    return {};
}

}  // namespace

datWindowCommandLine ParseWindowCommandLine(const std::vector<std::string>& arguments) {
    datWindowCommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (i == 0) {
            line.setupArguments.push_back(argument);
            continue;
        }
        if (IsSwitch(argument, kDemoSwitch)) {
            line.simulatedRadio = true;
            continue;
        }
        const std::string name = SwitchOf(argument);
        // A switch starting with '-' can only be the "--" form, so "--Convert" reaches Setup as
        // "/convert". A "/" form such as "/TAMBLOR" falls to the next branch and keeps its letter
        // case.
        if (!name.empty() && argument[0] == '-') {
            line.setupArguments.push_back("/" + name);
        } else if (!name.empty()) {
            line.setupArguments.push_back(argument);
        } else if (line.file.empty() && !argument.empty()) {
            line.file = argument;
        }
    }
    return line;
}

// The demo switch comes last, after the Setup switches.
std::vector<std::string> WindowSwitchNames() {
    std::vector<std::string> names(std::begin(kSwitches), std::end(kSwitches));
    names.push_back(kDemoSwitch);
    return names;
}

/*
 * Parses a command line against a table of clsOptionSpec. ParseArguments walks the arguments once,
 * finding long options by exact name or unique prefix and short options by letter. Every accepted
 * option goes through PutOption into both the options map and the ordered given list, and
 * TakeValue checks a value against the option's choices before storing it. The first fault stops
 * parsing with a message and leaves what was parsed so far in parsed.
 */
#include "argument_parser.h"

#include <string_view>

namespace {

// An exact name wins at once, wherever it stands in the table; otherwise the one option the name
// begins is chosen. With the write command's options, "no" begins both "no-backup" and
// "no-verify", so it is ambiguous, while "ver" finds "verify". An empty name, as in "--=x", begins
// every option.
const clsOptionSpec* FindLong(std::span<const clsOptionSpec> specs, std::string_view name,
                              bool& ambiguous) {
    const clsOptionSpec* found = nullptr;
    ambiguous = false;
    for (const clsOptionSpec& spec : specs) {
        const std::string_view candidate = spec.name;
        if (candidate == name) return &spec;
        if (candidate.substr(0, name.size()) == name) {
            if (found) ambiguous = true;
            found = &spec;
        }
    }
    return ambiguous ? nullptr : found;
}

const clsOptionSpec* FindShort(std::span<const clsOptionSpec> specs, char name) {
    for (const clsOptionSpec& spec : specs)
        if (spec.shortName != 0 && spec.shortName == name) return &spec;
    return nullptr;
}

void PutOption(datParsedArguments& parsed, const clsOptionSpec& spec, const std::string& value) {
    parsed.options[spec.name] = value;
    parsed.given.emplace_back(spec.name, value);
}

// Keeps an option's value, when it is one of the option's choices (if it has any).
bool TakeValue(const clsOptionSpec& spec, const std::string& value, datParsedArguments& parsed,
               std::string& error) {
    // Builds the list of choices for the message while checking. With {"csv", "json"} and the
    // value "xml" the message is "--format is csv or json, not 'xml'"; three choices read "a, b or
    // c".
    bool allowed = spec.choices.empty();
    std::string choices;
    for (size_t i = 0; i < spec.choices.size(); ++i) {
        allowed = allowed || value == spec.choices[i];
        if (i > 0) choices += i + 1 == spec.choices.size() ? " or " : ", ";
        choices += spec.choices[i];
    }
    if (!allowed) {
        error = std::string("--") + spec.name + " is " + choices + ", not '" + value + "'";
        return false;
    }
    PutOption(parsed, spec, value);
    return true;
}

}  // namespace

std::string datParsedArguments::Value(const std::string& name) const {
    const auto it = options.find(name);
    // An absent option gives "", just like a given switch; Has tells the two apart.
    return it == options.end() ? std::string() : it->second;
}

bool ParseArguments(const std::vector<std::string>& arguments, std::span<const clsOptionSpec> specs,
                    datParsedArguments& parsed, std::string& error) {
    bool onlyOperands = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and any argument not starting with '-' are operands, as is everything after
        // "--".
        if (onlyOperands || argument.size() < 2 || argument[0] != '-') {
            parsed.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyOperands = true;
            continue;
        }
        if (argument[1] == '-') {
            const size_t equals = argument.find('=');
            // "--port=5" gives the name "port" and the value "5"; without '=' the whole rest of
            // the argument is the name.
            const std::string name =
                argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            bool ambiguous = false;
            const clsOptionSpec* spec = FindLong(specs, name, ambiguous);
            if (!spec) {
                error = (ambiguous ? "ambiguous option '--" : "unknown option '--") + name + "'";
                return false;
            }
            if (!spec->takesValue) {
                if (equals != std::string::npos) {
                    error = std::string("option '--") + spec->name + "' takes no value";
                    return false;
                }
                PutOption(parsed, *spec, "");
            } else if (equals != std::string::npos) {
                if (!TakeValue(*spec, argument.substr(equals + 1), parsed, error)) return false;
            } else if (i + 1 < arguments.size()) {
                // An option that takes a value, written without '=', takes the next argument
                // whatever it is, even one starting with '-'.
                if (!TakeValue(*spec, arguments[++i], parsed, error)) return false;
            } else {
                error = std::string("option '--") + spec->name + "' needs a value";
                return false;
            }
            continue;
        }
        // Each letter after '-' is a switch until one takes a value. "-yf" sets two switches, and
        // "-p5" and "-Hp 5" both give port "5", the latter with the high-speed switch. The break
        // ends the word once a value is taken.
        for (size_t k = 1; k < argument.size(); ++k) {
            const clsOptionSpec* spec = FindShort(specs, argument[k]);
            if (!spec) {
                error = std::string("unknown option '-") + argument[k] + "'";
                return false;
            }
            if (!spec->takesValue) {
                PutOption(parsed, *spec, "");
                continue;
            }
            if (k + 1 < argument.size()) {
                if (!TakeValue(*spec, argument.substr(k + 1), parsed, error)) return false;
            } else if (i + 1 < arguments.size()) {
                if (!TakeValue(*spec, arguments[++i], parsed, error)) return false;
            } else {
                error = std::string("option '-") + argument[k] + "' needs a value";
                return false;
            }
            break;
        }
    }
    return true;
}

#include "identity/vcard_book.h"

#include <cctype>
#include <optional>

#include "platform/text_pieces.h"

namespace {

// One property of a card after unfolding: "item1.TEL;TYPE=x:mmsi:211234560" gives the name TEL
// (upper case, without its group) and the value after the first colon outside quotes.
struct Property {
    std::string name;
    std::string value;
    int32_t line = 0;
};

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && UpperAscii(text.substr(0, prefix.size())) == prefix;
}

// The logical lines of the text: a physical line that begins with a blank or a tab continues the
// one before it, without that first character.
std::vector<Property> UnfoldedLines(std::string_view text) {
    std::vector<Property> lines;
    int32_t lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        ++lineNumber;
        at = end;
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !lines.empty()) {
            lines.back().value.append(line.substr(1));
        } else {
            lines.push_back({"", std::string(line), lineNumber});
        }
    }
    return lines;
}

// Splits a logical line into its property name and value; nothing when it has no colon.
std::optional<Property> PropertyOf(const Property& line) {
    bool quoted = false;
    size_t colon = std::string::npos;
    for (size_t i = 0; i < line.value.size(); ++i) {
        if (line.value[i] == '"') quoted = !quoted;
        if (!quoted && line.value[i] == ':') {
            colon = i;
            break;
        }
    }
    if (colon == std::string::npos) return std::nullopt;
    std::string_view name = std::string_view(line.value).substr(0, colon);
    name = name.substr(0, name.find(';'));
    if (const size_t dot = name.rfind('.'); dot != std::string_view::npos)
        name.remove_prefix(dot + 1);
    return Property{UpperAscii(TrimSpacesAndTabs(name)), line.value.substr(colon + 1), line.line};
}

// A text value without its escapes: "\n" is a line break, "\," "\;" "\\" the character itself.
std::string Unescaped(std::string_view value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            text += next == 'n' || next == 'N' ? '\n' : next;
        } else {
            text += value[i];
        }
    }
    return text;
}

// The components of a structured value, split at the semicolons that are not escaped.
std::vector<std::string> Components(std::string_view value) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            parts.back() += value.substr(i, 2);
            ++i;
        } else if (value[i] == ';') {
            parts.emplace_back();
        } else {
            parts.back() += value[i];
        }
    }
    for (std::string& part : parts)
        part = Unescaped(part);
    return parts;
}

// N is family name; given name; ...: the name a user would write is given name then family name.
std::string NameOfN(std::string_view value) {
    const std::vector<std::string> parts = Components(value);
    const std::string family(TrimSpacesAndTabs(parts[0]));
    const std::string given(parts.size() > 1 ? TrimSpacesAndTabs(parts[1]) : "");
    if (given.empty()) return family;
    if (family.empty()) return given;
    return given + " " + family;
}

// What one card gives, gathered up to its END:VCARD.
struct Card {
    int32_t begin = 0;
    std::string fullName;
    std::string structuredName;
    std::string type;
    std::vector<Property> mmsis;
};

void AddEntries(const Card& card, std::vector<datBookEntry>& entries) {
    const std::string name(
        TrimSpacesAndTabs(card.fullName.empty() ? card.structuredName : card.fullName));
    if (card.mmsis.empty()) {
        entries.push_back({card.begin, name, "", card.type, false});
        return;
    }
    for (const Property& mmsi : card.mmsis)
        entries.push_back({mmsi.line, name, mmsi.value, card.type, true});
}

// The value as a property's text: the characters the format gives a meaning escaped.
std::string Escaped(std::string_view text) {
    std::string value;
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            value += "\\n";
        } else {
            if (c == '\\' || c == ',' || c == ';') value += '\\';
            value += c;
        }
    }
    return value;
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// One content line, folded after every 75 bytes (never inside a character) and ended by CR LF.
void AppendLine(std::string& vcard, std::string_view line) {
    constexpr size_t kFoldAfter = 75;
    size_t width = kFoldAfter;
    while (line.size() > width) {
        size_t cut = width;
        while (cut > 1 && IsUtf8Continuation(line[cut]))
            --cut;
        vcard.append(line.substr(0, cut));
        vcard += "\r\n ";
        line.remove_prefix(cut);
        width = kFoldAfter - 1;  // the blank that begins the next line counts
    }
    vcard.append(line);
    vcard += "\r\n";
}

}  // namespace

dst_BookRead ReadVCardBook(std::string_view text, std::vector<datBookEntry>& entries) {
    std::vector<datBookEntry> read;
    std::optional<Card> card;
    for (const Property& line : UnfoldedLines(text)) {
        const std::optional<Property> property = PropertyOf(line);
        if (!property) continue;
        const std::string value(TrimSpacesAndTabs(property->value));
        if (property->name == "BEGIN" && UpperAscii(value) == "VCARD") {
            if (card) return {clsBookFault::kCardNotEnded, card->begin};
            card = Card{};
            card->begin = property->line;
        } else if (!card) {
            continue;
        } else if (property->name == "END" && UpperAscii(value) == "VCARD") {
            AddEntries(*card, read);
            card.reset();
        } else if (property->name == "FN") {
            card->fullName = Unescaped(value);
        } else if (property->name == "N") {
            card->structuredName = NameOfN(value);
        } else if (property->name == "X-DSC-TYPE") {
            card->type = TrimSpacesAndTabs(Unescaped(value));
        } else if (property->name == "X-MMSI") {
            card->mmsis.push_back(
                {"", std::string(TrimSpacesAndTabs(Unescaped(value))), property->line});
        } else if (property->name == "TEL" && StartsWithNoCase(value, "MMSI:")) {
            card->mmsis.push_back(
                {"", std::string(TrimSpacesAndTabs(Unescaped(value.substr(5)))), property->line});
        }
    }
    if (card) return {clsBookFault::kCardNotEnded, card->begin};
    entries = std::move(read);
    return {};
}

std::string VCardsOfBook(const std::vector<datBookRow>& rows) {
    std::string vcards;
    for (const datBookRow& row : rows) {
        const std::string name = Escaped(row.name);
        AppendLine(vcards, "BEGIN:VCARD");
        AppendLine(vcards, "VERSION:3.0");
        AppendLine(vcards, "FN:" + name);
        AppendLine(vcards, "N:" + name + ";;;;");
        if (!row.mmsi.empty()) AppendLine(vcards, "X-MMSI:" + Escaped(row.mmsi));
        if (!row.type.empty()) AppendLine(vcards, "X-DSC-TYPE:" + Escaped(row.type));
        AppendLine(vcards, "END:VCARD");
    }
    return vcards;
}

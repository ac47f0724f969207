// Reads arbitrary overlay files. Every lookup either returns a line or ends in the "GTEX Error"
// fault, never in a crash; the results do not depend on the order of the lookups (the memo and
// the line cache are shortcuts only), a file with CR LF line ends reads like the same file with LF
// line ends, and the same text as a list of lines in memory also ends every lookup in a line or
// that fault. Each input checks its lookups in one order and then one of the other properties,
// chosen by its bytes: each of those is checked on a third of the inputs, and an input costs two
// readings instead of four.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../tests/overlay/memory_ovl_file.h"
#include "overlay/gtex.h"
#include "overlay_fatal_trap.h"

namespace {

constexpr int kLinesPerKey = 6;
constexpr size_t kMaxKeys = 12;
// The reader's rules play out within a few dozen lines (a cache of 64 lines, 11 front places);
// lines beyond these only cost time, while bytes still reach its 4 kB blocks and 8 kB line pieces.
constexpr int kMaxLines = 128;

// The text up to the end of its kMaxLines-th line.
std::string_view FirstLines(std::string_view text) {
    size_t at = 0;
    for (int line = 0; line < kMaxLines && at < text.size(); ++line) {
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return text;
        at = end + 1;
    }
    return text.substr(0, at);
}

// The keys of the file's own header lines, as far as the reader could see them, and two more.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys = {"End_Of_Ovl", "GI_Missing"};
    for (size_t at = 0; at < text.size() && keys.size() < kMaxKeys;) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (end - at >= 2 && text[at] == '#') {
            std::string key = text.substr(at + 1, end - at - 1);
            if (!key.empty() && key.back() == '\r') key.pop_back();
            keys.push_back(key.substr(0, key.find('\0')));
        }
        at = end + 1;
    }
    return keys;
}

using Outcome = std::optional<std::string>;  // the line, or none after a fatal end

Outcome Lookup(cmcGTex& store, const std::string& key, int32_t index) {
    std::string line;
    if (RunTrapped([&] { line = store.GetLine(key, index); })) return std::nullopt;
    return line;
}

// How a text is read: the first, reference pass and the passes compared with it.
enum class Pass { kFirst, kBackward, kForward };

// Every key and line index, in forward or backward order. Each fatal end costs an exception, so
// lookups known to fail are left out: of the keys the store says it lacks, the first pass looks up
// the first, once, which must fail; in forward order the lines after one that failed are not asked
// for, as that one ran into the end of the input; and the backward pass asks, of each key, the
// lines up to the first that failed in the first pass (any further line lies past the end too).
std::vector<Outcome> ReadAll(const std::string& text, const std::vector<std::string>& keys,
                             Pass pass, const std::vector<Outcome>* first = nullptr) {
    OvlReadCount count;
    cmcGTex store(MemoryOpener(text, count));
    store.SetSourceFile("fuzz.OVL");
    const int total = static_cast<int>(keys.size()) * kLinesPerKey;
    std::vector<Outcome> outcomes(total);
    std::vector<bool> asked(keys.size(), false);
    std::vector<bool> settled(keys.size(), false);
    bool missingChecked = false;
    for (int step = 0; step < total; ++step) {
        const int n = pass == Pass::kBackward ? total - 1 - step : step;
        const size_t key = n / kLinesPerKey;
        if (settled[key]) continue;
        if (!asked[key]) {
            asked[key] = true;
            if (!store.HasKey(keys[key])) {
                if (pass == Pass::kFirst && !missingChecked &&
                    Lookup(store, keys[key], n % kLinesPerKey))
                    std::abort();
                missingChecked = true;
                settled[key] = true;
                continue;
            }
        }
        if (first != nullptr && n % kLinesPerKey > 0 && !(*first)[n - 1]) continue;
        outcomes[n] = Lookup(store, keys[key], n % kLinesPerKey);
        if (!outcomes[n] && pass != Pass::kBackward) settled[key] = true;
    }
    return outcomes;
}

std::string WithCrLf(const std::string& text) {
    std::string crlf;
    crlf.reserve(text.size() * 2);
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// The same text as a list of lines in memory.
void ReadAsLineList(const std::string& text, const std::vector<std::string>& keys) {
    std::vector<std::string> lines;
    for (size_t at = 0; at <= text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    cmcGTex listStore;
    listStore.SetSourceLines(lines);
    for (const std::string& key : keys) {
        // A missing key fails the same way whatever the source: the first pass saw it fail.
        if (!listStore.HasKey(key)) continue;
        bool found = true;
        for (int32_t index = 0; index < kLinesPerKey && found; ++index)
            found = Lookup(listStore, key, index).has_value();
        RunTrapped([&] { GetMultiLineText(listStore, key); });
    }
}

enum class Check { kOrder, kCrLf, kLineList };

// Which further check an input gets: the sum of its bytes chooses, which most mutations change. A
// text with a CR of its own has no CR LF twin; it checks the order instead.
Check CheckFor(const std::string& text) {
    unsigned sum = 0;
    for (char c : text)
        sum += static_cast<unsigned char>(c);
    const Check check = static_cast<Check>(sum % 3);
    return check == Check::kCrLf && text.find('\r') != std::string::npos ? Check::kOrder : check;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(FirstLines({reinterpret_cast<const char*>(data), size}));
    const std::vector<std::string> keys = KeysOf(text);
    const std::vector<Outcome> first = ReadAll(text, keys, Pass::kFirst);
    switch (CheckFor(text)) {
        case Check::kOrder:
            if (ReadAll(text, keys, Pass::kBackward, &first) != first) std::abort();
            break;
        case Check::kCrLf:
            if (ReadAll(WithCrLf(text), keys, Pass::kForward) != first) std::abort();
            break;
        case Check::kLineList:
            ReadAsLineList(text, keys);
            break;
    }
    return 0;
}

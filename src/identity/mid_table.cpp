/*
 * Builds the MID table from tab-separated text. Parse goes through the text line by line, skipping
 * the header and blank lines, and checks each line's MID, country and code. It stores each entry
 * in m_entries, while m_byMid maps the MID minus kFirstMid to that entry's index. Find uses the
 * array for a direct lookup. Any bad line clears both, so a failed parse leaves an empty table.
 */
#include "identity/mid_table.h"

#include "platform/text_pieces.h"
#include "platform/utf8_text.h"
#include "platform/whole_number.h"

namespace {

// An empty code is accepted; otherwise it must be exactly two upper-case ASCII letters, so "de" is
// refused.
bool IsIsoCode(std::string_view code) {
    if (code.empty()) return true;
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

}  // namespace

bool cmcMidTable::Parse(std::string_view text, std::string& error) {
    m_entries.clear();
    m_byMid.fill(kNone);
    // Clearing both containers makes IsEmpty true, and the classifiers then say nothing about
    // countries.
    const auto fail = [&](size_t line, const std::string& what) {
        error = "line " + std::to_string(line) + ": " + what;
        m_entries.clear();
        m_byMid.fill(kNone);
        return false;
    };
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        // A last line without '\n' runs to the end of the text, and start then moves past it,
        // which ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Lines ended by CR LF are accepted as well as LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first line names the columns.
        if (lineNumber == 1 || line.empty()) continue;
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == line.npos ? line.npos : line.find('\t', tab1 + 1);
        // The code column may be empty, but both tabs must be there.
        if (tab2 == line.npos) return fail(lineNumber, "not three columns");
        const std::optional<int32_t> mid = ParseWholeNumber<int32_t>(line.substr(0, tab1));
        // The accepted range, 200 to 799, is wider than the MIDs the header describes.
        if (!mid || *mid < kFirstMid || *mid > kLastMid) return fail(lineNumber, "no MID");
        const std::string_view country = TrimSpacesAndTabs(line.substr(tab1 + 1, tab2 - tab1 - 1));
        const std::string_view iso = TrimSpacesAndTabs(line.substr(tab2 + 1));
        if (country.empty() || !IsUtf8(country)) return fail(lineNumber, "no country");
        if (!IsIsoCode(iso)) return fail(lineNumber, "no country code");
        // MID 211 goes to slot 11.
        int16_t& slot = m_byMid[static_cast<size_t>(*mid - kFirstMid)];
        // The slot is already filled only when the same MID appeared on an earlier line.
        if (slot != kNone) return fail(lineNumber, "MID " + std::to_string(*mid) + " again");
        slot = static_cast<int16_t>(m_entries.size());
        // The country is checked as UTF-8 above, then stored as Latin-1.
        m_entries.push_back({*mid, Latin1FromUtf8(std::string(country)), std::string(iso)});
    }
    // A file with only its header fails too, reported at the last line read.
    if (m_entries.empty()) return fail(lineNumber, "no MID at all");
    return true;
}

const datMidCountry* cmcMidTable::Find(int32_t mid) const {
    // Out-of-range MIDs return before the array is indexed.
    if (mid < kFirstMid || mid > kLastMid) return nullptr;
    const int16_t slot = m_byMid[static_cast<size_t>(mid - kFirstMid)];
    return slot == kNone ? nullptr : &m_entries[static_cast<size_t>(slot)];
}

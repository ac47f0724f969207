#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The Maritime Identification Digits: three digits from 201 to 775 that every MMSI with a country
// carries and that name the country or area which assigned it. The program reads them from its
// data file kMidTableFile, one line per MID after a header: the MID, a tab, the country (UTF-8),
// a tab and the ISO 3166-1 alpha-2 code, empty where none applies.
constexpr const char* kMidTableFile = "mid-countries.tsv";

struct datMidCountry {
    int32_t mid = 0;
    std::string country;  // Latin-1, as every text of the program
    std::string iso;      // "DE"; empty for an area no code covers
};

class cmcMidTable {
public:
    // An empty table: no MID has a country until Parse reads the file.
    cmcMidTable() { m_byMid.fill(kNone); }

    // Reads the data file's text. False, with the line and what is wrong with it in error, for a
    // line that is not a MID from 200 to 799, a country and a code, and for a MID given twice;
    // the table is then empty.
    bool Parse(std::string_view text, std::string& error);

    // The country of mid; nullptr for a MID that is not allocated (or not three digits).
    const datMidCountry* Find(int32_t mid) const;
    bool IsEmpty() const { return m_entries.empty(); }
    const std::vector<datMidCountry>& Entries() const { return m_entries; }

    static constexpr int32_t kFirstMid = 200;
    static constexpr int32_t kLastMid = 799;

private:
    static constexpr int16_t kNone = -1;
    std::vector<datMidCountry> m_entries;
    std::array<int16_t, kLastMid - kFirstMid + 1> m_byMid;  // index into m_entries, or kNone
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The job log of fleet programming: a CSV file with a header row and one line for each thing that
// happened to a radio. It is the job's state: a row of the table whose latest line says
// "verified" is done, and the same job run again leaves it out.
//
//   time         when the line was written, "2026-12-14 03:19:36 UTC"
//   port         the port the radio was on: its number, or the device it was named by
//   key          the table row the radio was given (empty when it got none)
//   mmsi_before  the MMSI the radio held when it was read (empty: none)
//   mmsi_after   the MMSI it holds now, as the verify read found it (empty until then)
//   atis_after   the ATIS identity it holds now, likewise
//   backup       the backup of the memory read from it, which restores it
//   verdict      writing, verified, refused, failed or cancelled
//   reason       why it was refused or failed, in the program's words
//   differences  when the verify failed: the cells the radio does not hold as written
//
// A radio that is written gets two lines: "writing" when its write begins, so that a job that
// ended without a word (a power cut) still shows which radio it left half written, and its
// verdict. A radio refused before anything was written gets its verdict alone.

enum class clsFleetVerdict : int32_t {
    kWriting,
    kVerified,
    kRefused,
    kFailed,
    kCancelled,
};

// The verdict as the log writes it.
const char* FleetVerdictWord(clsFleetVerdict verdict);
std::optional<clsFleetVerdict> FleetVerdictOf(std::string_view word);

struct datFleetLogEntry {
    int32_t line = 0;  // where the log holds it, from 1; 0 for a line not yet written
    std::string time;
    std::string port;
    std::string key;
    std::string mmsiBefore;
    std::string mmsiAfter;
    std::string atisAfter;
    std::string backup;
    clsFleetVerdict verdict = clsFleetVerdict::kFailed;
    std::string reason;
    std::string differences;

    bool operator==(const datFleetLogEntry& other) const = default;
};

// Why a log cannot be used; the job then does not start, so that nothing is written over a file
// that is not a job log or a log whose state cannot be read.
enum class clsFleetLogFault {
    kNone,
    kNotLog,      // the first line is not the header of a job log
    kOpenQuote,   // a quote is not closed before the end of the file
    kBadVerdict,  // a line's verdict is none of the log's words
};

struct dst_FleetLogRead {
    clsFleetLogFault fault = clsFleetLogFault::kNone;
    int32_t line = 0;
    bool Ok() const { return fault == clsFleetLogFault::kNone; }
};

// Reads a log's text; an empty text is an empty log. Columns are found by the header's names, so
// a log whose columns a spreadsheet reordered still reads.
dst_FleetLogRead ReadFleetLog(std::string_view text, std::vector<datFleetLogEntry>& entries);

// The log's text: the header and a line per entry, each ended by CR LF.
std::string FleetLogText(const std::vector<datFleetLogEntry>& entries);

// The latest verdict the log gives the table row key; nothing when it names the row nowhere.
std::optional<clsFleetVerdict> LatestVerdict(const std::vector<datFleetLogEntry>& entries,
                                             const std::string& key);

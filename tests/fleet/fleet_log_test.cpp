// The job log: its lines, read back as the state of the job, and the logs that cannot be used.
#include "fleet/fleet_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives every entry the same time and port, so the tests that use it differ only in key and
// verdict; every other field keeps its default and is written as an empty field.
datFleetLogEntry Entry(const std::string& key, clsFleetVerdict verdict) {
    datFleetLogEntry entry;
    entry.time = "2026-12-11 14:23:05 UTC";
    entry.port = "COM9";
    entry.key = key;
    entry.verdict = verdict;
    return entry;
}

TEST(FleetLog, TheHeaderAndEachLineAsWritten) {
    datFleetLogEntry verified = Entry("boat-01", clsFleetVerdict::kVerified);
    verified.mmsiAfter = "211234560";
    verified.atisAfter = "9211234560";
    verified.backup = "/b/20261211T142305Z_model00_noid_read.icf";
    datFleetLogEntry failed = Entry("boat, 2", clsFleetVerdict::kFailed);
    failed.mmsiBefore = "232000001";
    failed.reason = "verify: the radio does not hold what was written";
    failed.differences = "A: wrote 1, radio holds 2; B: wrote \"x\", radio holds \"y\"";
    // Ten header columns, and each line ends in CRLF. A field holding a comma is put in quotes,
    // and a quote inside it is doubled: wrote "x" becomes ""x"" within the quoted field. Unset
    // members such as mmsi_before on the first entry leave empty fields between their commas.
    EXPECT_EQ(
        FleetLogText({verified, failed}),
        "time,port,key,mmsi_before,mmsi_after,atis_after,backup,verdict,reason,differences\r\n"
        "2026-12-11 14:23:05 UTC,COM9,boat-01,,211234560,9211234560,"
        "/b/20261211T142305Z_model00_noid_read.icf,verified,,\r\n"
        "2026-12-11 14:23:05 UTC,COM9,\"boat, 2\",232000001,,,,failed,"
        "verify: the radio does not hold what was written,"
        "\"A: wrote 1, radio holds 2; B: wrote \"\"x\"\", radio holds \"\"y\"\"\"\r\n");
}

TEST(FleetLog, WrittenEntriesReadBackWithTheirLines) {
    std::vector<datFleetLogEntry> entries;
    // Casts 0 to 4 to verdicts, so the round trip expects each of these five values to be written
    // as a verdict and read back as the same one.
    for (int i = 0; i < 5; ++i) {
        datFleetLogEntry entry =
            Entry("boat-0" + std::to_string(i), static_cast<clsFleetVerdict>(i));
        entry.reason = "two\nlines";
        entry.line = 2 + 2 * i;  // each line break inside a field moves the next line on
        entries.push_back(entry);
    }
    std::vector<datFleetLogEntry> read;
    ASSERT_TRUE(ReadFleetLog(FleetLogText(entries), read).Ok());
    // The comparison covers line as well, so the reader must record the physical line where each
    // record starts, not its record count.
    EXPECT_EQ(read, entries);
}

TEST(FleetLog, ColumnsAreFoundByTheirNames) {
    std::vector<datFleetLogEntry> read;
    ASSERT_TRUE(
        ReadFleetLog("Verdict;Key;note\nverified;boat-01;mine\nfailed;boat-02;\n", read).Ok());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].key, "boat-01");
    EXPECT_EQ(read[0].verdict, clsFleetVerdict::kVerified);
    // Empty text reads as a log with no entries, not as a fault, and it still clears what read
    // held.
    EXPECT_TRUE(ReadFleetLog("", read).Ok()) << "a log not yet written";
    EXPECT_TRUE(read.empty());
}

TEST(FleetLog, TheLatestLineOfARowIsItsState) {
    const std::vector<datFleetLogEntry> entries = {
        Entry("boat-01", clsFleetVerdict::kWriting), Entry("boat-02", clsFleetVerdict::kVerified),
        Entry("boat-01", clsFleetVerdict::kFailed), Entry("boat-03", clsFleetVerdict::kWriting)};
    // The last line carrying a key decides: boat-01 was writing, then failed, so it is failed. A
    // key on no line gives nullopt.
    EXPECT_EQ(LatestVerdict(entries, "boat-01"), clsFleetVerdict::kFailed);
    EXPECT_EQ(LatestVerdict(entries, "boat-02"), clsFleetVerdict::kVerified);
    EXPECT_EQ(LatestVerdict(entries, "boat-03"), clsFleetVerdict::kWriting);
    EXPECT_EQ(LatestVerdict(entries, "boat-04"), std::nullopt);
}

TEST(FleetLog, LogsThatCannotBeUsed) {
    struct Case {
        const char* text;
        clsFleetLogFault fault;
        int32_t line;
    };
    // A header without a verdict column is not a log, as with the key,mmsi table and the
    // name/MMSI/type list. An open quote is reported on the line where it opens (3). Verdict
    // values must match exactly, unlike header names, so "Verified" and an empty verdict are both
    // faults.
    const Case cases[] = {
        {"key,mmsi\nboat-01,211234560\n", clsFleetLogFault::kNotLog, 1},
        {"Name,MMSI,Type\n", clsFleetLogFault::kNotLog, 1},
        {"key,verdict\nboat-01,verified\nboat-02,\"failed\n", clsFleetLogFault::kOpenQuote, 3},
        {"key,verdict\nboat-01,Verified\n", clsFleetLogFault::kBadVerdict, 2},
        {"key,verdict\nboat-01,\n", clsFleetLogFault::kBadVerdict, 2},
    };
    for (const Case& c : cases) {
        // Starts with one stale entry, so each case also shows that a failed read leaves nothing
        // behind.
        std::vector<datFleetLogEntry> read = {Entry("x", clsFleetVerdict::kVerified)};
        const dst_FleetLogRead result = ReadFleetLog(c.text, read);
        EXPECT_EQ(result.fault, c.fault) << c.text;
        EXPECT_EQ(result.line, c.line) << c.text;
        EXPECT_TRUE(read.empty()) << c.text;
    }
}

}  // namespace

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// CSV as spreadsheets write it: records of fields separated by commas, or by semicolons where a
// spreadsheet set to a language that writes decimal commas made the file (the first record
// decides: whichever it has more of outside quotes). A field in double quotes may hold
// separators, line breaks and doubled quotes; blanks around an unquoted field are not part of it;
// records end with LF, CR LF or a lone CR; empty records are skipped. A UTF-8 byte-order mark
// before the first record is not part of it.

struct datCsvRecord {
    std::vector<std::string> fields;
    int32_t line = 0;  // the line of the text where the record begins, from 1
};

class cmcCsvReader {
public:
    explicit cmcCsvReader(std::string_view text);

    // The next record that has any text; nothing at the end of the text, and nothing when a
    // quote is left open (OpenQuoteLine then says where it opened).
    std::optional<datCsvRecord> Next();
    int32_t OpenQuoteLine() const { return m_openQuoteLine; }
    char Separator() const { return m_separator; }

private:
    std::optional<datCsvRecord> NextRecord();
    void EndOfLine();
    bool AtFieldEnd() const;
    std::string Field();
    std::string QuotedField();
    void CountLineBreaks(std::string_view piece);

    std::string_view m_text;
    char m_separator = ',';
    size_t m_at = 0;
    int32_t m_line = 1;
    int32_t m_openQuoteLine = 0;
};

// One field as a CSV writer puts it: in quotes (its quotes doubled) when it holds a comma, a
// semicolon, a quote, a line break or blanks at its ends, so that either separator reads it back.
std::string CsvField(std::string_view text);
// The fields joined by commas and ended by CR LF.
std::string CsvRecordLine(const std::vector<std::string>& fields);

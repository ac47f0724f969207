/*
 * Reads CSV text through a string_view with a position (m_at) and a line counter (m_line), and
 * writes fields back in quotes where needed. Next skips blank records from NextRecord. NextRecord
 * calls Field once per separator, and Field hands a quoted field to QuotedField. A quote left open
 * sets m_openQuoteLine, and every later read then ends at once.
 */
#include "base/csv_text.h"

#include "platform/text_pieces.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The separator of the text: the one its first record has more of outside quotes.
char SeparatorOf(std::string_view text) {
    size_t commas = 0;
    size_t semicolons = 0;
    bool quoted = false;
    for (const char c : text) {
        // A quote toggles the quoted state; the scan stops at the first line break outside quotes.
        // A tie goes to the comma: "a;b,c" counts one of each and gives ','.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        commas += c == ',';
        semicolons += c == ';';
    }
    return semicolons > commas ? ';' : ',';
}

bool IsBlankRecord(const datCsvRecord& record) {
    for (const std::string& field : record.fields) {
        if (!field.empty()) return false;
    }
    return true;
}

}  // namespace

cmcCsvReader::cmcCsvReader(std::string_view text) : m_text(text) {
    if (m_text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        m_text.remove_prefix(kByteOrderMark.size());
    m_separator = SeparatorOf(m_text);
}

std::optional<datCsvRecord> cmcCsvReader::Next() {
    for (;;) {
        std::optional<datCsvRecord> record = NextRecord();
        // An empty line gives one empty field and ",," gives three; both count as blank and are
        // skipped.
        if (!record || !IsBlankRecord(*record)) return record;
    }
}

std::optional<datCsvRecord> cmcCsvReader::NextRecord() {
    if (m_at >= m_text.size() || m_openQuoteLine != 0) return std::nullopt;
    datCsvRecord record;
    record.line = m_line;
    for (;;) {
        record.fields.push_back(Field());
        // A record whose quote never closes is dropped whole, not returned in part.
        if (m_openQuoteLine != 0) return std::nullopt;
        if (m_at < m_text.size() && m_text[m_at] == m_separator) {
            ++m_at;
            continue;
        }
        EndOfLine();
        return record;
    }
}

void cmcCsvReader::EndOfLine() {
    // A CR followed by LF is taken as one line end, and a lone CR or LF also ends the record.
    if (m_at < m_text.size() && m_text[m_at] == '\r') ++m_at;
    if (m_at < m_text.size() && m_text[m_at] == '\n') ++m_at;
    ++m_line;
}

bool cmcCsvReader::AtFieldEnd() const {
    return m_at >= m_text.size() || m_text[m_at] == m_separator || m_text[m_at] == '\r' ||
           m_text[m_at] == '\n';
}

std::string cmcCsvReader::Field() {
    const size_t start = m_at;
    // Leading blanks are skipped only to look for an opening quote; without one the position
    // rewinds, and the whole field is trimmed after it is read.
    while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'))
        ++m_at;
    if (m_at < m_text.size() && m_text[m_at] == '"') return QuotedField();
    m_at = start;
    while (!AtFieldEnd())
        ++m_at;
    return std::string(TrimSpacesAndTabs(m_text.substr(start, m_at - start)));
}

// A field in quotes, and whatever follows its closing quote up to the next separator (a careless
// writer's "a"b is taken as ab).
std::string cmcCsvReader::QuotedField() {
    const int32_t opened = m_line;
    std::string field;
    ++m_at;
    for (;;) {
        const size_t quote = m_text.find('"', m_at);
        if (quote == std::string_view::npos) {
            m_openQuoteLine = opened;
            m_at = m_text.size();
            return field;
        }
        const std::string_view piece = m_text.substr(m_at, quote - m_at);
        CountLineBreaks(piece);
        field.append(piece);
        m_at = quote + 1;
        // A doubled quote inside quotes stands for one quote, and the field goes on.
        if (m_at < m_text.size() && m_text[m_at] == '"') {
            field += '"';
            ++m_at;
            continue;
        }
        break;
    }
    const size_t rest = m_at;
    while (!AtFieldEnd())
        ++m_at;
    field.append(TrimSpacesAndTabs(m_text.substr(rest, m_at - rest)));
    return field;
}

void cmcCsvReader::CountLineBreaks(std::string_view piece) {
    for (size_t i = 0; i < piece.size(); ++i) {
        // CR LF counts once, at its LF. A lone CR counts as a break, so line numbers stay right
        // for records after multi-line quoted fields.
        if (piece[i] == '\n' ||
            (piece[i] == '\r' && (i + 1 >= piece.size() || piece[i + 1] != '\n')))
            ++m_line;
    }
}

std::string CsvField(std::string_view text) {
    // Leading or trailing blanks also force quotes, because the reader trims them from unquoted
    // fields. For example, a"b is written as "a""b".
    const bool quoted = text.find_first_of(",;\"\r\n") != std::string_view::npos ||
                        (!text.empty() && TrimSpacesAndTabs(text).size() != text.size());
    if (!quoted) return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + '"';
}

std::string CsvRecordLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += CsvField(fields[i]);
    }
    return line + "\r\n";
}

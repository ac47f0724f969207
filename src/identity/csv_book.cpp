#include "identity/csv_book.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/text_pieces.h"

namespace {

// One row of the table: its fields, and the line it begins on.
struct CsvRecord {
    std::vector<std::string> fields;
    int32_t line = 0;
};

// Reads the table row by row.
class CsvRows {
public:
    CsvRows(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    // The next row; nothing at the end of the text. A quote left open sets openQuoteLine.
    std::optional<CsvRecord> Next() {
        if (m_at >= m_text.size()) return std::nullopt;
        CsvRecord record;
        record.line = m_line;
        for (;;) {
            record.fields.push_back(Field());
            if (m_openQuoteLine != 0) return std::nullopt;
            if (m_at < m_text.size() && m_text[m_at] == m_separator) {
                ++m_at;
                continue;
            }
            EndOfLine();
            return record;
        }
    }

    int32_t OpenQuoteLine() const { return m_openQuoteLine; }

private:
    // Past the line break that ends a row: LF, CR LF or a lone CR.
    void EndOfLine() {
        if (m_at < m_text.size() && m_text[m_at] == '\r') ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == '\n') ++m_at;
        ++m_line;
    }

    bool AtFieldEnd() const {
        return m_at >= m_text.size() || m_text[m_at] == m_separator || m_text[m_at] == '\r' ||
               m_text[m_at] == '\n';
    }

    std::string Field() {
        const size_t start = m_at;
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'))
            ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == '"') return QuotedField();
        m_at = start;
        while (!AtFieldEnd())
            ++m_at;
        return std::string(TrimSpacesAndTabs(m_text.substr(start, m_at - start)));
    }

    // A field in quotes, and whatever follows its closing quote up to the next separator (a
    // careless writer's "a"b is taken as ab).
    std::string QuotedField() {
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

    void CountLineBreaks(std::string_view piece) {
        for (size_t i = 0; i < piece.size(); ++i) {
            if (piece[i] == '\n' ||
                (piece[i] == '\r' && (i + 1 >= piece.size() || piece[i + 1] != '\n')))
                ++m_line;
        }
    }

    std::string_view m_text;
    char m_separator;
    size_t m_at = 0;
    int32_t m_line = 1;
    int32_t m_openQuoteLine = 0;
};

// The separator of the table: the one the first row (outside quotes) has more of.
char SeparatorOf(std::string_view text) {
    size_t commas = 0;
    size_t semicolons = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        commas += c == ',';
        semicolons += c == ';';
    }
    return semicolons > commas ? ';' : ',';
}

bool IsBlankRecord(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return field.empty(); });
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Columns {
    std::optional<size_t> name;
    std::optional<size_t> mmsi;
    std::optional<size_t> type;
};

Columns ColumnsOf(const CsvRecord& header) {
    Columns columns;
    for (size_t i = 0; i < header.fields.size(); ++i) {
        const std::string caption = LowerAscii(header.fields[i]);
        std::optional<size_t>* column = caption == "name"   ? &columns.name
                                        : caption == "mmsi" ? &columns.mmsi
                                        : caption == "type" ? &columns.type
                                                            : nullptr;
        if (column != nullptr && !*column) *column = i;
    }
    return columns;
}

std::string FieldAt(const CsvRecord& record, std::optional<size_t> column) {
    if (!column || *column >= record.fields.size()) return {};
    return record.fields[*column];
}

void AppendField(std::string& csv, const std::string& field) {
    const bool quote = field.find_first_of(",;\"\r\n") != std::string::npos ||
                       (!field.empty() && (field.front() == ' ' || field.front() == '\t' ||
                                           field.back() == ' ' || field.back() == '\t'));
    if (!quote) {
        csv += field;
        return;
    }
    csv += '"';
    for (const char c : field) {
        if (c == '"') csv += '"';
        csv += c;
    }
    csv += '"';
}

}  // namespace

dst_BookRead ReadCsvBook(std::string_view text, std::vector<datBookEntry>& entries) {
    CsvRows rows(text, SeparatorOf(text));
    std::optional<CsvRecord> header;
    while ((header = rows.Next()) && IsBlankRecord(*header)) {
    }
    if (rows.OpenQuoteLine() != 0) return {clsBookFault::kOpenQuote, rows.OpenQuoteLine()};
    if (!header) return {clsBookFault::kEmpty, 1};
    const Columns columns = ColumnsOf(*header);
    if (!columns.name || !columns.mmsi) return {clsBookFault::kNoColumns, header->line};
    std::vector<datBookEntry> read;
    while (const std::optional<CsvRecord> record = rows.Next()) {
        datBookEntry entry{record->line, FieldAt(*record, columns.name),
                           FieldAt(*record, columns.mmsi), FieldAt(*record, columns.type), true};
        // A row with nothing in the book's columns is a spacer, not an entry.
        if (entry.name.empty() && entry.mmsi.empty() && entry.type.empty()) continue;
        read.push_back(std::move(entry));
    }
    if (rows.OpenQuoteLine() != 0) return {clsBookFault::kOpenQuote, rows.OpenQuoteLine()};
    entries = std::move(read);
    return {};
}

std::string CsvOfBook(const std::vector<datBookRow>& rows) {
    std::string csv = "Name,MMSI,Type\r\n";
    for (const datBookRow& row : rows) {
        AppendField(csv, row.name);
        csv += ',';
        AppendField(csv, row.mmsi);
        csv += ',';
        AppendField(csv, row.type);
        csv += "\r\n";
    }
    return csv;
}

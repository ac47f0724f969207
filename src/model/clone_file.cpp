#include "model/clone_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>
#include <string_view>

#include "model/eeprom.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"
#include "platform/string_format.h"
#include "platform/whole_number.h"

namespace {

// Lines are read in pieces of at most 767 characters, as into a 768-byte buffer: a longer line
// arrives as several pieces, and only the last of them ends in a newline.
constexpr size_t kLineBufferSize = 768;
constexpr size_t kMinDataLine = 8;    // one byte: address, count, two digits
constexpr size_t kMaxDataLine = 516;  // 255 bytes
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Reads a file's text in pieces as described above, folding CR LF into LF so that files written
// on any platform read the same.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    // False at the end of the text when nothing was read. Only a CR LF that ends the piece is
    // folded, so until the newline every character of the text is one of the piece.
    bool ReadPiece(std::string& piece) {
        constexpr size_t kLimit = kLineBufferSize - 1;
        const std::string_view rest = m_text.substr(m_position);
        const size_t window = std::min(kLimit, rest.size());
        const size_t newline = rest.substr(0, window).find('\n');
        size_t length = window;  // of the piece before its newline
        size_t used = window;    // characters of the text
        bool ended = true;
        if (newline != std::string_view::npos) {
            length = newline > 0 && rest[newline - 1] == '\r' ? newline - 1 : newline;
            used = newline + 1;
        } else if (rest.size() > kLimit && rest[kLimit - 1] == '\r' && rest[kLimit] == '\n') {
            // The CR LF fills the buffer's last place as one newline.
            length = kLimit - 1;
            used = kLimit + 1;
        } else {
            ended = false;
        }
        piece.assign(rest.data(), length);
        if (ended) piece.push_back('\n');
        m_position += used;
        return !piece.empty();
    }

private:
    std::string_view m_text;
    size_t m_position = 0;
};

// The value of every character as a hexadecimal digit, -1 for a character that is none: a data
// line looks up each of its characters.
struct HexValueTable {
    int8_t values[256];
};
constexpr HexValueTable kHexValues = [] {
    HexValueTable table{};
    for (int8_t& value : table.values)
        value = -1;
    for (int c = 0; c < 10; ++c)
        table.values['0' + c] = static_cast<int8_t>(c);
    for (int c = 0; c < 6; ++c) {
        table.values['A' + c] = static_cast<int8_t>(10 + c);
        table.values['a' + c] = static_cast<int8_t>(10 + c);
    }
    return table;
}();

int HexValue(char c) {
    return kHexValues.values[static_cast<unsigned char>(c)];
}

int32_t HexNumber(const char* digits, int count) {
    int32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 16 + HexValue(digits[i]);
    return value;
}

// The decimal number of a "#MapRev=" line: leading blanks, an optional sign, digits up to the
// first non-digit; no digits give 0. Values beyond the 32-bit range are clamped.
int32_t ParseDecimal(const std::string& text, size_t from) {
    const int64_t value =
        LeadingDecimal(std::string_view(text).substr(std::min(from, text.size())),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void AppendHexByte(std::string& text, uint8_t value) {
    text.push_back(kHexDigits[value >> 4]);
    text.push_back(kHexDigits[value & 0x0F]);
}

void SetBit(std::vector<uint8_t>& bitmap, int32_t address) {
    bitmap[static_cast<size_t>(address) / 8] |= static_cast<uint8_t>(1u << (address % 8));
}

// The bits of addresses first to last, whole bytes at a time where the range covers them.
void SetBits(std::vector<uint8_t>& bitmap, int32_t first, int32_t last) {
    int32_t address = first;
    for (; address <= last && address % 8 != 0; ++address)
        SetBit(bitmap, address);
    for (; address + 7 <= last; address += 8)
        bitmap[static_cast<size_t>(address) / 8] = 0xFF;
    for (; address <= last; ++address)
        SetBit(bitmap, address);
}

}  // namespace

void cmcClnFile::SetImage(cmcEeprom& image) {
    m_image = &image;
    // Every address is required: whole bytes of bits, and in the last byte the bits of the
    // addresses the image has.
    const size_t size = static_cast<size_t>(std::max(image.GetSize(), 0));
    m_required.assign((size + 7) / 8, 0xFF);
    m_loaded.assign(m_required.size(), 0);
    if (size % 8 != 0) m_required.back() = static_cast<uint8_t>((1u << (size % 8)) - 1);
}

bool cmcClnFile::IsRangeUsable(const AddressRange& range) const {
    return !range.IsTerminator() && m_image->IsValidAddress(range.first) &&
           m_image->IsValidAddress(range.last);
}

CloneFileResult cmcClnFile::Report(CloneFileResult result) const {
    if (m_reporter) m_reporter(result);
    return result;
}

std::string cmcClnFile::ComposeText(const AddressRange* ranges) const {
    // A comment never breaks the line structure of the file.
    std::string comment = m_comment;
    std::replace_if(
        comment.begin(), comment.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::string text = StringPrintf("%04X%04X\r\n#Comment=%s\r\n#MapRev=%d\r\n", m_modelCode,
                                    m_subCode, comment.c_str(), m_mapRevision);
    for (const AddressRange* range = ranges; range && IsRangeUsable(*range); ++range) {
        int32_t address = range->first;
        while (address <= range->last) {
            const int32_t count =
                std::min(kCloneRecordSize - address % kCloneRecordSize, range->last - address + 1);
            text += StringPrintf("%04X%02X", address, count);
            for (int32_t i = 0; i < count; ++i)
                AppendHexByte(text, m_image->GetByte(address + i));
            text += "\r\n";
            address += count;
        }
    }
    return text;
}

CloneFileResult cmcClnFile::Save(const std::string& path, const AddressRange* ranges) {
    m_fault = {};
    if (!m_image) return Report(CloneFileResult::kFileOpen);
    switch (WriteFileAtomically(path, ComposeText(ranges), &m_fault)) {
        case AtomicWriteResult::kOk:
            return Report(CloneFileResult::kOk);
        case AtomicWriteResult::kCannotCreate:
            return Report(CloneFileResult::kFileOpen);
        case AtomicWriteResult::kWriteFailed:
            break;
    }
    return Report(CloneFileResult::kFileAccess);
}

CloneFileResult cmcClnFile::Load(const std::string& path, const AddressRange* ranges) {
    m_fault = {};
    m_damagedLine = 0;
    if (!m_image) return Report(CloneFileResult::kFileOpen);
    std::fill(m_loaded.begin(), m_loaded.end(), 0);
    m_mapRevision = -1;
    std::string text;
    switch (ReadRegularFile(path, kMaxReadFileSize, text, m_fault)) {
        case FileReadResult::kOk:
            return LoadText(text, ranges);
        case FileReadResult::kCannotOpen:
            break;
        case FileReadResult::kReadFailed:
            return Report(CloneFileResult::kFileAccess);
    }
    return Report(CloneFileResult::kFileOpen);
}

CloneFileResult cmcClnFile::LoadText(std::string_view text, const AddressRange* ranges) {
    m_fault = {};
    if (!m_image) return Report(CloneFileResult::kFileOpen);
    cmcEeprom before;
    before.Assign(*m_image);
    std::fill(m_loaded.begin(), m_loaded.end(), 0);
    m_mapRevision = -1;
    m_damagedLine = 0;
    CloneFileResult result = ReadLines(text);
    if (result == CloneFileResult::kOk && ranges) result = CheckCoverage(ranges);
    if (result != CloneFileResult::kOk) m_image->Assign(before);
    return Report(result);
}

CloneFileResult cmcClnFile::ReadLines(std::string_view text) {
    LineReader reader(text);
    std::string line;
    int32_t number = 1;  // the line the piece belongs to, counted from 1
    const auto damaged = [&] {
        m_damagedLine = number;
        return CloneFileResult::kFormat;
    };
    if (!reader.ReadPiece(line)) return damaged();
    if (line.size() != 9 || line[8] != '\n' ||
        !std::all_of(line.begin(), line.begin() + 8,
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return damaged();
    }
    // The header's digits are decimal characters read as hexadecimal groups.
    if (HexNumber(line.data(), 4) != m_modelCode) return CloneFileResult::kModel;
    if (HexNumber(line.data() + 4, 4) != m_subCode) return CloneFileResult::kExtra;

    bool revisionChecked = false;
    bool continued = false;  // the piece goes on a line too long for the buffer
    while (reader.ReadPiece(line)) {
        if (!continued) ++number;
        // Before the first record the revision is not judged yet: a damaged line there is a
        // damaged line, not a memory layout this program does not know.
        const bool damagedPiece = continued || line == "\n";
        continued = line.back() != '\n';
        if (damagedPiece) return damaged();
        if (line[0] == '#') {
            // The number follows "#MapRev=", eight characters into the line.
            if (line.find("MapRev=") != std::string::npos) m_mapRevision = ParseDecimal(line, 8);
            continue;
        }
        if (!revisionChecked) {
            revisionChecked = true;
            if (!m_mapRevisionCheck || !m_mapRevisionCheck(m_mapRevision)) {
                return CloneFileResult::kMapRev;
            }
        }
        // The last character is the newline; a final line without one loses a digit instead.
        const CloneFileResult result = ParseDataLine(line.data(), line.size() - 1);
        if (result == CloneFileResult::kFormat) return damaged();
        if (result != CloneFileResult::kOk) return result;
    }
    return CloneFileResult::kOk;
}

CloneFileResult cmcClnFile::ParseDataLine(const char* line, size_t length) {
    // Digit pairs only: an odd length cannot match the count either.
    if (length < kMinDataLine || length > kMaxDataLine || length % 2 != 0) {
        return CloneFileResult::kFormat;
    }
    // Address (two pairs), count (one) and the bytes, each pair decoded once; a character that is
    // no digit turns the collected bits negative.
    uint8_t pairs[kMaxDataLine / 2];
    int invalid = 0;
    for (size_t i = 0; i < length / 2; ++i) {
        const int high = HexValue(line[2 * i]);
        const int low = HexValue(line[2 * i + 1]);
        invalid |= high | low;
        pairs[i] = static_cast<uint8_t>(high * 16 + low);
    }
    if (invalid < 0) return CloneFileResult::kFormat;
    const int32_t address = pairs[0] << 8 | pairs[1];
    const int32_t count = pairs[2];
    if (length != 6 + 2 * static_cast<size_t>(count)) return CloneFileResult::kFormat;
    if (!m_image->IsValidAddress(address) || !m_image->IsValidAddress(address + count - 1)) {
        return CloneFileResult::kData;
    }
    m_image->WriteBlock(address, pairs + 3, count);
    SetBits(m_loaded, address, address + count - 1);
    return CloneFileResult::kOk;
}

CloneFileResult cmcClnFile::CheckCoverage(const AddressRange* ranges) {
    if (!ranges || m_loaded.empty()) return CloneFileResult::kCoverage;
    std::fill(m_required.begin(), m_required.end(), 0);
    for (const AddressRange* range = ranges; IsRangeUsable(*range); ++range)
        SetBits(m_required, range->first, range->last);
    if (m_loaded == m_required) return CloneFileResult::kOk;
    for (size_t i = 0; i < m_loaded.size(); ++i) {
        if (m_loaded[i] & ~m_required[i]) return CloneFileResult::kData;
    }
    return CloneFileResult::kCoverage;
}

/*
 * Writes and reads the recovery copy's file. The file holds a magic text, then little-endian
 * numbers for version, total length, time and model type, then the path and the image, each after
 * its length, and at the end a CRC-32 of everything before it. RecoveryFileBytes builds that
 * layout in one pass. ReadRecoveryFile checks the size, magic, version and length, then the check
 * value, and only then walks the fields with FieldReader; the copy it is given is filled only when
 * every check passes.
 */
#include "app/recovery_file.h"

#include <array>

namespace {

constexpr std::string_view kMagic = "KTVRECOV";
// Magic, version, length, time, model type, path length, image length, check value.
constexpr size_t kFixedPart = 8 + 2 + 4 + 8 + 1 + 2 + 4 + 4;
constexpr size_t kCheckSize = 4;

// Table for the common reflected CRC-32, computed at compile time so Crc32 does one lookup per
// byte.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Least significant byte first: 0x1234 in two bytes gives 0x34 then 0x12.
void PutNumber(std::string& out, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads the file's fields in order; every read checks that the bytes are there.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : m_bytes(bytes) {}

    bool Number(size_t bytes, uint64_t& value) {
        // m_at never passes the size, so the subtraction cannot wrap; a short read returns false
        // with the position and the value untouched.
        if (m_bytes.size() - m_at < bytes) return false;
        value = 0;
        for (size_t i = 0; i < bytes; ++i)
            value |= static_cast<uint64_t>(static_cast<uint8_t>(m_bytes[m_at + i])) << (8 * i);
        m_at += bytes;
        return true;
    }
    bool Bytes(size_t count, std::string_view& part) {
        if (m_bytes.size() - m_at < count) return false;
        part = m_bytes.substr(m_at, count);
        m_at += count;
        return true;
    }
    size_t At() const { return m_at; }

private:
    std::string_view m_bytes;
    size_t m_at = 0;
};

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes)
        crc = kCrcTable[(crc ^ static_cast<uint8_t>(c)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string RecoveryFileBytes(const datRecoveryCopy& copy) {
    // A path over the limit is written as empty, so the copy is still kept, only without its
    // document path.
    const std::string path = copy.path.size() <= kMaxRecoveryPathLength ? copy.path : "";
    std::string out(kMagic);
    PutNumber(out, kRecoveryFormatVersion, 2);
    PutNumber(out, kFixedPart + path.size() + copy.image.size(), 4);
    PutNumber(out, static_cast<uint64_t>(copy.seconds), 8);
    PutNumber(out, static_cast<uint8_t>(copy.modelType), 1);
    PutNumber(out, path.size(), 2);
    out += path;
    PutNumber(out, copy.image.size(), 4);
    out.append(copy.image.begin(), copy.image.end());
    // The check value covers every byte written so far, magic included, and is the last field.
    PutNumber(out, Crc32(out), 4);
    return out;
}

RecoveryFileResult ReadRecoveryFile(std::string_view bytes, datRecoveryCopy& copy) {
    if (bytes.size() > kMaxRecoveryFileSize) return RecoveryFileResult::kTooLarge;
    // Example: a file of three bytes that match the magic's first three counts as truncated, while
    // any mismatch counts as foreign.
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        // A copy cut short within its first bytes is still recognised by what is there.
        return kMagic.substr(0, bytes.size()) == bytes ? RecoveryFileResult::kTruncated
                                                       : RecoveryFileResult::kForeign;
    }
    // The reader starts after the magic, so its position is later added to kMagic.size() to
    // compare with the length field.
    FieldReader reader(bytes.substr(kMagic.size()));
    uint64_t version = 0;
    uint64_t length = 0;
    if (!reader.Number(2, version) || !reader.Number(4, length))
        return RecoveryFileResult::kTruncated;
    if (version == 0) return RecoveryFileResult::kForeign;
    if (version > kRecoveryFormatVersion) return RecoveryFileResult::kNewerVersion;
    if (length > kMaxRecoveryFileSize) return RecoveryFileResult::kDamaged;
    if (bytes.size() < length) return RecoveryFileResult::kTruncated;
    // A file longer than its length field, or a length too small for the fixed fields, is damaged
    // rather than truncated.
    if (bytes.size() > length || length < kFixedPart) return RecoveryFileResult::kDamaged;
    const std::string_view body = bytes.substr(0, length - kCheckSize);
    uint64_t check = 0;
    // Cannot fail: length is at least kFixedPart here, so four bytes remain for the check value.
    FieldReader(bytes.substr(length - kCheckSize)).Number(kCheckSize, check);
    if (Crc32(body) != check) return RecoveryFileResult::kDamaged;

    uint64_t seconds = 0;
    uint64_t modelType = 0;
    uint64_t pathLength = 0;
    uint64_t imageLength = 0;
    std::string_view path;
    std::string_view image;
    // The fields must end exactly where the check value begins, and a path containing a zero byte
    // is refused.
    if (!reader.Number(8, seconds) || !reader.Number(1, modelType) ||
        !reader.Number(2, pathLength) || pathLength > kMaxRecoveryPathLength ||
        !reader.Bytes(pathLength, path) || !reader.Number(4, imageLength) ||
        !reader.Bytes(imageLength, image) || kMagic.size() + reader.At() + kCheckSize != length ||
        path.find('\0') != std::string_view::npos) {
        return RecoveryFileResult::kDamaged;
    }
    // Only now is copy written, so a failed read leaves it as the caller had it.
    copy.path = std::string(path);
    copy.modelType = static_cast<int32_t>(modelType);
    copy.seconds = static_cast<int64_t>(seconds);
    copy.image.assign(image.begin(), image.end());
    return RecoveryFileResult::kOk;
}

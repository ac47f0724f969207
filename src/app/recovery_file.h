#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The recovery copy of a document with unsaved changes, as it is kept on disk so that a crash or
// a power cut loses nothing: the working image, the document's file (none when untitled), the
// model type it was edited under and the time it was written.
struct datRecoveryCopy {
    std::string path;  // "" for an untitled document
    int32_t modelType = 0;
    int64_t seconds = 0;  // when it was written, seconds since 1970 UTC
    std::vector<uint8_t> image;

    bool operator==(const datRecoveryCopy&) const = default;
};

// Why a file cannot be read as a recovery copy. The numbers are the lines of the overlay's
// GI_Mess_Recovery_Faults that explain them.
enum class RecoveryFileResult : int32_t {
    kOk = -1,
    kTruncated = 0,     // cut short: it ends before its own length
    kDamaged = 1,       // its check value does not match, or its parts do not fit together
    kForeign = 2,       // not a recovery copy of this program
    kNewerVersion = 3,  // a format a newer version of the program writes
    kTooLarge = 4,      // larger than any copy can be
};

// The format, version 1 (numbers little-endian):
//   8 bytes   "KTVRECOV"
//   2 bytes   format version
//   4 bytes   the file's whole length, check value included
//   8 bytes   the time, seconds since 1970 UTC (signed)
//   1 byte    the model type
//   2 bytes   the path's length, then the path's bytes
//   4 bytes   the image's length, then the image's bytes
//   4 bytes   CRC-32 (as zlib's) of every byte before it
// The length and the check value tell a copy cut short by a power cut, or damaged on the disk,
// from a whole one.
constexpr uint16_t kRecoveryFormatVersion = 1;
// A copy of the radio's image with a long path is under 23 kB.
constexpr size_t kMaxRecoveryFileSize = 64 * 1024;
constexpr size_t kMaxRecoveryPathLength = 4096;

// The file's bytes. A path longer than kMaxRecoveryPathLength is not kept (the copy is then one
// of an untitled document).
std::string RecoveryFileBytes(const datRecoveryCopy& copy);
// Reads a file's bytes; copy is filled only when the answer is kOk.
RecoveryFileResult ReadRecoveryFile(std::string_view bytes, datRecoveryCopy& copy);

// CRC-32 with the polynomial 0xEDB88320, as zlib and PNG compute it.
uint32_t Crc32(std::string_view bytes);

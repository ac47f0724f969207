// Feeds arbitrary files to the reader of the recovery copy: it never crashes, answers one of its
// results, fills the copy only when it reads it whole, and what it reads is written back to the
// same bytes. A changed byte almost always breaks the check value, which would keep the fuzzer
// at the first check: each input is read a second time with its last four bytes made the right
// check value, so that the fields behind it are reached too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/recovery_file.h"

namespace {

void ReadAndCheck(std::string_view bytes) {
    datRecoveryCopy copy;
    copy.path = "untouched";
    const RecoveryFileResult result = ReadRecoveryFile(bytes, copy);
    if (static_cast<int32_t>(result) < static_cast<int32_t>(RecoveryFileResult::kOk) ||
        static_cast<int32_t>(result) > static_cast<int32_t>(RecoveryFileResult::kTooLarge)) {
        std::abort();
    }
    if (result != RecoveryFileResult::kOk) {
        if (copy.path != "untouched" || !copy.image.empty()) std::abort();
        return;
    }
    if (RecoveryFileBytes(copy) != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndCheck(bytes);
    if (size >= 4) {
        std::string checked(bytes.substr(0, size - 4));
        const uint32_t check = Crc32(checked);
        for (int i = 0; i < 4; ++i)
            checked += static_cast<char>((check >> (8 * i)) & 0xFF);
        ReadAndCheck(checked);
    }
    return 0;
}

// Feeds arbitrary files to the clone file reader: it must never crash, and every failed load must
// leave the image byte for byte as it was. The text goes to the reader in memory, so an input
// costs no file access, and the pattern image is made once per process.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/clone_file.h"
#include "model/eeprom.h"
#include "platform/fatal.h"

namespace {

const cmcEeprom& Pattern() {
    static cmcEeprom pattern;
    if (pattern.GetSize() != kImageSize) {
        pattern.SetSize(kImageSize);
        for (int32_t address = 0; address < pattern.GetSize(); ++address)
            pattern.SetByte(address, static_cast<uint8_t>(address ^ 0x5A));
    }
    return pattern;
}

CloneFileResult LoadAndCheck(std::string_view text, const AddressRange* ranges) {
    const cmcEeprom& before = Pattern();
    static cmcEeprom image;
    image.SetSize(kImageSize);
    image.Assign(before);
    cmcClnFile file;
    file.SetImage(image);
    file.SetModelCode(0x3338);
    file.SetSubCode(0x0001);
    file.SetMapRevisionCheck([](int32_t revision) { return revision == 2; });
    const CloneFileResult result = file.LoadText(text, ranges);
    if (static_cast<int32_t>(result) < 0 || static_cast<int32_t>(result) > 9) std::abort();
    if (result != CloneFileResult::kOk && image.Differs(before)) std::abort();
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // No fatal path is reachable from a file: any fatal end is a finding.
    SetFatalHandler([](const std::string&) { std::abort(); });
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The ranges are judged only after every line was read, so a text that fails without them
    // fails with them alike: only a text that loads is loaded again with the ranges.
    if (LoadAndCheck(text, nullptr) == CloneFileResult::kOk) LoadAndCheck(text, kCloneFileRanges);
    return 0;
}

/*
 * Words a file fault for an error message: the fault's kind picks the overlay key, whose first
 * line is filled printf-style with the path and a cause; a damaged file's line number is worded
 * the same way.
 */
#include "app/file_fault_text.h"

#include "overlay/gtex.h"
#include "platform/string_format.h"
#include "platform/system_error_text.h"

std::string FileFaultText(cmcGTex& gtex, const std::string& path, const datFileFault& fault) {
    const char* key = nullptr;
    std::string cause;
    switch (fault.kind) {
        case datFileFault::Kind::kNone:
            return {};
        case datFileFault::Kind::kSystem:
            key = "GI_Mess_FileErr_Cause";
            cause = SystemErrorText(fault.error);
            break;
        case datFileFault::Kind::kNotRegular:
            key = "GI_Mess_FileErr_NotRegular";
            break;
        case datFileFault::Kind::kTooLarge:
            key = "GI_Mess_FileErr_TooLarge";
            break;
    }
    // Both arguments go to every key's line; cause stays empty unless the fault is a system error.
    return StringPrintf(gtex.GetFirstLine(key).c_str(), path.c_str(), cause.c_str());
}

std::string DamagedLineText(cmcGTex& gtex, const std::string& path, int32_t line) {
    return StringPrintf(gtex.GetFirstLine("GI_Mess_FileErr_DamagedLine").c_str(), line,
                        path.c_str());
}

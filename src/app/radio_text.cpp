/*
 * Turns a model type number and a backup identity string into the texts the user sees, filling
 * placeholders in lines from the overlay text table.
 */
#include "app/radio_text.h"

#include <algorithm>

#include "app/image_identity.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"

namespace {

constexpr const char* kModelNamesKey = "GI_AppInd_Model";    // one line a model type
constexpr const char* kModelTypeKey = "GI_Radio_ModelType";  // "{number} ({name})"
// Line 0 a self ID, line 1 an ATIS ID, line 2 none.
constexpr const char* kIdentityKey = "GI_Radio_Identity";
constexpr const char* kAtisPrefix = "atis";
constexpr const char* kNoIdentity = "noid";

// An empty text is not all digits, so a bare prefix falls through to the later checks.
bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string ModelTypeText(cmcGTex& gtex, int32_t modelType) {
    const std::string number = std::to_string(modelType);
    // Out-of-range types such as -1 or kModelTypeCount give the bare number, since there is no
    // name line to use.
    if (modelType < 0 || modelType >= kModelTypeCount) return number;
    return FillPlaceholders(
        gtex.GetFirstLine(kModelTypeKey),
        {{"{number}", number}, {"{name}", gtex.GetLine(kModelNamesKey, modelType)}});
}

std::string IdentityText(cmcGTex& gtex, const std::string& identity) {
    if (identity == kNoIdentity) return gtex.GetLine(kIdentityKey, 2);
    if (identity.rfind(kAtisPrefix, 0) == 0 && AllDigits(identity.substr(4))) {
        return FillPlaceholders(gtex.GetLine(kIdentityKey, 1), {{"{id}", identity.substr(4)}});
    }
    if (AllDigits(identity)) {
        return FillPlaceholders(gtex.GetLine(kIdentityKey, 0), {{"{id}", identity}});
    }
    return identity;
}

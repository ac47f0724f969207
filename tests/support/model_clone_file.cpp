/*
 * Reads and writes clone files through cmcClnFile set up with this model's codes and memory map
 * revision, so tests can make or check files the program accepts. Loading first sizes the image to
 * kImageSize; saving writes the image at whatever size it has.
 */
#include "support/model_clone_file.h"

#include "app/image_identity.h"
#include "model/clone_file.h"
#include "model/eeprom.h"

namespace {

void PrepareModelFile(cmcClnFile& file, cmcEeprom& image) {
    file.SetImage(image);
    file.SetModelCode(kModelCode);
    file.SetSubCode(kSubCode);
    file.SetMapRevision(kMapRevision);
    // Only a file whose revision equals kMapRevision passes the revision check.
    file.SetMapRevisionCheck([](int32_t revision) { return revision == kMapRevision; });
}

}  // namespace

CloneFileResult LoadModelCloneFile(const std::string& path, cmcEeprom& image,
                                   const AddressRange* ranges) {
    image.SetSize(kImageSize);
    cmcClnFile file;
    PrepareModelFile(file, image);
    return file.Load(path, ranges);
}

CloneFileResult SaveModelCloneFile(const std::string& path, cmcEeprom& image,
                                   const AddressRange* ranges) {
    cmcClnFile file;
    PrepareModelFile(file, image);
    return file.Save(path, ranges);
}

std::string SaveModelVariant(const cmcEeprom& image, const std::string& path, int32_t modelType,
                             const std::function<void(cmcEeprom&)>& change) {
    cmcEeprom variant;
    variant.Assign(image);
    // The cast keeps only the low eight bits of modelType.
    variant.SetByte(kModelTypeAddress, static_cast<uint8_t>(modelType));
    if (change) change(variant);
    return SaveModelCloneFile(path, variant) == CloneFileResult::kOk ? path : "";
}

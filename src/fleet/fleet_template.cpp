#include "fleet/fleet_template.h"

#include "app/image_identity.h"
#include "app/normalise_image.h"
#include "app/radio_controller.h"

bool LoadFleetTemplate(indMain& main, const std::string& path, datFleetTemplate& templ) {
    templ.path = path;
    if (!main.LoadCheckedFile(path, templ.image)) return false;
    templ.modelType = templ.image.GetByte(kModelTypeAddress);
    if (!main.ReadInitialImage(templ.modelType, templ.initial, true)) return false;
    // As the controller does with its own template of a model type, and then with every image
    // it opens.
    NormaliseImage(templ.initial, templ.initial, templ.modelType, clsNormaliseMode::kAfterLoad);
    NormaliseImage(templ.image, templ.initial, templ.modelType, clsNormaliseMode::kAfterLoad);
    return true;
}

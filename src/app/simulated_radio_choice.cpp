/*
 * Fills the texts of the simulated radio dialog from the text store, and decides whether Start may
 * go ahead. The caption, notice and running line each come from their own key. The memory choices
 * and buttons are lines of one items key, picked by ItemLine position.
 */
#include "app/simulated_radio_choice.h"

#include "overlay/gtex.h"
#include "overlay/placeholders.h"

namespace {

// Positions of the lines under kSimulatedRadioItemsKey, in the store's order; changing this order
// shows a different line for each item.
enum ItemLine : int32_t {
    kInitialMemoryLine,
    kFileMemoryLine,
    kFileNameLine,
    kBrowseLine,
    kStartLine,
    kStopLine,
    kCancelLine,
};

}  // namespace

datSimulatedRadioChoice ComposeSimulatedRadioChoice(cmcGTex& gtex, int32_t modelType,
                                                    int32_t storedPort, int32_t runningPort) {
    datSimulatedRadioChoice choice;
    choice.caption = gtex.GetFirstLine(kSimulatedRadioCaptionKey);
    choice.notice = FillPlaceholders(GetMultiLineText(gtex, kSimulatedRadioNoticeKey),
                                     {{"{port}", std::to_string(storedPort)}});
    // With runningPort 0, running and stopButton stay empty, which is how the dialog tells that no
    // radio runs.
    if (runningPort != 0) {
        choice.running = FillPlaceholders(gtex.GetFirstLine(kSimulatedRadioRunningKey),
                                          {{"{port}", std::to_string(runningPort)}});
        choice.stopButton = gtex.GetLine(kSimulatedRadioItemsKey, kStopLine);
    }
    choice.initialMemory =
        FillPlaceholders(gtex.GetLine(kSimulatedRadioItemsKey, kInitialMemoryLine),
                         {{"{model}", gtex.GetLine("GI_AppInd_Model", modelType)}});
    choice.fileMemory = gtex.GetLine(kSimulatedRadioItemsKey, kFileMemoryLine);
    choice.fileName = gtex.GetLine(kSimulatedRadioItemsKey, kFileNameLine);
    choice.browseButton = gtex.GetLine(kSimulatedRadioItemsKey, kBrowseLine);
    choice.startButton = gtex.GetLine(kSimulatedRadioItemsKey, kStartLine);
    choice.cancelButton = gtex.GetLine(kSimulatedRadioItemsKey, kCancelLine);
    return choice;
}

bool CanStartSimulatedRadio(bool fromFile, const std::string& path) {
    // From the initial memory Start is always allowed; from a file, only when the path holds a
    // character other than a space or a tab, so "  " fails and " a" passes.
    return !fromFile || path.find_first_not_of(" \t") != std::string::npos;
}

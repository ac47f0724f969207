/*
 * Puts text into the status bar's message panel by sending it through the event manager, always
 * with the same fixed pair of text and background colours. The key-based calls fetch the overlay
 * text through host.Text first.
 */
#include "model/engine_status.h"

#include "base/event_manager.h"
#include "model/engine_host.h"

namespace {

constexpr int32_t kWindowTextColour = static_cast<int32_t>(0x80000008u);
constexpr int32_t kButtonFaceColour = static_cast<int32_t>(0x8000000Fu);

}  // namespace

void ClearStatus(cmcEngineHost& host) {
    host.Events().SendText(cmcEvCode::StatusMessage, kWindowTextColour, kButtonFaceColour, "");
}

void ShowStatus(cmcEngineHost& host, const std::string& key) {
    ShowStatusText(host.Events(), host.Text(key));
}

void ShowStatusText(cmcEngineHost& host, const std::string& text) {
    ShowStatusText(host.Events(), text);
}

void ShowStatusText(cmcEvMan& events, const std::string& text) {
    events.SendText(cmcEvCode::StatusMessage, kWindowTextColour, kButtonFaceColour, text);
}

void ShowStatusLater(cmcEngineHost& host, const std::string& key) {
    // PostText queues the message instead of sending it straight away.
    host.Events().PostText(cmcEvCode::StatusMessage, kWindowTextColour, kButtonFaceColour,
                           host.Text(key));
}

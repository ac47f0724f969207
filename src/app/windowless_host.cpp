/*
 * Stands in as the engine's host for as long as it lives and records, instead of showing, the
 * selection list or entry dialog a cell asks for.
 */
#include "app/windowless_host.h"

#include "model/cell_call.h"
#include "model/cell_request.h"

cuiWindowlessHost::cuiWindowlessHost(cmcEngineHost& inner) : m_inner(inner) {
    SetEngineHost(this);
}

cuiWindowlessHost::~cuiWindowlessHost() {
    SetEngineHost(&m_inner);
}

std::optional<cuiWindowlessHost::Window> cuiWindowlessHost::TakeWindow() {
    std::optional<Window> window = std::move(m_window);
    // Moving out of an optional leaves it engaged, so the reset is what makes a second call return
    // nothing.
    m_window.reset();
    return window;
}

void cuiWindowlessHost::OpenSelectionList(const clsCellCall& call, const std::string& sheetKey,
                                          int32_t label, int32_t) {
    // A request without a capsule is dropped and leaves any earlier window in place.
    if (call.capsule == nullptr) return;
    m_window = Window{true, *call.capsule, sheetKey, label, "", 0};
}

void cuiWindowlessHost::OpenEntryDialog(const clsCellCall& call, const std::string& text,
                                        int32_t mode) {
    if (call.capsule == nullptr) return;
    m_window = Window{false, *call.capsule, "", 0, text, mode};
}

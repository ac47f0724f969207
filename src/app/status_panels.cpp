/*
 * Keeps the status bar's panel widths. The mode panels keep their own widths, and Resize splits
 * what they leave between the message panel, always first, and the port panel, always last. Every
 * change of panels or port width calls Resize again with the last bar width.
 */
#include "app/status_panels.h"

#include <algorithm>

cuiStatusPanels::cuiStatusPanels() {
    m_panels.push_back({clsKind::Message, 0});
    m_panels.push_back({clsKind::Port, kMinPortWidth});
}

void cuiStatusPanels::AddModePanel(int32_t width) {
    // The port panel is saved, its slot becomes the new mode panel, and it is appended again after
    // it, so it stays last.
    const datPanel last = m_panels.back();
    m_panels.back() = {clsKind::Mode, width};
    m_drawnMode = static_cast<int32_t>(m_panels.size()) - 1;
    m_panels.push_back(last);
    Resize(m_barWidth);
}

void cuiStatusPanels::SetPortWidth(int32_t width) {
    m_portWidth = std::max(width, kMinPortWidth);
    Resize(m_barWidth);
}

void cuiStatusPanels::Resize(int32_t barWidth) {
    m_barWidth = barWidth;
    int32_t modes = 0;
    for (const datPanel& panel : m_panels) {
        if (panel.kind == clsKind::Mode) modes += panel.width;
    }
    // The port text is cut before the message panel drops below its least width.
    const int32_t port =
        std::clamp(barWidth - modes - kMinMessageWidth, kMinPortWidth, m_portWidth);
    m_panels.back().width = port;
    m_panels.front().width = std::max(barWidth - modes - port, kMinMessageWidth);
}

int32_t cuiStatusPanels::LeftOf(int32_t index) const {
    int32_t left = 0;
    // An index past the last panel gives the right edge of the last panel.
    for (int32_t i = 0; i < index && i < static_cast<int32_t>(m_panels.size()); ++i)
        left += m_panels[static_cast<size_t>(i)].width;
    return left;
}

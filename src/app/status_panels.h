#pragma once

#include <cstdint>
#include <vector>

// The panels of the main window's status bar, left to right: the message panel, which takes the
// free width; one panel for each mode entered; and the port panel last. Each mode entered turns
// the last panel into a mode panel as wide as the mode text and appends a new port panel like it;
// only the newest mode panel is drawn, with the text of every mode entered so far. The port panel
// shows the port a clone will use: it is as wide as its text asks, but gives way down to
// kMinPortWidth so that the message panel keeps kMinMessageWidth.
class cuiStatusPanels {
public:
    enum class clsKind { Message, Mode, Port };
    struct datPanel {
        clsKind kind;
        int32_t width;
    };
    // The port panel's width before its text is measured, and the least it gives way to.
    static constexpr int32_t kMinPortWidth = 50;
    // The message panel never gets narrower.
    static constexpr int32_t kMinMessageWidth = 100;

    cuiStatusPanels();

    // A mode was entered; width is its panel's (the mode text's with a margin).
    void AddModePanel(int32_t width);
    // The width the port panel's text asks for (the text's with a margin).
    void SetPortWidth(int32_t width);
    // The message panel and the port panel share what the mode panels leave of barWidth.
    void Resize(int32_t barWidth);

    const std::vector<datPanel>& Panels() const { return m_panels; }
    // The panel that shows the mode text; -1 before a mode is entered.
    int32_t DrawnModePanel() const { return m_drawnMode; }
    // The port panel: always the last.
    int32_t PortPanel() const { return static_cast<int32_t>(m_panels.size()) - 1; }
    // The left edge of panel index.
    int32_t LeftOf(int32_t index) const;

private:
    std::vector<datPanel> m_panels;
    int32_t m_drawnMode = -1;
    int32_t m_barWidth = 0;
    int32_t m_portWidth = kMinPortWidth;
};

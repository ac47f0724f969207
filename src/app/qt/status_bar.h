#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

#include "app/status_panels.h"

class cmcGTex;
struct cmcEvent;
class cuiMain;

// The status bar's last panel: the port the next clone will use, where it leads and at which
// speed. It is a label of its own so that a screen reader finds and reads it; it paints its text
// cut short with an ellipsis when the bar is narrow, and a double-click runs onDoubleClick.
class cuiQtPortPanel : public QLabel {
    Q_OBJECT
public:
    cuiQtPortPanel(std::function<void()> onDoubleClick, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onDoubleClick;
};

// The main window's status bar, drawn by itself: the controller's message in its colours in the
// first panel, the mode text white on dark red in the newest mode panel, and the port panel last.
// The port panel follows the settings on event 2 and whenever ShowPort is called (the menu's
// speed entries change the settings without an event), and looks again when the window becomes
// active or enabled, as a cable may have been plugged in meanwhile.
class cuiQtStatusBar : public QWidget {
    Q_OBJECT
public:
    // modeText gives the controller's mode text.
    cuiQtStatusBar(cuiMain& main, cmcGTex& store, std::function<std::string()> modeText,
                   QWidget* parent);
    ~cuiQtStatusBar() override;

    // A mode was entered: its panel is as wide as the mode text and a margin.
    void AddModePanel(const std::string& modeText);
    // The port panel shows the port settings as they are now.
    void ShowPort();
    const cuiStatusPanels& Panels() const { return m_panels; }
    cuiQtPortPanel& PortPanel() { return *m_portPanel; }
    // A panel's rectangle in the bar.
    QRect PanelRect(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static void OnEvent(void* context, const cmcEvent& event);
    // The port panel's place after the panels changed.
    void PlacePortPanel();

    cuiMain& m_main;
    cmcGTex& m_store;
    std::function<std::string()> m_modeText;
    cuiStatusPanels m_panels;
    cuiQtPortPanel* m_portPanel;
};

// The colour the mode panel is filled with.
constexpr QRgb kModePanelColour = qRgb(128, 0, 0);
// A double-click on the port panel chooses the port from the descriptions of the system's ports.
constexpr int32_t kPortPanelDialogMode = 2;

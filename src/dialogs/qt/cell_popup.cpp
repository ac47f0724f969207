#include "dialogs/qt/cell_popup.h"

#include <QEvent>

#include "platform/qt/qt_text.h"
#include "sheets/cell_heading.h"

namespace {

// Watches the popup: activates it when shown, closes it once it lost the activation it had.
class cuiPopupActivation : public QObject {
public:
    explicit cuiPopupActivation(QDialog& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window) return false;
        if (event->type() == QEvent::Show) {
            // Once the window is on the screen: a window not yet mapped cannot be activated.
            QMetaObject::invokeMethod(
                &m_window,
                [window = &m_window] {
                    window->raise();
                    window->activateWindow();
                },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::Hide) {
            // Closed with the keyboard (Enter, Escape, OK), the window gives it back to the window
            // it was opened from, also where no window manager would.
            QWidget* owner = m_window.parentWidget();
            if (m_giveBack && owner != nullptr) owner->window()->activateWindow();
            m_giveBack = false;
        } else if (event->type() == QEvent::ActivationChange) {
            if (m_window.isActiveWindow()) {
                m_active = true;
            } else if (m_active && m_window.isHidden()) {
                // The window itself is going: the keyboard it had returns to its owner.
                m_giveBack = true;
            } else if (m_active) {
                // Clicking elsewhere: once the activation has moved on, not inside its change.
                QMetaObject::invokeMethod(&m_window, &QWidget::close, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QDialog& m_window;
    bool m_active = false;
    bool m_giveBack = false;
};

}  // namespace

void BehaveAsCellPopup(QDialog& window) {
    window.installEventFilter(new cuiPopupActivation(window));
}

QString CellPopupName(const cmcCellCapsule& owner, const std::string& format,
                      const std::string& caption) {
    const std::string name = RequestCellName(owner, format);
    return FromCoreText(name.empty() ? caption : name);
}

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
            m_window.raise();
            m_window.activateWindow();
        } else if (event->type() == QEvent::ActivationChange) {
            if (m_window.isActiveWindow()) {
                m_active = true;
            } else if (m_active && m_window.isVisible()) {
                // Once the activation has moved on, not inside its change.
                QMetaObject::invokeMethod(&m_window, &QWidget::close, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QDialog& m_window;
    bool m_active = false;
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

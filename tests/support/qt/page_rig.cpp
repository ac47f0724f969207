/*
 * Hosts one sheet page at a time in a plain test window for Qt tests. The page is wired to the
 * rig's events, settings and main controller and to timers and popup records the rig owns. Open
 * builds the page; FocusGrid and Render act on it, so a page must be open first.
 */
#include "support/qt/page_rig.h"

#include <QApplication>
#include <QVBoxLayout>

#include "app/main_controller.h"
#include "app/radio_controller.h"
#include "sheets/qt/qt_grid.h"

QPalette clsTestPalette::Light() {
    // Starts from the application palette and fixes base, text, highlight, button and window
    // colours, so rendered pixels do not depend on the desktop's theme.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Button, QColor(240, 240, 240));
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    return palette;
}

QPalette clsTestPalette::Dark() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Highlight, QColor(40, 90, 200));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Button, QColor(50, 50, 50));
    palette.setColor(QPalette::Window, QColor(45, 45, 45));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    return palette;
}

PageRig::PageRig() {
    rig.Main().Setup(nullptr, {"ktv818x"});
    window.setPalette(clsTestPalette::Light());
    // The layout takes the window as parent; zero margins let the page fill the window.
    new QVBoxLayout(&window);
    window.layout()->setContentsMargins(0, 0, 0, 0);
}

PageRig::~PageRig() {
    // Releasing the page in the body happens before any member is destroyed, while the window and
    // rig it was given still exist.
    m_page.reset();
}

cuiSheetPage& PageRig::Open(const std::string& name, int width, int height,
                            const std::optional<datGridPlace>& place) {
    // An earlier page is released before the next one is built.
    m_page.reset();
    window.resize(width, height);
    window.show();
    clsSheetServices services;
    services.events = &rig.Events();
    services.settings = &rig.Environ().Settings();
    services.columnWidths = &rig.Environ();
    services.timers = &scheduler;
    services.popupMenus = &popups;
    services.cellNotes = &rig.Main();
    datSheetPageSetup setup{rig.GTex(), services, RadioSheetState(rig.Main()),
                            images,     nullptr,  false};
    // Popup requests are recorded in popupsShown instead of showing a menu.
    setup.showPopupMenu = [this](const QPoint& at) { popupsShown.push_back(at); };
    datSheetOpening opening;
    opening.name = name;
    opening.place = place;
    auto view = CreateSheetPage(&window, opening, setup);
    // The static cast takes the created view to be a cuiSheetPage.
    m_page.reset(static_cast<cuiSheetPage*>(view.release()));
    window.layout()->addWidget(m_page.get());
    m_page->Show();
    // Pending show and layout events run before the page is returned.
    QApplication::processEvents();
    return *m_page;
}

bool PageRig::FocusGrid() {
    window.activateWindow();
    // The window is made active so that the grid can take keyboard focus.
    QApplication::setActiveWindow(&window);
    m_page->FocusGrid();
    QApplication::processEvents();
    return m_page->Grid().HasFocus();
}

QImage PageRig::Render() {
    QWidget* viewport = m_page->Grid().viewport();
    QImage image(viewport->size(), QImage::Format_RGB32);
    viewport->render(&image);
    return image;
}

/*
 * Drives the print preview and its setting dialog and saves pictures of them and of the printing
 * window, with printing sent to printed.pdf in the pictures' folder instead of a printer. The
 * scene returns false without pictures when no preview window appears, and waits for printing to
 * end before returning.
 */
#include <QAction>
#include <QDir>
#include <QPrinter>
#include <QToolBar>
#include <memory>

#include "app/qt/main_window.h"
#include "platform/qt/qt_text.h"
#include "print/qt/pdf_output.h"
#include "print/qt/preview_window.h"
#include "print/qt/print_devices.h"
#include "print/qt/print_setting_dialog.h"
#include "print/qt/printing_window.h"
#include "print/qt/window_printing.h"
#include "scenes.h"

namespace {

// A printer that prints into a PDF in the pictures' folder; its setup needs no dialog.
class ShotPrintDevices : public cuiPrintDevices {
public:
    // m_installed answers HasPrinter; SetUpPrinter always succeeds and ignores the parent widget,
    // since no dialog is shown.
    ShotPrintDevices(bool installed, QString path) : m_installed(installed), m_path(path) {}
    bool HasPrinter() override { return m_installed; }
    bool SetUpPrinter(QPrinter& printer, QWidget*) override {
        SetUpPdfPrinter(printer, ToCorePath(m_path));
        return true;
    }

private:
    bool m_installed;
    QString m_path;
};

// Triggers the preview's toolbar action and gives the preview 200 ms to react.
void Press(cuiPreviewWindow& preview, clsPreviewButton button) {
    preview.Button(button)->trigger();
    Wait(200);
}

}  // namespace

bool ShootPrinting(const datShotContext& context) {
    cuiQtPrinting& printing = context.window.Printing();
    printing.SetDevices(
        std::make_unique<ShotPrintDevices>(true, context.folder + QStringLiteral("/printed.pdf")));
    printing.PrintSheets(true);
    Wait(500);
    cuiPreviewWindow* preview = printing.Preview();
    if (preview == nullptr) return false;
    bool saved = Save(context, *preview, QStringLiteral("print_preview.png"));
    Press(*preview, clsPreviewButton::NextPage);
    Press(*preview, clsPreviewButton::Zoom);
    saved &= Save(context, *preview, QStringLiteral("print_preview_zoom.png"));
    Press(*preview, clsPreviewButton::Zoom);
    preview->OpenSetting();
    Wait(300);
    if (cuiPrintSettingDialog* setting = preview->SettingDialog()) {
        saved &= Save(context, *setting, QStringLiteral("print_setting.png"));
        setting->reject();
    }
    Wait(200);
    Press(*preview, clsPreviewButton::Print);
    if (cuiPrintingWindow* window = printing.PrintingWindow()) {
        // The printing window is grabbed only if it exists right after the press, 30 ms later.
        Wait(30);
        saved &= Save(context, *window, QStringLiteral("print_printing.png"));
    }
    // Waits in 100 ms steps, with no limit, until printing ends.
    while (printing.IsPrinting())
        Wait(100);
    Wait(300);
    return saved;
}

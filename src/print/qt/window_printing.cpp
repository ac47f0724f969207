#include "print/qt/window_printing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "app/program.h"
#include "base/event_codes.h"
#include "platform/host.h"
#include "platform/string_format.h"
#include "print/print_job_sheets.h"
#include "print/qt/pdf_output.h"
#include "print/qt/preview_pages.h"
#include "print/qt/preview_window.h"
#include "print/qt/print_devices.h"
#include "print/qt/printing_window.h"
#include "print/qt/sheet_printer.h"
#include "sheets/qt/sheet_page.h"

namespace {

// The screen resolution the preview shows the pages at; 96 without a screen.
int32_t ScreenPpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ppi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return std::max(static_cast<int32_t>(std::lround(ppi)), 1);
}

}  // namespace

cuiQtPrinting::cuiQtPrinting(datPrintingWindow window, indProgram& program, cmcHost& host)
    : m_owner(std::move(window)),
      m_window(m_owner.window),
      m_program(program),
      m_host(host),
      m_devices(std::make_unique<cuiSystemPrintDevices>()),
      m_job(program.Timers(),
            {[this] { BeginDocument(); }, [this](const std::string& sheet) { PrintSheet(sheet); },
             [this] { EndDocument(); }, [this] { PrintingEnded(); }}) {}

cuiQtPrinting::~cuiQtPrinting() {
    delete m_preview;
    delete m_printingWindow;
}

cuiPreviewWindow* cuiQtPrinting::Preview() const {
    return m_preview;
}

cuiPrintingWindow* cuiQtPrinting::PrintingWindow() const {
    return m_printingWindow;
}

void cuiQtPrinting::SetDevices(std::unique_ptr<cuiPrintDevices> devices) {
    m_devices = std::move(devices);
}

std::vector<std::string> cuiQtPrinting::SheetNames(bool all) {
    indMain& main = m_program.Main();
    if (!all) {
        if (main.CurrentSheet() == nullptr || main.CurrentSheetName().empty()) return {};
        return {main.CurrentSheetName()};
    }
    return m_owner.treeSheets ? m_owner.treeSheets() : std::vector<std::string>();
}

clsSheetServices cuiQtPrinting::PrintServices() {
    // A sheet built for the paper sends no events and builds no menus; it reads the font size
    // percentage and the column widths the pages on screen stored.
    clsSheetServices services;
    services.settings = &m_program.Environ().Settings();
    services.columnWidths = &m_program.Environ();
    return services;
}

void cuiQtPrinting::PrintSheets(bool all) {
    if (m_preview || m_job.IsRunning()) return;
    // An edit in progress belongs in the pages, and the page in view's column widths too.
    m_program.Events().Send(cmcEvCode::EndEditing, 0, 0);
    if (auto* page = static_cast<cuiSheetPage*>(m_program.Main().CurrentSheet()))
        page->Sheet().SaveColumnWidths();
    const std::vector<std::string> sheets = SheetNames(all);
    if (sheets.empty()) return;
    m_texts = ReadPreviewTexts(m_program.GTex());

    if (!m_devices->HasPrinter()) {
        // The usual laptop: no printer, but a PDF prints anywhere.
        const cmcMessageAnswer answer =
            m_host.ShowMessage(m_texts.caption, m_texts.noPrinter + "\n\n" + m_texts.offerPdf,
                               cmcMessageIcon::Error, cmcMessageButtons::OkCancel);
        if (answer != cmcMessageAnswer::Ok) return;
        m_pdfPaper = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetUpPdfPrinter(*m_pdfPaper, "");
        OpenPreview(*m_pdfPaper, false, sheets);
        return;
    }
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_devices->SetUpPrinter(*m_printer, &m_window)) return;
    m_pdfPaper.reset();
    OpenPreview(*m_printer, true, sheets);
}

void cuiQtPrinting::OpenPreview(QPagedPaintDevice& device, bool canPrint,
                                const std::vector<std::string>& sheets) {
    m_pages = std::make_unique<cuiPreviewPages>(device, m_program.GTex(),
                                                RadioSheetState(m_program.Main()), PrintServices(),
                                                kPdfScreenPpi, ScreenPpi());
    m_host.SetBusyCursor(true);
    m_pages->LayOut(sheets, m_program.Environ().Settings().fontSizePrinter);
    m_host.SetBusyCursor(false);
    m_preview = new cuiPreviewWindow(
        &m_window, *m_pages, m_texts, m_owner.toolBarImages, canPrint,
        {[this] { SavePdf(); }, [this](int32_t points) { ChangeFontSize(points); }});
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(m_preview, &QDialog::finished, m_preview, [this, canPrint](int result) {
        // The preview goes once its closing is over; from now on it is not open.
        m_preview = nullptr;
        PreviewClosed(canPrint && result == QDialog::Accepted);
    });
    m_preview->PlaceOnDesktop();
    m_preview->open();
}

void cuiQtPrinting::ChangeFontSize(int32_t points) {
    m_program.Environ().Settings().fontSizePrinter = points;
    m_host.SetBusyCursor(true);
    m_pages->LayOut(m_pages->Sheets(), points);
    m_host.SetBusyCursor(false);
}

void cuiQtPrinting::SavePdf() {
    const datFileDialog dialog =
        PdfSaveDialog(m_texts.pdfExtension, m_texts.pdfFilter, m_program.Main().GetDocumentPath(),
                      m_host.DocumentsFolder());
    const std::string path = m_host.AskSavePath(dialog);
    if (path.empty()) return;
    datPdfRequest request;
    // The very pages of the preview: the printer's paper, or A4 without a printer.
    if (!m_pdfPaper && m_printer) request.paper = PdfPaperOf(*m_printer);
    request.fontPoints = m_pages->FontPoints();
    request.services = PrintServices();
    int32_t pages = 0;
    m_host.SetBusyCursor(true);
    const PdfResult result = WriteSheetsPdf(path, m_pages->Sheets(), m_program.GTex(),
                                            RadioSheetState(m_program.Main()), request, &pages);
    m_host.SetBusyCursor(false);
    if (result == PdfResult::Written) {
        if (m_preview)
            m_preview->ShowStatusMessage(
                StringPrintf(m_texts.pdfWritten.c_str(), pages, path.c_str()));
        return;
    }
    const std::string& text = result == PdfResult::NoPages ? m_texts.pdfNoPages : m_texts.pdfFailed;
    m_host.ShowMessage(m_texts.caption, StringPrintf(text.c_str(), path.c_str()),
                       cmcMessageIcon::Warning, cmcMessageButtons::Ok);
}

void cuiQtPrinting::PreviewClosed(bool print) {
    if (!print) {
        m_host.EnableMainWindow(true);
        return;
    }
    m_host.EnableMainWindow(false);
    // The printing window is a window of its own beside the disabled main window, so that its
    // Cancel button stays enabled; it stays above the main window all the same.
    m_printingWindow = new cuiPrintingWindow(nullptr, m_texts, [this] { m_job.Cancel(); });
    m_printingWindow->winId();
    if (QWindow* owner = m_window.windowHandle())
        m_printingWindow->windowHandle()->setTransientParent(owner);
    m_printingWindow->ShowOverOwner(&m_window);
    m_job.Start(m_pages->Sheets());
}

void cuiQtPrinting::BeginDocument() {
    m_printFailed = false;
    m_sheetPrinter = std::make_unique<cuiSheetPrinter>(
        *m_printer, m_program.GTex(), RadioSheetState(m_program.Main()), PrintServices(),
        m_pages->FontPoints(), kPdfScreenPpi);
    // The Cancel button is heard between the pages of a sheet too.
    m_sheetPrinter->SetAfterPage([] { QCoreApplication::processEvents(); });
}

void cuiQtPrinting::PrintSheet(const std::string& sheet) {
    m_sheetPrinter->PrintSheet(sheet, m_job.Cancelled());
}

void cuiQtPrinting::EndDocument() {
    m_printFailed = !m_sheetPrinter->End();
    m_sheetPrinter.reset();
}

void cuiQtPrinting::PrintingEnded() {
    // The job's tick ends the printing, never the window's own Cancel: it can go at once.
    delete m_printingWindow;
    m_host.EnableMainWindow(true);
    if (m_printFailed)
        m_host.ShowMessage(m_texts.caption, m_texts.printFailed, cmcMessageIcon::Error,
                           cmcMessageButtons::Ok);
}

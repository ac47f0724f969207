/*
 * Paints sheets onto one paged device, page by page. Each PrintSheet call builds the sheet at the
 * device's vertical resolution, cuts it into pages for the frame's content rectangle, and draws
 * the frame and cells of each page. The painter begins on the first page of the whole run, and
 * newPage comes before every later page, across sheets. After a failure, further pages and sheets
 * are skipped, and End returns false. The destructor ends a painter that is still active.
 */
#include "print/qt/sheet_printer.h"

#include <QPagedPaintDevice>

#include "print/print_sheet.h"
#include "print/qt/page_painter.h"
#include "print/sheet_pages.h"

cuiSheetPrinter::cuiSheetPrinter(QPagedPaintDevice& device, cmcGTex& store,
                                 const clsRadioSheetState& state, const clsSheetServices& services,
                                 int32_t fontPoints, int32_t screenPpi)
    : m_device(device),
      m_store(store),
      m_state(state),
      m_services(services),
      m_fontPoints(fontPoints),
      m_screenPpi(screenPpi),
      m_dpi(device.logicalDpiY()),
      m_texts(ReadPrintTexts(store)),
      m_measure(device) {}

cuiSheetPrinter::~cuiSheetPrinter() {
    if (m_painter.isActive()) m_painter.end();
}

int32_t cuiSheetPrinter::PrintSheet(const std::string& nameSpec, const bool& cancelled) {
    // Once the device has failed, further sheets print nothing and count 0 pages.
    if (m_failed) return 0;
    const clsPageFrame frame =
        PrinterPageFrame(m_texts, m_device.width(), m_device.height(), m_dpi);
    cuiPrintSheet sheet(m_store, nameSpec, m_measure, m_services, m_state, m_dpi, m_screenPpi);
    // The count returned is ProduceSheetPages's; pages skipped after a failure inside the callback
    // are not added to m_pages.
    return ProduceSheetPages(sheet, frame.content, PrintFontHeight(m_fontPoints, m_dpi), cancelled,
                             [&](const clsProducedPage& page) {
                                 if (m_failed) return;
                                 if (m_pages == 0) {
                                     // The first page opens the document through begin, with no
                                     // newPage call, so a run that prints nothing never begins the
                                     // painter.
                                     if (!m_painter.begin(&m_device)) {
                                         m_failed = true;
                                         return;
                                     }
                                 } else if (!m_device.newPage()) {
                                     m_failed = true;
                                     return;
                                 }
                                 DrawPageFrame(m_painter, frame, sheet.Sheet().TitleFont(),
                                               sheet.Sheet().PrintedTitle(), m_texts);
                                 DrawPageCells(m_painter, sheet, page.block, frame.content.left,
                                               frame.content.top);
                                 ++m_pages;
                                 // Runs after the page is counted; the printing passes
                                 // processEvents here so that a Cancel click can set the flag
                                 // before the next page.
                                 if (m_afterPage) m_afterPage();
                             });
}

bool cuiSheetPrinter::End() {
    // A failing end, or any earlier failure, makes the result false; with no page printed the
    // painter is inactive and End returns true.
    if (m_painter.isActive()) m_failed = !m_painter.end() || m_failed;
    return !m_failed;
}

/*
 * Lays sheets out into page records for a printer's or PDF writer's page size and resolution, then
 * redraws any one page on a screen-resolution bitmap for the preview. LayOut must run before
 * Render or TitleOf find any page. It builds each sheet at device resolution, lets
 * ProduceSheetPages split it, and keeps a record and the sheet's printed title for each page.
 * Render rebuilds only the asked page's sheet at screen resolution and stretches its block to the
 * record's extent, so the preview keeps the device's pagination.
 */
#include "print/qt/preview_pages.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "print/print_sheet.h"
#include "print/qt/device_text_measure.h"
#include "print/qt/page_painter.h"
#include "print/sheet_pages.h"

namespace {

constexpr double kInchesPerMetre = 39.37007874015748;

}  // namespace

cuiPreviewPages::cuiPreviewPages(QPagedPaintDevice& device, cmcGTex& store,
                                 const clsRadioSheetState& state, const clsSheetServices& services,
                                 int32_t sheetPpi, int32_t screenPpi)
    : m_device(device),
      m_store(store),
      m_state(state),
      m_services(services),
      m_sheetPpi(sheetPpi),
      m_screenPpi(screenPpi),
      m_dpi(device.logicalDpiY()),
      m_texts(ReadPrintTexts(store)) {}

int32_t cuiPreviewPages::LayOut(const std::vector<std::string>& sheets, int32_t fontPoints) {
    m_sheets = sheets;
    m_fontPoints = fontPoints;
    // Records and titles are cleared and refilled together, so m_titles[i] stays the title of page
    // i.
    m_records.clear();
    m_titles.clear();
    const clsPageFrame frame =
        PrinterPageFrame(m_texts, m_device.width(), m_device.height(), m_dpi);
    cuiDeviceTextMeasure measure(m_device);
    const bool cancelled = false;
    for (const std::string& name : sheets) {
        // Each sheet is built and measured on the device at its dpi, with its rules and insets
        // scaled from m_sheetPpi.
        cuiPrintSheet sheet(m_store, name, measure, m_services, m_state, m_dpi, m_sheetPpi);
        ProduceSheetPages(
            sheet, frame.content, PrintFontHeight(fontPoints, m_dpi), cancelled,
            [&](const clsProducedPage& page) {
                m_records.push_back(MakePageRecord(name, frame.margins, page.extent, page.block,
                                                   page.fontHeight, m_screenPpi, m_dpi));
                m_titles.push_back(sheet.Sheet().PrintedTitle());
            });
    }
    return PageCount();
}

clsPixelSize cuiPreviewPages::BitmapSize() const {
    return PreviewBitmapSize(m_device.width(), m_device.height(), m_screenPpi, m_dpi);
}

QImage cuiPreviewPages::Render(int32_t page) const {
    const clsPixelSize size = BitmapSize();
    QImage bitmap(size.width, size.height, QImage::Format_RGB32);
    // Texts are measured and drawn on the bitmap at the screen's resolution.
    const auto dotsPerMetre = static_cast<int>(std::lround(m_screenPpi * kInchesPerMetre));
    bitmap.setDotsPerMeterX(dotsPerMetre);
    bitmap.setDotsPerMeterY(dotsPerMetre);
    bitmap.fill(Qt::white);
    {
        QPainter painter(&bitmap);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, size.width - 1, size.height - 1);
        // A page outside the range still gets the white page and its border, only with no content.
        if (page >= 0 && page < PageCount()) DrawPage(painter, bitmap, page);
    }
    return bitmap;
}

void cuiPreviewPages::DrawPage(QPainter& painter, QPaintDevice& bitmap, int32_t page) const {
    const datPageRecord& record = m_records[static_cast<size_t>(page)];
    cuiDeviceTextMeasure measure(bitmap);
    cuiPrintSheet sheet(m_store, record.sheetName, measure, m_services, m_state, m_screenPpi,
                        m_screenPpi);
    // A record with no font height falls back to the print font size at screen resolution.
    sheet.Build(record.fontHeight != 0 ? record.fontHeight
                                       : PrintFontHeight(m_fontPoints, m_screenPpi));
    // An unprintable sheet leaves the page blank apart from the border.
    if (!sheet.IsPrintable()) return;
    const clsPageFrame frame =
        PageFrameGeometry(record.margins, FontPixelHeight(m_texts.frameFontPoints, m_screenPpi));
    DrawPageFrame(painter, frame, sheet.Sheet().TitleFont(), sheet.Sheet().PrintedTitle(), m_texts);
    // Stretching the block to the record's extent makes the columns and rows fill the space the
    // device's page gave them, whatever sizes the screen-resolution build gave them.
    sheet.FitBlockTo(record.block, record.extent.right - record.extent.left,
                     record.extent.bottom - record.extent.top);
    DrawPageCells(painter, sheet, record.block, record.extent.left, record.extent.top);
}

std::string cuiPreviewPages::TitleOf(int32_t page) const {
    if (page < 0 || page >= PageCount()) return {};
    return m_titles[static_cast<size_t>(page)];
}

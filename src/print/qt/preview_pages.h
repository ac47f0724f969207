#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "print/page_record.h"
#include "print/preview_layout.h"
#include "print/print_texts.h"
#include "sheets/radio_sheet.h"
#include "sheets/sheet_services.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class cmcGTex;

// The pages of the preview: the sheets laid out on the printer's pages (page records in screen
// pixels), and each page drawn again on a bitmap of the paper's size at the screen's resolution,
// its sheet built for the bitmap and stretched to the extent the printer's page has.
class cuiPreviewPages {
public:
    // device: the printer (or the PDF writer) the pages are laid out for; it outlives this.
    // sheetPpi: the screen resolution the printed sheets' rules and insets are scaled from;
    // screenPpi: the resolution the preview shows the pages at.
    cuiPreviewPages(QPagedPaintDevice& device, cmcGTex& store, const clsRadioSheetState& state,
                    const clsSheetServices& services, int32_t sheetPpi, int32_t screenPpi);

    // Lays the sheets out again at the print font size; returns the number of pages.
    int32_t LayOut(const std::vector<std::string>& sheets, int32_t fontPoints);
    const std::vector<datPageRecord>& Records() const { return m_records; }
    const std::vector<std::string>& Sheets() const { return m_sheets; }
    int32_t FontPoints() const { return m_fontPoints; }
    int32_t PageCount() const { return static_cast<int32_t>(m_records.size()); }

    clsPixelSize BitmapSize() const;
    // The page (0-based) on a white bitmap with a black border; an empty one for a page that
    // does not exist.
    QImage Render(int32_t page) const;
    // The printed title of the page's sheet; "" for none.
    std::string TitleOf(int32_t page) const;

private:
    void DrawPage(QPainter& painter, QPaintDevice& bitmap, int32_t page) const;

    QPagedPaintDevice& m_device;
    cmcGTex& m_store;
    clsRadioSheetState m_state;
    clsSheetServices m_services;
    int32_t m_sheetPpi;
    int32_t m_screenPpi;
    int32_t m_dpi;
    datPrintTexts m_texts;
    std::vector<std::string> m_sheets;
    int32_t m_fontPoints = 10;
    std::vector<datPageRecord> m_records;
    std::vector<std::string> m_titles;  // per page
};

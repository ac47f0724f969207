/*
 * Writes a list of sheets as a PDF through the same sheet printer a paper printer uses, on a
 * default A4 page or on a printer's copied page layout. WriteSheetsPdf sets up a QPrinter for PDF
 * output to a temporary path and prints each sheet in order. It moves that file onto the target
 * path only when the output ended well and held pages.
 */
#include "print/qt/pdf_output.h"

#include <QPageSize>
#include <QPrinter>
#include <filesystem>
#include <system_error>

#include "platform/qt/qt_text.h"
#include "print/qt/sheet_printer.h"

datPdfPaper PdfPaperOf(const QPrinter& printer) {
    return {printer.pageLayout(), printer.resolution(), printer.fullPage()};
}

void SetUpPdfPrinter(QPrinter& printer, const std::string& path, const datPdfPaper& paper) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FromCorePath(path));
    printer.setResolution(paper.dpi);
    printer.setFullPage(paper.fullPage);
    if (paper.layout) {
        printer.setPageLayout(*paper.layout);
    } else {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    printer.setCreator(QStringLiteral("ktv818x"));
}

PdfResult WriteSheetsPdf(const std::string& path, const std::vector<std::string>& sheets,
                         cmcGTex& store, const clsRadioSheetState& state,
                         const datPdfRequest& request, int32_t* pages) {
    const std::filesystem::path target(path);
    std::filesystem::path partial = target;
    partial += ".part";
    int32_t printed = 0;
    bool written = false;
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, partial.string(), request.paper);
        cuiSheetPrinter sheetPrinter(printer, store, state, request.services, request.fontPoints,
                                     kPdfScreenPpi);
        // Nothing can cancel a PDF run, so every sheet is printed.
        const bool cancelled = false;
        for (const std::string& sheet : sheets)
            sheetPrinter.PrintSheet(sheet, cancelled);
        written = sheetPrinter.End();
        printed = sheetPrinter.PagesPrinted();
    }
    // The page count is reported even when the file is not kept.
    if (pages) *pages = printed;
    std::error_code error;
    // Example: for path "a.pdf" the pages go to "a.pdf.part", which is renamed to "a.pdf" only
    // after End succeeded and at least one page was printed.
    if (written && printed > 0) std::filesystem::rename(partial, target, error);
    // Any failure, including a failed rename, removes the partial file. A successful run with zero
    // pages reports NoPages, and every other failure reports WriteFailed.
    if (!written || printed == 0 || error) {
        std::filesystem::remove(partial, error);
        return written && printed == 0 ? PdfResult::NoPages : PdfResult::WriteFailed;
    }
    return PdfResult::Written;
}

PdfResult WriteSheetsPdf(const std::string& path, const std::vector<std::string>& sheets,
                         cmcGTex& store, const clsRadioSheetState& state, int32_t fontPoints,
                         int32_t* pages) {
    datPdfRequest request;
    request.fontPoints = fontPoints;
    return WriteSheetsPdf(path, sheets, store, state, request, pages);
}

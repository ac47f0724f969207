#pragma once

#include <QPageLayout>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sheets/radio_sheet.h"
#include "sheets/sheet_services.h"

class cmcGTex;

// The PDF's page: A4 at the resolution the sheets are built for.
constexpr int32_t kPdfDpi = 600;
// The screen resolution the sheets' rules and insets are scaled from in a PDF.
constexpr int32_t kPdfScreenPpi = 96;

class QPrinter;

// The paper of a PDF: by default A4 portrait at kPdfDpi with the whole sheet drawable (the
// overlay's margins are the only ones); or a printer's paper, its page layout (size, orientation,
// the margins it cannot print on), resolution and full-page mode, so that the PDF holds the very
// pages that printer prints.
struct datPdfPaper {
    std::optional<QPageLayout> layout;
    int32_t dpi = kPdfDpi;
    bool fullPage = true;
};

// The paper of the printer's pages.
datPdfPaper PdfPaperOf(const QPrinter& printer);

// Sets a printer up for PDF output to path ("" for a printer that only measures) on paper.
void SetUpPdfPrinter(QPrinter& printer, const std::string& path, const datPdfPaper& paper = {});

enum class PdfResult { Written, NoPages, WriteFailed };

// What the pages are printed with beside the sheets: the paper, the print font size, and the
// services the sheets load their column widths and font size percentage from (none: the
// defaults).
struct datPdfRequest {
    datPdfPaper paper;
    int32_t fontPoints = 10;
    clsSheetServices services;
};

// Prints the sheets, in order, into a PDF at path, through the same pages a printer gets. The
// file is written beside path under a temporary name and only then takes its place, so a failed
// run never leaves half a file where an old one was. With no page to print nothing is written.
PdfResult WriteSheetsPdf(const std::string& path, const std::vector<std::string>& sheets,
                         cmcGTex& store, const clsRadioSheetState& state,
                         const datPdfRequest& request, int32_t* pages = nullptr);
// The same on the default paper.
PdfResult WriteSheetsPdf(const std::string& path, const std::vector<std::string>& sheets,
                         cmcGTex& store, const clsRadioSheetState& state, int32_t fontPoints,
                         int32_t* pages = nullptr);

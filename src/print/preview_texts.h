#pragma once

#include <string>

#include "overlay/cell_font.h"

class cmcGTex;

// The buttons and images of the preview's toolbar, in the order of the hint lines.
enum class clsPreviewButton : int32_t {
    TopPage = 0,
    PreviousPage,
    NextPage,
    LastPage,
    Zoom,
    Print,
    SavePdf,
    Setting,
};
constexpr int32_t kPreviewButtonCount = 8;

// Everything the preview, its Setting dialog, the printing window and the PDF offer show that
// comes from the overlay.
struct datPreviewTexts {
    std::string caption;  // the program's title: the preview's and every message's caption
    std::string print;    // "&Print"
    std::string savePdf;  // beside it
    std::string setting;  // "&Setting"
    std::string hints[kPreviewButtonCount];
    std::string pageFieldName;  // what a screen reader calls the page field
    std::string viewName;       // and the page image
    std::string settingCaption;
    std::string fontSizeLabel;
    std::string ok;
    std::string cancel;
    std::string buttonSample;  // the Setting dialog's buttons are as wide as this text
    datCellFont font;          // of the preview and its dialog
    std::string noPrinter;     // no printer installed ...
    std::string offerPdf;      // ... and what to do instead
    std::string pdfExtension;
    std::string pdfFilter;
    std::string pdfWritten;  // "%d" pages, "%s" the file
    std::string pdfFailed;   // "%s" the file
    std::string pdfNoPages;  // nothing to save: no page can be printed
    std::string printFailed;
    std::string printingCaption;
    std::string printingText;
    std::string printingCancel;
};

datPreviewTexts ReadPreviewTexts(cmcGTex& store);

// The hint of a toolbar button.
const std::string& HintOf(const datPreviewTexts& texts, clsPreviewButton button);

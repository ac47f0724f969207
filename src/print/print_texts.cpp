/*
 * Reads the printed page frame's settings from the overlay and turns them into a page frame for a
 * printer page of a given pixel size and resolution.
 */
#include "print/print_texts.h"

#include "overlay/gtex.h"

datPrintTexts ReadPrintTexts(cmcGTex& store) {
    datPrintTexts texts;
    texts.margins = ParseMarginsMm(store.GetLine("GI_Sys_Printer_Margins", 0));
    // One field read by the margins' rule: blanks trimmed, anything else 0.
    texts.frameFontPoints = ParseMarginsMm(store.GetLine("GI_Sys_Printer_FrameFont", 0)).left;
    texts.headerRight = store.GetLine("GI_Sys_AppTitleRev", 0);
    texts.footerRight = store.GetLine("GI_Sys_Maker", 0);
    return texts;
}

clsPageFrame PrinterPageFrame(const datPrintTexts& texts, int32_t pageWidth, int32_t pageHeight,
                              int32_t dpi) {
    // The margins in millimetres become a pixel rectangle at dpi, and the frame font's points
    // become a pixel height at the same dpi.
    return PageFrameGeometry(PageMarginRect(texts.margins, pageWidth, pageHeight, dpi),
                             FontPixelHeight(texts.frameFontPoints, dpi));
}

/*
 * Reads every overlay text that the print preview and its dialogs show into one datPreviewTexts,
 * each field taken from a fixed key and line index of the cmcGTex store, and looks up a toolbar
 * button's hint by the button's enum value. Several keys hold more than one line. The hints key
 * holds the eight button hints followed by the page field's and the view's names, so its line
 * indexes run from 0 to kPreviewButtonCount + 1.
 */
#include "print/preview_texts.h"

#include "overlay/cell_obj.h"
#include "overlay/gtex.h"

namespace {

constexpr const char* kAppTitleKey = "GI_Sys_AppTitle";
constexpr const char* kButtonsKey = "GI_Sys_Printer_Preview_Buttons";  // Print, Save PDF, Setting
constexpr const char* kHintsKey = "GI_Sys_Printer_Preview_Hints";      // the buttons', then names
constexpr const char* kSettingKey = "GI_Sys_Printer_Setting";          // caption, label
constexpr const char* kOkCancelKey = "GI_AppInd_Button_OkCancel";
constexpr const char* kButtonSampleKey = "GI_AppInd_Opt_ComSel_SizeOfButtons";
constexpr const char* kDialogCellKey = "CellModel_BasicDialog";
constexpr const char* kNoPrinterKey = "GI_Sys_Printer_NoPrinter";
constexpr const char* kOfferPdfKey = "GI_Sys_Printer_OfferPdf";
constexpr const char* kPdfFileKey = "GI_Sys_Printer_PdfFile";      // extension, filter
constexpr const char* kPdfResultKey = "GI_Sys_Printer_PdfResult";  // written, failed, none
constexpr const char* kPrintFailedKey = "GI_Sys_Printer_Failed";
constexpr const char* kPrintingKey = "GI_Sys_Printer_PrintingDialog";

}  // namespace

datPreviewTexts ReadPreviewTexts(cmcGTex& store) {
    datPreviewTexts texts;
    texts.caption = store.GetFirstLine(kAppTitleKey);
    texts.print = store.GetLine(kButtonsKey, 0);
    texts.savePdf = store.GetLine(kButtonsKey, 1);
    texts.setting = store.GetLine(kButtonsKey, 2);
    // The hints are read in clsPreviewButton order, so hints[i] belongs to the button whose enum
    // value is i, and HintOf relies on that order.
    for (int32_t i = 0; i < kPreviewButtonCount; ++i)
        texts.hints[i] = store.GetLine(kHintsKey, i);
    texts.pageFieldName = store.GetLine(kHintsKey, kPreviewButtonCount);
    texts.viewName = store.GetLine(kHintsKey, kPreviewButtonCount + 1);
    texts.settingCaption = store.GetLine(kSettingKey, 0);
    texts.fontSizeLabel = store.GetLine(kSettingKey, 1);
    texts.ok = store.GetLine(kOkCancelKey, 0);
    texts.cancel = store.GetLine(kOkCancelKey, 1);
    texts.buttonSample = store.GetFirstLine(kButtonSampleKey);
    cmcCellObj dialogCell;
    // The preview's font comes from parsing the dialog cell's definition line. When the parsed
    // cell has no font, texts.font keeps its default-constructed value.
    dialogCell.ParseCell(store.GetFirstLine(kDialogCellKey), nullptr, nullptr);
    if (dialogCell.GetFont()) texts.font = *dialogCell.GetFont();
    texts.noPrinter = GetMultiLineText(store, kNoPrinterKey);
    texts.offerPdf = GetMultiLineText(store, kOfferPdfKey);
    texts.pdfExtension = store.GetLine(kPdfFileKey, 0);
    texts.pdfFilter = store.GetLine(kPdfFileKey, 1);
    texts.pdfWritten = store.GetLine(kPdfResultKey, 0);
    texts.pdfFailed = store.GetLine(kPdfResultKey, 1);
    texts.pdfNoPages = store.GetLine(kPdfResultKey, 2);
    texts.printFailed = GetMultiLineText(store, kPrintFailedKey);
    texts.printingCaption = store.GetLine(kPrintingKey, 0);
    texts.printingText = store.GetLine(kPrintingKey, 1);
    texts.printingCancel = store.GetLine(kPrintingKey, 2);
    return texts;
}

const std::string& HintOf(const datPreviewTexts& texts, clsPreviewButton button) {
    // Each named enum value, 0 to 7, indexes hints directly, so a button maps to the hint read
    // from the same line of the hints key; the button must be one of those named values.
    return texts.hints[static_cast<int32_t>(button)];
}

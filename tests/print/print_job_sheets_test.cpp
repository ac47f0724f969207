// Which sheets a print-all prints, what the preview and its windows read from the overlay, and
// where the PDF is proposed.
#include <gtest/gtest.h>

#include <memory>

#include "overlay/cell_obj.h"
#include "print/preview_texts.h"
#include "print/print_job_sheets.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

// SheetsToPrint keeps tree order and takes only nodes whose description carries a sheet name after
// "%CallSheet:". A menu command and a bare "%CallSheet" are left out. The last node's text does
// not matter: a sheet is chosen by its node, not by whether it later prints pages.
TEST(PrintJobSheets, EveryNodeThatOpensASheetInTreeOrder) {
    const char* descriptions[] = {
        "{(%CallSheet:GI_Sheet_ComCom)}KT-V818X",
        "{(%CL_Menu_File_New)}Not a page",
        "{(%CallSheet:GI_Sheet_IntCh)}International",
        "{(%CallSheet)}No sheet named",
        "{(%CallSheet:GI_Sheet_EeDebugWin)}Printed as no pages",
    };
    // The vector owns the cells, so the raw pointers in nodes stay valid while SheetsToPrint reads
    // them.
    std::vector<std::unique_ptr<cmcCellObj>> cells;
    std::vector<const cmcCellObj*> nodes;
    for (const char* description : descriptions) {
        cells.push_back(std::make_unique<cmcCellObj>());
        cells.back()->ParseCell(description, nullptr, nullptr);
        nodes.push_back(cells.back().get());
    }
    // The null sits between real nodes, so the expected result shows it is skipped rather than
    // ending the walk.
    nodes.insert(nodes.begin() + 1, nullptr);  // a node without a cell
    EXPECT_EQ(SheetsToPrint(nodes), (std::vector<std::string>{"GI_Sheet_ComCom", "GI_Sheet_IntCh",
                                                              "GI_Sheet_EeDebugWin"}));
    EXPECT_TRUE(SheetsToPrint({}).empty());
}

// The folder is the document's directory and the name is its file name with the last extension
// replaced by ".pdf". A name without one, or with only a leading dot, keeps its whole name. An
// empty document path falls back to the given folder with no name proposed.
TEST(PrintJobSheets, ThePdfIsProposedBesideTheDocumentUnderItsName) {
    struct Case {
        const char* document;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"/home/skipper/boat.icf", "/home/skipper", "boat.pdf"},
        {"/home/skipper/work/Untitled", "/home/skipper/work", "Untitled.pdf"},
        {"/home/skipper/two.dots.icf", "/home/skipper", "two.dots.pdf"},
        {"/home/skipper/.hidden", "/home/skipper", ".hidden.pdf"},
        {"", "/documents", ""},
    };
    for (const Case& c : cases) {
        const datFileDialog dialog =
            PdfSaveDialog("pdf", "PDF files (*.pdf)|*.pdf", c.document, "/documents");
        EXPECT_EQ(dialog.initialFolder, c.folder) << c.document;
        EXPECT_EQ(dialog.proposedName, c.name) << c.document;
        EXPECT_EQ(dialog.defaultExtension, "pdf");
        EXPECT_EQ(dialog.filter, "PDF files (*.pdf)|*.pdf");
    }
}

// The conversions of a printf format ("%%" is none).
std::string Conversions(const std::string& format) {
    std::string conversions;
    // The letter straight after each lone '%' is collected. Stepping to at + 2 passes over the
    // second '%' of a "%%" pair, and a '%' at the very end adds nothing. For example, "%d of %s"
    // gives "ds" and "100%%" gives "".
    for (size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at + 2)) {
        if (at + 1 < format.size() && format[at + 1] != '%') conversions += format[at + 1];
    }
    return conversions;
}

// The rig supplies the overlay text, so this reads the texts as they ship rather than a test copy.
TEST(PreviewTexts, TheShippedOverlayNamesEveryTextAndItsFormatsTakeTheirArguments) {
    ManualScheduler scheduler;
    FakeSerialBackend serial{scheduler};
    ControllerRig rig{serial, scheduler, scheduler};
    // Each named text below must be present, and none may begin with '#'.
    const datPreviewTexts texts = ReadPreviewTexts(rig.GTex());
    const std::string* named[] = {
        &texts.caption,        &texts.print,           &texts.savePdf,
        &texts.setting,        &texts.pageFieldName,   &texts.viewName,
        &texts.settingCaption, &texts.fontSizeLabel,   &texts.ok,
        &texts.cancel,         &texts.buttonSample,    &texts.noPrinter,
        &texts.offerPdf,       &texts.pdfExtension,    &texts.pdfFilter,
        &texts.pdfWritten,     &texts.pdfFailed,       &texts.pdfNoPages,
        &texts.printFailed,    &texts.printingCaption, &texts.printingText,
        &texts.printingCancel,
    };
    for (const std::string* text : named) {
        EXPECT_FALSE(text->empty());
        EXPECT_NE(text->front(), '#') << *text;  // a line past the end of its section
    }
    for (const std::string& hint : texts.hints) {
        EXPECT_FALSE(hint.empty());
        EXPECT_NE(hint.front(), '#') << hint;
    }
    // HintOf maps a preview button to its entry in texts.hints.
    EXPECT_EQ(HintOf(texts, clsPreviewButton::TopPage), "Top Page");
    EXPECT_EQ(HintOf(texts, clsPreviewButton::Zoom), "Zoom");
    EXPECT_EQ(texts.print, "&Print");
    EXPECT_EQ(texts.setting, "&Setting");
    EXPECT_EQ(texts.settingCaption, "Setting");
    EXPECT_EQ(texts.fontSizeLabel, "Font Size: ");
    // The callers pass an integer then a string to pdfWritten and one string to pdfFailed, so
    // these conversion strings must match or the printf call reads the wrong arguments.
    EXPECT_EQ(Conversions(texts.pdfWritten), "ds");
    EXPECT_EQ(Conversions(texts.pdfFailed), "s");
    EXPECT_EQ(Conversions(texts.pdfNoPages), "");
    // A zero or negative size would leave the preview without a usable font.
    EXPECT_GT(texts.font.size, 0);
}

}  // namespace

// The window side of printing, over the whole windowed program with a scripted desktop: the
// preview (its buttons, page field, keys, zoom and Setting dialog), printing through a printer
// that writes a PDF, Cancel, and the way to a PDF when no printer is installed.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/environ.h"
#include "app/program.h"
#include "app/qt/main_window.h"
#include "app/qt/window_program.h"
#include "app/radio_controller.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"
#include "print/preview_layout.h"
#include "print/print_texts.h"
#include "print/printing_window_layout.h"
#include "print/qt/pdf_output.h"
#include "print/qt/preview_page_view.h"
#include "print/qt/preview_pages.h"
#include "print/qt/preview_window.h"
#include "print/qt/print_devices.h"
#include "print/qt/print_setting_dialog.h"
#include "print/qt/printing_window.h"
#include "print/qt/sheet_printer.h"
#include "print/qt/window_printing.h"
#include "sheets/qt/grid_editor.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"
#include "support/fake_instance_lock.h"
#include "support/memory_settings_store.h"
#include "support/qt/qt_events.h"
#include "support/qt/scripted_qt_host.h"
#include "support/test_paths.h"

namespace {

// A printer that prints into a PDF file, set up without a dialog.
class PdfPrinterDevices : public cuiPrintDevices {
public:
    PdfPrinterDevices(bool installed, std::string path) : m_installed(installed), m_path(path) {}
    bool HasPrinter() override { return m_installed; }
    // Counts every call. It then either declines, as a cancelled printer dialog would, leaving the
    // printer untouched, or points the printer at the fixed PDF path. Returning false is what
    // stops PrintSheets before any preview exists.
    bool SetUpPrinter(QPrinter& printer, QWidget*) override {
        ++setUps;
        if (!acceptSetUp) return false;
        SetUpPdfPrinter(printer, m_path);
        return true;
    }
    // Tests flip this between calls to script the answer to the next set-up. setUps lets them
    // check how often printing asked.
    bool acceptSetUp = true;
    int setUps = 0;

private:
    // What HasPrinter reports. False sends printing down the no-printer path that offers a PDF
    // instead.
    bool m_installed;
    std::string m_path;
};

// The pages of a PDF: Qt writes each page object uncompressed.
int PdfPageCount(const std::string& path) {
    // A missing file reads as empty text and so yields 0 pages, which the tests use to tell that
    // nothing was printed.
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    const std::string text = content.str();
    int pages = 0;
    const std::string mark = "/Type /Page";
    // Each hit of the mark counts unless the next character is 's', which leaves out the page-tree
    // node "/Type /Pages". For example, in "/Type /Pages ... /Type /Page /", only the second hit
    // counts. A mark that ends exactly at the end of the text is not counted. The search resumes
    // one character past each hit.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        if (at + mark.size() < text.size() && text[at + mark.size()] != 's') ++pages;
    }
    return pages;
}

class PrintPreviewTest : public testing::Test {
protected:
    // The printing calls act on the sheet in view, so events are pumped until the program has a
    // current sheet. Only then are the PDF devices installed, with a printer present.
    void SetUp() override {
        m_program = std::make_unique<cuiQtWindowProgram>(m_store, m_lock, m_host);
        m_program->Start({"ktv818x"});
        ASSERT_TRUE(RunEventsUntil([&] { return Main().CurrentSheet() != nullptr; }));
        UseDevices(true);
    }
    // Releases the program while the store, lock, host and folder it was given still exist.
    void TearDown() override { m_program.reset(); }

    // Hands Printing a fresh PDF printer that writes to PrinterPath. The returned reference points
    // into the object given away, so it is only good while Printing still holds it.
    PdfPrinterDevices& UseDevices(bool installed) {
        auto devices = std::make_unique<PdfPrinterDevices>(installed, PrinterPath());
        PdfPrinterDevices& held = *devices;
        Printing().SetDevices(std::move(devices));
        return held;
    }
    // One file in this test's own temporary folder. The closing test relies on it not existing
    // until a print job writes it.
    std::string PrinterPath() const { return (m_folder.path() / "printer.pdf").string(); }
    cuiQtMainWindow& Window() { return *m_program->Window(); }
    indMain& Main() { return m_program->Program().Main(); }
    cuiQtPrinting& Printing() { return Window().Printing(); }
    datSettings& Settings() { return m_program->Program().Environ().Settings(); }
    cuiPreviewWindow& Preview() { return *Printing().Preview(); }
    // Expectations compare with the program's own text resources, looked up by key, rather than
    // with fixed strings.
    std::string Line(const std::string& key, int32_t line = 0) {
        return m_program->Program().GTex().GetLine(key, line);
    }
    // Prints the page in view or all of them, up to the open preview.
    void OpenPreview(bool all) {
        // The preview already exists when PrintSheets returns but is shown later, hence the wait
        // for visibility. If set-up is declined, no preview appears and the asserts here fail.
        Printing().PrintSheets(all);
        ASSERT_NE(Printing().Preview(), nullptr);
        ASSERT_TRUE(RunEventsUntil([&] { return Preview().isVisible(); }));
    }
    // Clicks the toolbar widget behind the action, as a user would. Enablement is checked first
    // because a disabled button would swallow the click, and the test would only fail later on a
    // confusing page number.
    void Click(clsPreviewButton button) {
        QAction* action = Preview().Button(button);
        ASSERT_TRUE(action->isEnabled());
        QTest::mouseClick(Preview().ToolBar()->widgetForAction(action), Qt::LeftButton);
    }
    // Navigation counts pages from 0, while the field and the status panel show them from 1.
    int32_t Page() { return Preview().Navigation().Current(); }
    int32_t Pages() { return Preview().Navigation().PageCount(); }

    MemorySettingsStore m_store;
    std::set<std::string> m_heldNames;
    // Built from m_heldNames, which must therefore be declared above it.
    FakeInstanceLock m_lock{m_heldNames};
    // The scripted desktop: it records message boxes and save dialogs and answers them from the
    // queued answers and savePaths.
    ScriptedQtHost m_host;
    TempFolder m_folder;
    // Declared last, so it is also destroyed first, before everything it was handed.
    std::unique_ptr<cuiQtWindowProgram> m_program;
};

TEST_F(PrintPreviewTest, PrintAllShowsEveryPageOfTheTreeWithTheTotalAndThePageNumber) {
    OpenPreview(true);
    EXPECT_GT(Pages(), 20);
    // Page 0 here is shown as "1" in the field and the status panel.
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(ToCoreText(Preview().windowTitle()), Line("GI_Sys_AppTitle"));
    EXPECT_EQ(ToCoreText(Preview().TotalLabel()->text()), PreviewTotalText(Pages()));
    EXPECT_EQ(ToCoreText(Preview().PagePanel()->text()), PreviewStatusText(1, Pages()));
    EXPECT_EQ(Preview().PageField()->text(), QStringLiteral("1"));
    // Focus starts in the page field, so keys turn pages at once.
    EXPECT_EQ(Preview().focusWidget(), Preview().PageField());
    EXPECT_TRUE(Preview().isModal());
    EXPECT_TRUE(Preview().Button(clsPreviewButton::Print)->isEnabled());
}

TEST_F(PrintPreviewTest, TheButtonsKeysAndPageFieldTurnThePagesWithinTheirBounds) {
    OpenPreview(true);
    // The 0-based index of the final page. The steps assume enough pages that last - 1 and 2 are
    // distinct pages.
    const int32_t last = Pages() - 1;
    struct Step {
        const char* what;
        std::function<void()> act;
        int32_t page;
    };
    const auto key = [this](Qt::Key k) {
        return [this, k] { QTest::keyClick(Preview().PageField(), k); };
    };
    // Selecting all first makes the typed text replace the current number rather than append to
    // it.
    const auto enter = [this](const char* typed) {
        return [this, typed] {
            Preview().PageField()->selectAll();
            QTest::keyClicks(Preview().PageField(), QString::fromLatin1(typed));
            QTest::keyClick(Preview().PageField(), Qt::Key_Return);
        };
    };
    // Steps run in order, each starting from the page the previous one left. From 0, Next gives 1,
    // Last gives last, Previous gives last - 1, and Top gives 0 again. "3!" is not a number, so
    // the page stays at 2; 999 is clamped to the last page; 0 goes to the first.
    const Step steps[] = {
        {"Next Page", [this] { Click(clsPreviewButton::NextPage); }, 1},
        {"Last Page", [this] { Click(clsPreviewButton::LastPage); }, last},
        {"Previous Page", [this] { Click(clsPreviewButton::PreviousPage); }, last - 1},
        {"Top Page", [this] { Click(clsPreviewButton::TopPage); }, 0},
        {"Page Down", key(Qt::Key_PageDown), 1},
        {"Down, zoom off", key(Qt::Key_Down), 2},
        {"Page Up", key(Qt::Key_PageUp), 1},
        {"Up, zoom off", key(Qt::Key_Up), 0},
        {"Up on the first page", key(Qt::Key_Up), 0},
        {"Enter 3", enter("3"), 2},
        {"Enter junk", enter("3!"), 2},
        {"Enter beyond the last", enter("999"), last},
        {"Enter 0", enter("0"), 0},
        {"Page Down on the toolbar's field still turns", key(Qt::Key_PageDown), 1},
    };
    // After every step the page, the field, the status text and the four turning buttons must all
    // agree.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Page(), step.page) << step.what;
        EXPECT_EQ(Preview().PageField()->text().toInt(), step.page + 1) << step.what;
        EXPECT_EQ(ToCoreText(Preview().PagePanel()->text()),
                  PreviewStatusText(step.page + 1, Pages()))
            << step.what;
        // The back buttons are disabled on the first page and the forward buttons on the last,
        // never both unless the document has one page.
        const bool first = step.page == 0;
        const bool lastPage = step.page == last;
        EXPECT_EQ(Preview().Button(clsPreviewButton::TopPage)->isEnabled(), !first) << step.what;
        EXPECT_EQ(Preview().Button(clsPreviewButton::PreviousPage)->isEnabled(), !first)
            << step.what;
        EXPECT_EQ(Preview().Button(clsPreviewButton::NextPage)->isEnabled(), !lastPage)
            << step.what;
        EXPECT_EQ(Preview().Button(clsPreviewButton::LastPage)->isEnabled(), !lastPage)
            << step.what;
    }
}

TEST_F(PrintPreviewTest, ThePageFieldTakesDigitsBackspaceAndTheFewSignsOnly) {
    OpenPreview(true);
    QLineEdit* field = Preview().PageField();
    // The field starts out holding "1", so it is cleared before typing.
    field->clear();
    // Of "a1 x2-", only the digits survive: the letters, the space and '-' are refused.
    QTest::keyClicks(field, QStringLiteral("a1 x2-"));
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    // '(' and '.' are among the few signs the field accepts.
    QTest::keyClicks(field, QStringLiteral("(."));
    EXPECT_EQ(field->text(), QStringLiteral("1(."));
    QTest::keyClicks(field, QStringLiteral("4"));  // three characters at most
    EXPECT_EQ(field->text(), QStringLiteral("1(."));
}

TEST_F(PrintPreviewTest, ZoomOffFitsThePageZoomOnShowsItAtItsSizeAndArrowsScroll) {
    OpenPreview(true);
    // Shrinks the preview so that the page must be scaled down to fit. The wait lets the new
    // layout reach the viewport.
    Preview().resize(700, 500);
    cuiPreviewPageView& view = *Preview().View();
    ASSERT_TRUE(RunEventsUntil([&] { return view.viewport()->height() < 480; }));
    const QImage& bitmap = view.Image();
    // A4 at 600 dpi is 4960 x 7016 printer pixels; the preview shows it at the screen's dpi.
    const auto screenPpi =
        static_cast<int32_t>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    // The rendered bitmap is scaled from the PDF resolution to the screen's, within one pixel for
    // rounding.
    const clsPixelSize expected = PreviewBitmapSize(4960, 7016, screenPpi, kPdfDpi);
    EXPECT_NEAR(bitmap.width(), expected.width, 1);
    EXPECT_NEAR(bitmap.height(), expected.height, 1);

    // Zoom off: the whole page inside the view, in proportion, centred on the grey ground.
    const QRect fit = view.PageRect();
    EXPECT_TRUE(view.viewport()->rect().contains(fit));
    // A portrait page in a wide, short view is bounded by the view's height, so the fitted height
    // matches the viewport.
    EXPECT_NEAR(fit.height(), view.viewport()->height(), 1);
    EXPECT_NEAR(static_cast<double>(fit.width()) / fit.height(),
                static_cast<double>(bitmap.width()) / bitmap.height(), 0.01);
    QImage shown = view.viewport()->grab().toImage();
    // Two pixels in from the left, at mid-height, lies outside the centred page, on the ground.
    // The mask drops the alpha byte.
    EXPECT_EQ(shown.pixel(2, shown.height() / 2) & 0xFFFFFF, kPreviewGround & 0xFFFFFF);
    EXPECT_EQ(shown.pixel(fit.center()) & 0xFFFFFF, 0xFFFFFFu);  // white paper
    EXPECT_EQ(Page(), 0);
    QTest::keyClick(Preview().PageField(), Qt::Key_Down);
    EXPECT_EQ(Page(), 1);  // zoom off, Down turns the page
    // Goes back to page 0 so that zoom on starts from the first page.
    QTest::keyClick(Preview().PageField(), Qt::Key_Up);

    // Zoom on: the bitmap at its own size; Up and Down scroll, the page stays.
    Click(clsPreviewButton::Zoom);
    EXPECT_TRUE(view.Zoom());
    EXPECT_EQ(view.PageRect().size(), bitmap.size());
    QScrollBar* vertical = view.verticalScrollBar();
    EXPECT_GT(vertical->maximum(), 0);
    EXPECT_EQ(vertical->value(), 0);
    QTest::keyClick(Preview().PageField(), Qt::Key_Down);
    QTest::keyClick(Preview().PageField(), Qt::Key_Down);
    // Two Downs from the top scroll exactly two single steps; one Up takes one step back.
    EXPECT_EQ(vertical->value(), 2 * vertical->singleStep());
    QTest::keyClick(Preview().PageField(), Qt::Key_Up);
    EXPECT_EQ(vertical->value(), vertical->singleStep());
    EXPECT_EQ(Page(), 0);
    QTest::keyClick(Preview().PageField(), Qt::Key_Right);
    // Right scrolls one step sideways, which works because the bitmap at its own size is wider
    // than this view.
    EXPECT_EQ(view.horizontalScrollBar()->value(), view.horizontalScrollBar()->singleStep());
    QTest::keyClick(Preview().PageField(), Qt::Key_PageDown);
    EXPECT_EQ(Page(), 1);  // Page Down turns the page with zoom on too
    // The page's top left corner shows at the scrolled place: its black border.
    vertical->setValue(0);
    view.horizontalScrollBar()->setValue(0);
    shown = view.viewport()->grab().toImage();
    const QRect page = view.PageRect();
    // The left edge itself is the black border, while five pixels in is white paper.
    EXPECT_EQ(shown.pixel(page.left(), page.top() + 5) & 0xFFFFFF, 0u);
    EXPECT_EQ(shown.pixel(page.left() + 5, page.top() + 5) & 0xFFFFFF, 0xFFFFFFu);

    Click(clsPreviewButton::Zoom);
    EXPECT_FALSE(view.Zoom());
    // Turning zoom off restores the fitted page.
    EXPECT_TRUE(view.viewport()->rect().contains(view.PageRect()));
}

TEST_F(PrintPreviewTest, TheSettingDialogChoosesThePrintFontSizeKeepsItAndLaysThePagesOutAgain) {
    OpenPreview(true);
    struct Case {
        int item;
        int32_t points;
    };
    std::map<int32_t, int32_t> pagesAt;
    // List item 0 maps to 8 points and item 4 to 12. The page count at each size is kept for
    // comparison.
    for (const Case c : {Case{0, 8}, Case{4, 12}}) {
        Click(clsPreviewButton::Setting);
        cuiPrintSettingDialog* dialog = Preview().SettingDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(RunEventsUntil([&] { return dialog->isVisible(); }));
        EXPECT_EQ(ToCoreText(dialog->windowTitle()), "Setting");
        ASSERT_EQ(dialog->List()->count(), 5);
        EXPECT_EQ(dialog->List()->itemText(0), QStringLiteral("1"));
        EXPECT_EQ(dialog->List()->itemText(4), QStringLiteral("5"));
        dialog->List()->setCurrentIndex(c.item);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        // The dialog goes away after OK, and Preview's pointer to it turns null only once events
        // have run.
        ASSERT_TRUE(RunEventsUntil([&] { return Preview().SettingDialog() == nullptr; }));
        EXPECT_EQ(Settings().fontSizePrinter, c.points);
        // Focus returns to the page field, so keys keep turning pages after the dialog.
        EXPECT_EQ(Preview().focusWidget(), Preview().PageField());
        pagesAt[c.points] = Pages();
        EXPECT_EQ(ToCoreText(Preview().TotalLabel()->text()), PreviewTotalText(Pages()));
    }
    EXPECT_GT(pagesAt[12], pagesAt[8]);  // a larger font takes more paper

    // Cancel keeps the size.
    Click(clsPreviewButton::Setting);
    cuiPrintSettingDialog* dialog = Preview().SettingDialog();
    ASSERT_NE(dialog, nullptr);
    // The list opens on the item of the size saved last, 12 points.
    EXPECT_EQ(dialog->List()->currentIndex(), 4);
    dialog->List()->setCurrentIndex(1);
    QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    ASSERT_TRUE(RunEventsUntil([&] { return Preview().SettingDialog() == nullptr; }));
    EXPECT_EQ(Settings().fontSizePrinter, 12);
    EXPECT_EQ(Pages(), pagesAt[12]);

    // The next start finds it.
    Preview().reject();
    m_program.reset();
    bool found = false;
    // Scans every flushed section for the key. Each section holding it must hold 12, and at least
    // one must hold it.
    for (const auto& [key, values] : m_store.Flushed()) {
        const auto at = values.find("FontSize Printer");
        if (at == values.end()) continue;
        found = true;
        EXPECT_EQ(at->second, MemorySettingsStore::Value(12));
    }
    EXPECT_TRUE(found);
}

TEST_F(PrintPreviewTest, PrintSendsThePreviewsPagesToThePrinterBehindThePrintingWindow) {
    OpenPreview(true);
    const int32_t pages = Pages();
    Click(clsPreviewButton::Print);
    ASSERT_NE(Printing().PrintingWindow(), nullptr);
    EXPECT_TRUE(Printing().PrintingWindow()->isVisible());
    // While printing, the main window is disabled and only the printing window's Cancel is live.
    // Both revert when printing ends.
    EXPECT_FALSE(Window().isEnabled());
    EXPECT_TRUE(Printing().PrintingWindow()->CancelButton()->isEnabled());
    EXPECT_TRUE(Printing().IsPrinting());
    ASSERT_TRUE(RunEventsUntil([&] { return !Printing().IsPrinting(); }));
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(RunEventsUntil([&] { return Printing().PrintingWindow() == nullptr; }));
    // The printer's PDF must hold exactly as many pages as the preview counted, with no message
    // shown on the way.
    EXPECT_EQ(PdfPageCount(PrinterPath()), pages);
    EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(PrintPreviewTest, CancelInThePrintingWindowEndsThePrintingEarly) {
    OpenPreview(true);
    const int32_t pages = Pages();
    Click(clsPreviewButton::Print);
    cuiPrintingWindow* printing = Printing().PrintingWindow();
    ASSERT_NE(printing, nullptr);
    QTest::mouseClick(printing->CancelButton(), Qt::LeftButton);
    // Cancel disables itself at once, so a second click cannot stop the printing twice.
    EXPECT_FALSE(printing->CancelButton()->isEnabled());
    ASSERT_TRUE(RunEventsUntil([&] { return !Printing().IsPrinting(); }));
    EXPECT_TRUE(Window().isEnabled());
    // Ending early leaves fewer pages in the PDF than the preview had.
    EXPECT_LT(PdfPageCount(PrinterPath()), pages);
}

TEST_F(PrintPreviewTest, ClosingThePreviewOrCancellingTheSetupPrintsNothing) {
    PdfPrinterDevices& devices = UseDevices(true);
    // A declined set-up is asked once, opens no preview and leaves the main window enabled.
    devices.acceptSetUp = false;
    Printing().PrintSheets(true);
    EXPECT_EQ(devices.setUps, 1);
    EXPECT_EQ(Printing().Preview(), nullptr);
    EXPECT_TRUE(Window().isEnabled());

    devices.acceptSetUp = true;
    OpenPreview(false);
    // Escape in the page field closes the preview without printing, so the printer file is never
    // created.
    QTest::keyClick(Preview().PageField(), Qt::Key_Escape);
    ASSERT_TRUE(RunEventsUntil([&] { return Printing().Preview() == nullptr; }));
    EXPECT_FALSE(Printing().IsPrinting());
    EXPECT_EQ(Printing().PrintingWindow(), nullptr);
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_FALSE(std::filesystem::exists(PrinterPath()));
}

TEST_F(PrintPreviewTest, PrintCurrentShowsTheCurrentPageOnly) {
    OpenPreview(true);
    const int32_t all = Pages();
    Preview().reject();
    // The next PrintSheets call is made only after Printing has dropped the old preview.
    ASSERT_TRUE(RunEventsUntil([&] { return Printing().Preview() == nullptr; }));
    OpenPreview(false);
    EXPECT_GE(Pages(), 1);
    EXPECT_LT(Pages(), all);
    ASSERT_NE(Printing().Pages(), nullptr);
    // Every laid-out page must come from the sheet in view.
    for (const datPageRecord& record : Printing().Pages()->Records())
        EXPECT_EQ(record.sheetName, Main().CurrentSheetName());
    // The second status panel names the page's sheet.
    EXPECT_EQ(ToCoreText(Preview().MessagePanel()->text()), Printing().Pages()->TitleOf(0));
    EXPECT_FALSE(Preview().MessagePanel()->text().isEmpty());
}

// Paper is black on white, and a coloured cell (a label, a header) prints dark grey with white
// text: black on that grey would hardly read.
TEST_F(PrintPreviewTest, ColouredCellsPrintWhiteTextOnDarkGreyAndTheRestBlackOnWhite) {
    OpenPreview(false);
    const cuiPreviewPages& pages = *Printing().Pages();
    // Renders page 0 directly from the laid-out pages, without going through the preview's screen
    // scaling.
    const QImage page = pages.Render(0);
    const clsCellRect extent = pages.Records()[0].extent;
    int greyRows = 0;
    int bright = 0;
    int dark = 0;
    // Finds the rows, inside the first page's extent, whose pixel two in from the left has the
    // grey of a coloured cell.
    for (int y = extent.top; y < extent.bottom; ++y) {
        if ((page.pixel(extent.left + 2, y) & 0xFFFFFF) != 0x606060) continue;
        ++greyRows;
        // Along the first 38 pixels of each such row, bright pixels are the white text. Not one
        // pixel may be near black.
        for (int x = extent.left + 2; x < extent.left + 40; ++x) {
            const int gray = qGray(page.pixel(x, y));
            bright += gray > 0xD0 ? 1 : 0;
            dark += gray < 0x30 ? 1 : 0;
        }
    }
    EXPECT_GT(greyRows, 0);  // the page's labels are coloured cells
    EXPECT_GT(bright, 0);
    EXPECT_EQ(dark, 0);
    // Nothing in colour anywhere on the page.
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2) {
            const QRgb pixel = page.pixel(x, y);
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                << x << "," << y;
        }
}

TEST_F(PrintPreviewTest, CancelStopsASheetAfterThePageInProgressAndSkipsTheRest) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, PrinterPath());
    // A sheet printer built directly on a PDF printer, without the windows.
    cuiSheetPrinter sheets(printer, m_program->Program().GTex(), RadioSheetState(Main()),
                           clsSheetServices(), 10, kPdfScreenPpi);
    bool cancelled = false;
    // The click on Cancel arrives while the first page is printed.
    sheets.SetAfterPage([&] { cancelled = true; });
    EXPECT_EQ(sheets.PrintSheet("GI_Sheet_IntCh", cancelled), 1);
    EXPECT_EQ(sheets.PrintSheet("GI_Sheet_UsaCh", cancelled), 0);
    // Ending still succeeds after a cancel, and the file keeps the single finished page.
    EXPECT_TRUE(sheets.End());
    EXPECT_EQ(PdfPageCount(PrinterPath()), 1);
}

TEST_F(PrintPreviewTest, AnEditInProgressIsCommittedBeforeThePagesAreLaidOut) {
    Main().OpenSheet("GI_Sheet_IntCh");
    ASSERT_TRUE(RunEventsUntil([&] { return Main().CurrentSheetName() == "GI_Sheet_IntCh"; }));
    auto& page = *static_cast<cuiSheetPage*>(Main().CurrentSheet());
    // The last column is the comment column, as its header confirms.
    const int32_t comment = page.Sheet().ColCount() - 1;
    ASSERT_EQ(page.Sheet().CellText(comment, 0), "Comment");
    // Three rows below the fixed rows, so the edited cell is a data cell.
    const int32_t row = page.Sheet().FixedRows() + 3;
    ASSERT_TRUE(page.Sheet().SelectCell(comment, row));
    // Typing a letter opens the editor with that letter, so "H" followed by "ARBOUR" makes
    // "HARBOUR". The sheet does not hold it until the edit is committed.
    QTest::keyClick(&page.Grid(), Qt::Key_H);
    ASSERT_TRUE(page.Grid().IsEditorShown());
    QTest::keyClicks(page.Grid().Editor(), "ARBOUR");
    EXPECT_NE(page.Sheet().CellText(comment, row), "HARBOUR");

    // Opening the preview commits the edit, closes the editor and marks the document modified.
    OpenPreview(false);
    EXPECT_FALSE(page.Grid().IsEditorShown());
    EXPECT_EQ(page.Sheet().CellText(comment, row), "HARBOUR");
    EXPECT_TRUE(Main().IsModified());
}

TEST_F(PrintPreviewTest, WithoutAPrinterTheProgramOffersThePdfAndSavesThePreviewsPages) {
    UseDevices(false);
    // The first message is answered Cancel: the no-printer error offers OK or Cancel, and Cancel
    // opens no preview.
    m_host.answers = {cmcMessageAnswer::Cancel};
    Printing().PrintSheets(true);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].icon, cmcMessageIcon::Error);
    EXPECT_EQ(m_host.messages[0].buttons, cmcMessageButtons::OkCancel);
    EXPECT_EQ(m_host.messages[0].text.find(Line("GI_Sys_Printer_NoPrinter")), 0u);
    EXPECT_EQ(Printing().Preview(), nullptr);  // Cancel: nothing more

    // OK leads on to the preview, in which Print is disabled.
    m_host.answers = {cmcMessageAnswer::Ok};
    OpenPreview(true);
    EXPECT_FALSE(Preview().Button(clsPreviewButton::Print)->isEnabled());
    const std::string pdf = (m_folder.path() / "boat.pdf").string();
    // The next save dialog will answer with this path.
    m_host.savePaths = {pdf};
    Click(clsPreviewButton::SavePdf);
    ASSERT_EQ(m_host.saveDialogs.size(), 1u);
    EXPECT_EQ(m_host.saveDialogs[0].defaultExtension, "pdf");
    // The save dialog proposes a pdf extension and an untitled name. The saved file holds every
    // preview page, and the status panel names the path.
    EXPECT_EQ(m_host.saveDialogs[0].proposedName, "Untitled.pdf");
    EXPECT_EQ(PdfPageCount(pdf), Pages());
    EXPECT_NE(ToCoreText(Preview().MessagePanel()->text()).find(pdf), std::string::npos);
    EXPECT_TRUE(Preview().isVisible());  // the user may still look, or save again

    // A folder that cannot be written says so and leaves nothing behind.
    m_host.savePaths = {"/nonexistent-folder/boat.pdf"};
    Click(clsPreviewButton::SavePdf);
    // Three messages by now: the earlier Cancel, the OK that opened the preview, and this failure,
    // which names the path.
    ASSERT_EQ(m_host.messages.size(), 3u);
    EXPECT_NE(m_host.messages[2].text.find("/nonexistent-folder/boat.pdf"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder/boat.pdf"));
}

TEST_F(PrintPreviewTest, EveryControlHasANameAScreenReaderReadsAndAKeyboardWay) {
    OpenPreview(true);
    // Each button up to kPreviewButtonCount must have a widget that a screen reader can name and
    // that Tab can reach.
    for (int32_t i = 0; i < kPreviewButtonCount; ++i) {
        QAction* action = Preview().Button(static_cast<clsPreviewButton>(i));
        ASSERT_NE(action, nullptr) << i;
        QWidget* button = Preview().ToolBar()->widgetForAction(action);
        EXPECT_FALSE(button->accessibleName().isEmpty()) << i;
        EXPECT_NE(button->focusPolicy() & Qt::TabFocus, 0) << i;
    }
    EXPECT_EQ(ToCoreText(Preview()
                             .ToolBar()
                             ->widgetForAction(Preview().Button(clsPreviewButton::NextPage))
                             ->accessibleName()),
              "Next Page");
    // Print and Setting also answer to Alt+P and Alt+S.
    EXPECT_EQ(Preview().Button(clsPreviewButton::Print)->shortcut(),
              QKeySequence(Qt::ALT | Qt::Key_P));
    EXPECT_EQ(Preview().Button(clsPreviewButton::Setting)->shortcut(),
              QKeySequence(Qt::ALT | Qt::Key_S));
    EXPECT_FALSE(Preview().PageField()->accessibleName().isEmpty());
    EXPECT_FALSE(Preview().View()->accessibleName().isEmpty());
    EXPECT_NE(Preview().View()->focusPolicy() & Qt::TabFocus, 0);
}

// The printing window alone: its layout is the core's, Cancel (or Escape) stops once and the
// window cannot be closed otherwise.
TEST(PrintingWindow, LaysOutItsTextAndButtonAndCancelsOnce) {
    datPreviewTexts texts;
    texts.printingCaption = "Printing";
    texts.printingText = "Printing the pages...";
    texts.printingCancel = "Cancel";
    int cancels = 0;
    // The callback counts cancels. The window is built with no owner.
    cuiPrintingWindow window(nullptr, texts, [&] { ++cancels; });
    const QSize label = window.Label()->sizeHint();
    // The expected geometry comes from the shared layout function, fed with the label's and the
    // button's preferred sizes.
    const clsPrintingWindowLayout layout = LayOutPrintingWindow(
        label.width(), label.height(), window.CancelButton()->sizeHint().height());
    EXPECT_EQ(window.size(), QSize(layout.width, layout.height));
    EXPECT_EQ(window.Label()->geometry().topLeft(), QPoint(layout.label.left, layout.label.top));
    // The layout gives the button as left, top, right and bottom, so the width and height are the
    // differences.
    EXPECT_EQ(window.CancelButton()->geometry(),
              QRect(layout.button.left, layout.button.top, layout.button.right - layout.button.left,
                    layout.button.bottom - layout.button.top));
    window.ShowOverOwner(nullptr);
    ASSERT_TRUE(RunEventsUntil([&] { return window.isVisible(); }));
    // Closing is refused, so the window stays up.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    // Escape cancels once, and the window stays visible until printing ends.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(window.isVisible());
    // A later click on Cancel is ignored: the count stays at 1 and the button is disabled.
    QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(window.CancelButton()->isEnabled());
}

}  // namespace

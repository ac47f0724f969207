#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/preview_texts.h"
#include "print/print_all_job.h"
#include "print/qt/preview_window.h"
#include "sheets/sheet_services.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;
class cmcHost;
class cuiPreviewPages;
class cuiPrintDevices;
class cuiPrintingWindow;
class cuiSheetPrinter;
class indProgram;

// What printing needs of the window it prints for, which the window hands in: the window itself
// (the owner of the setup dialog, the preview and the printing window), the sheets of its page
// tree in tree order (what Print All prints), and its toolbar's images.
struct datPrintingWindow {
    QWidget& window;
    std::function<std::vector<std::string>()> treeSheets;
    clsToolBarImages toolBarImages;
};

// The main window's printing: print the current page or every page of the tree, always through
// the preview. The user sets the printer up, looks at the pages (their number, the zoom, the
// print font size) and presses Print; the pages then go to the printer one sheet per 50 ms tick
// behind the printing window, whose Cancel stops them after the page in progress. The preview
// also saves the same pages as a PDF; without any printer installed, that is what it offers.
//
// The preview is modal over the main window. Once printing begins the main window is disabled
// until the document has ended, then enabled and focused again.
class cuiQtPrinting {
public:
    cuiQtPrinting(datPrintingWindow window, indProgram& program, cmcHost& host);
    ~cuiQtPrinting();
    cuiQtPrinting(const cuiQtPrinting&) = delete;
    cuiQtPrinting& operator=(const cuiQtPrinting&) = delete;

    // The command: all prints every page of the tree, else the page in view.
    void PrintSheets(bool all);

    // The printers and the setup dialog; the system's unless a test sets its own.
    void SetDevices(std::unique_ptr<cuiPrintDevices> devices);
    // The windows while they are open.
    cuiPreviewWindow* Preview() const;
    cuiPrintingWindow* PrintingWindow() const;
    bool IsPrinting() const { return m_job.IsRunning(); }
    // The pages of the last preview; none before the first.
    const cuiPreviewPages* Pages() const { return m_pages.get(); }

private:
    std::vector<std::string> SheetNames(bool all);
    clsSheetServices PrintServices();
    void OpenPreview(QPagedPaintDevice& device, bool canPrint,
                     const std::vector<std::string>& sheets);
    void PreviewClosed(bool print);
    void SavePdf();
    void ChangeFontSize(int32_t points);
    void BeginDocument();
    void PrintSheet(const std::string& sheet);
    void EndDocument();
    void PrintingEnded();

    datPrintingWindow m_owner;
    QWidget& m_window;
    indProgram& m_program;
    cmcHost& m_host;
    datPreviewTexts m_texts;
    std::unique_ptr<cuiPrintDevices> m_devices;
    std::unique_ptr<QPrinter> m_printer;   // the printer of the jobs, as last set up
    std::unique_ptr<QPrinter> m_pdfPaper;  // lays the pages out when no printer is installed
    std::unique_ptr<cuiPreviewPages> m_pages;
    QPointer<cuiPreviewWindow> m_preview;
    QPointer<cuiPrintingWindow> m_printingWindow;
    std::unique_ptr<cuiSheetPrinter> m_sheetPrinter;
    bool m_printFailed = false;
    cuiPrintAllJob m_job;  // last: its task goes first
};

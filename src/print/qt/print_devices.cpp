#include "print/qt/print_devices.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

bool cuiSystemPrintDevices::HasPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool cuiSystemPrintDevices::SetUpPrinter(QPrinter& printer, QWidget* owner) {
    // Every print starts at one copy; the pages to print are the preview's, so the dialog offers
    // no page range.
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, owner);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}

#pragma once

class QPrinter;
class QWidget;

// The desktop's printing system as printing reaches it: whether any printer is installed, and
// the printer setup dialog. Tests put a printer that writes a PDF in its place.
class cuiPrintDevices {
public:
    virtual ~cuiPrintDevices() = default;
    virtual bool HasPrinter() = 0;
    // Shows the setup dialog for printer over owner; false when the user cancelled it.
    virtual bool SetUpPrinter(QPrinter& printer, QWidget* owner) = 0;
};

// The system's printers (CUPS on Linux) and Qt's print dialog.
class cuiSystemPrintDevices : public cuiPrintDevices {
public:
    bool HasPrinter() override;
    bool SetUpPrinter(QPrinter& printer, QWidget* owner) override;
};

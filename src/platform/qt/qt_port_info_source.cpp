/*
 * Lists the system's serial ports through QSerialPortInfo and turns each into the core's
 * datPortInfo, passing every text through ToCoreText, so that names outside Latin-1 come out with
 * "?".
 */
#include "platform/qt/qt_port_info_source.h"

#include <QSerialPortInfo>
#include <QString>

#include "platform/qt/qt_text.h"

std::vector<datPortInfo> cmcQtPortInfoSource::AvailablePorts() const {
    std::vector<datPortInfo> ports;
    // Each call asks Qt anew and keeps the order Qt gives.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        datPortInfo port;
        port.portName = ToCoreText(info.portName());
        port.description = ToCoreText(info.description());
        port.manufacturer = ToCoreText(info.manufacturer());
        port.device = ToCoreText(info.systemLocation());
        // Only a USB device has a vendor number.
        port.usb = info.hasVendorIdentifier();
        ports.push_back(port);
    }
    return ports;
}

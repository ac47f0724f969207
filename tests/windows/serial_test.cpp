/*
 * Tests the Windows serial backend's refusals: a COM number with no device, Windows errors sorted
 * into PortProblem kinds, and devices that are no serial line. It also tests how port listings are
 * turned into port names, device paths and USB identities. The clone error message is checked to
 * carry both the program's words and the system's text for the error.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "clone/clone_message.h"
#include "overlay/gtex.h"
#include "platform/path_parts.h"
#include "platform/process.h"
#include "platform/system_error_text.h"
#include "platform/win_port_info.h"
#include "platform/win_serial.h"
#include "windows/windows_test_support.h"

// The serial backend's refusals, and the messages that name the Windows error. Clones through a
// real line run in tools/windows/smoke.sh, against the radio simulator.

namespace {

// A COM number no machine here has.
constexpr int32_t kMissingPort = 250;

TEST(WinSerial, APortTheSystemDoesNotHaveIsNamedWithTheSystemsWords) {
    cmcWinSerialBackend backend;
    datPortProblem problem;
    // Open builds the device name from the number, so 250 becomes "COM250", and it keeps the
    // system's ERROR_FILE_NOT_FOUND beside the kind.
    EXPECT_EQ(backend.Open(kMissingPort, problem), nullptr);
    EXPECT_EQ(problem.kind, PortProblem::kNoDevice);
    EXPECT_EQ(problem.port, kMissingPort);
    EXPECT_EQ(problem.device, "COM250");
    EXPECT_EQ(problem.systemError, ERROR_FILE_NOT_FOUND);

    cmcGTex gtex;
    // The message texts come from the overlay file beside the test executable, so the test stops
    // when that file is not installed with it.
    ASSERT_TRUE(
        gtex.SetSourceFile(WithTrailingSeparator(FolderOf(ExecutablePath())) + "KTV818X.OVL"));
    const std::string text = ComposeCloneError(gtex, CloneResult::kPortOpen, kMissingPort, problem);
    EXPECT_NE(text.find("COM250: no such device"), std::string::npos) << text;
    EXPECT_NE(text.find("COM250: " + SystemErrorText(ERROR_FILE_NOT_FOUND)), std::string::npos)
        << text;
}

TEST(WinSerial, WindowsErrorsLeadToTheirCauses) {
    const struct {
        DWORD error;
        PortProblem kind;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, PortProblem::kNoDevice},
        {ERROR_PATH_NOT_FOUND, PortProblem::kNoDevice},
        {ERROR_ACCESS_DENIED, PortProblem::kBusy},
        {ERROR_SHARING_VIOLATION, PortProblem::kBusy},
        {ERROR_GEN_FAILURE, PortProblem::kOther},
    };
    // Every error in the table, including the one sorted as kOther, is marked as naming its system
    // error, so a message can quote the Windows text for it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        datPortProblem problem;
        DiagnoseWinOpenFailure("COM3", c.error, problem);
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.systemError, static_cast<int>(c.error));
        EXPECT_TRUE(problem.namesSystemError);
    }
}

TEST(WinSerial, WhatIsNoSerialLineIsRefused) {
    const WinTempFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "file", "x"));
    cmcWinSerialBackend backend;
    // Both can be opened by name, yet neither is a serial line; each is refused as kNotSerial,
    // with the device kept as given.
    for (const std::string& device : {std::string("NUL"), folder / "file"}) {
        SCOPED_TRACE(device);
        datPortProblem problem;
        EXPECT_EQ(backend.OpenDevice(device, problem), nullptr);
        EXPECT_EQ(problem.kind, PortProblem::kNotSerial);
        EXPECT_EQ(problem.device, device);
    }
}

TEST(WinPortInfo, OnlyComPortsAreSerialPortsAndAVendorMarksAUsbAdapter) {
    const datPortInfo com =
        PortInfoOf("COM12", "USB Serial Port", "FTDI", "FTDIBUS\\VID_0403+PID_6001");
    EXPECT_EQ(com.portName, "COM12");
    EXPECT_EQ(com.description, "USB Serial Port");
    EXPECT_EQ(com.manufacturer, "FTDI");
    // The device is the port name behind the device-namespace prefix \\.\, which Windows needs for
    // COM numbers above 9.
    EXPECT_EQ(com.device, "\\\\.\\COM12");
    EXPECT_TRUE(com.usb);
    EXPECT_TRUE(PortInfoOf("COM4", "", "", "USB\\VID_067B&PID_2303&REV_0300").usb);
    EXPECT_FALSE(
        PortInfoOf("COM1", "Communications Port", "(Standard port types)", "ACPI\\PNP0501").usb);
    // Lower case, a missing number, a suffix that is not a number and other port kinds each give
    // an empty portName, meaning no serial port.
    for (const char* name : {"LPT1", "COM", "COMx", "", "com3"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(PortInfoOf(name, "Printer Port", "", "").portName.empty());
    }
    // Vendor and product IDs are read as hexadecimal after VID_ and PID_, whatever their case and
    // whether "+" or "&" separates them. A vendor without a product gives no ID and an unknown
    // line, an ACPI id gives a built-in line, and a BTHENUM id or an empty one gives an unknown
    // line.
    const struct {
        const char* hardwareId;
        std::optional<datUsbId> usb;
        clsLineKind line;
    } kinds[] = {
        {"FTDIBUS\\VID_0403+PID_6001+A9XYZ\\0000", datUsbId{0x0403, 0x6001}, clsLineKind::kUsb},
        {"USB\\VID_067b&PID_2303&REV_0300", datUsbId{0x067B, 0x2303}, clsLineKind::kUsb},
        {"USB\\VID_10C4", std::nullopt, clsLineKind::kUnknown},
        {"ACPI\\PNP0501", std::nullopt, clsLineKind::kBuiltIn},
        {"BTHENUM\\{00001101-0000-1000-8000-00805f9b34fb}", std::nullopt, clsLineKind::kUnknown},
        {"", std::nullopt, clsLineKind::kUnknown},
    };
    for (const auto& c : kinds) {
        SCOPED_TRACE(c.hardwareId);
        EXPECT_EQ(UsbIdOf(c.hardwareId), c.usb);
        EXPECT_EQ(LineKindOf(c.hardwareId), c.line);
    }
    // Whatever the machine has, each port opens by its device.
    for (const datPortInfo& port : cmcSetupApiPortInfoSource().AvailablePorts())
        EXPECT_EQ(port.device, "\\\\.\\" + port.portName);
}

}  // namespace

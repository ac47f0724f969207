/*
 * Tests cmcPosixPortFacts against a made-up Linux tree of sysfs, procfs, udev and rule files built
 * in a temporary folder, and against a few real paths and a pseudo terminal. MadeUpSystem writes
 * that tree. The fixture hands its root to the facts object and points KTV818X_PORT_DIR at an
 * empty folder. Each test then asks one question: what a path is, which serial lines have
 * hardware, which known adapters lack a tty, which programs hold a device, what the services do
 * with an adapter, whether the user may open a file, and where a port number leads.
 */
#include "platform/posix_port_facts.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/pseudo_terminal.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// Where the made-up system keeps its USB adapters.
const std::string kUsbBus = "/sys/devices/pci0000:00/0000:00:14.0/usb1";

// A made-up Linux system in a folder, laid out as the kernel and udev lay out theirs:
//  - /dev/null (1:3) stands for ttyUSB0, an FTDI FT232R adapter on USB device 1-2;
//  - ttyS0 is a built-in port without a UART, ttyS1 one with a UART, ttyACM0 a modem-class
//    adapter, tty0 a virtual console;
//  - a CH340 on USB device 1-4 has no tty (brltty's rules name it);
//  - minicom (4242) holds /dev/null, brltty and ModemManager run, one process hides its files;
//  - udev marks 1:3 as a device ModemManager leaves alone.
class MadeUpSystem {
public:
    // Every path is written as if from the system root; Write and Link put it under Root(), so the
    // facts object sees this layout only when given that root.
    MadeUpSystem() {
        const std::string usbTty = kUsbBus + "/1-2/1-2:1.0/ttyUSB0";
        Write(kUsbBus + "/1-2/idVendor", "0403");
        Write(kUsbBus + "/1-2/idProduct", "6001");
        Write(kUsbBus + "/1-2/manufacturer", "FTDI");
        Write(kUsbBus + "/1-2/product", "FT232R USB UART");
        Write(kUsbBus + "/1-2/serial", "A50285BI");
        Link(usbTty + "/driver", "/sys/bus/usb-serial/drivers/ftdi_sio");
        Link(usbTty + "/tty/ttyUSB0/device", usbTty);
        Link("/sys/class/tty/ttyUSB0", usbTty + "/tty/ttyUSB0");
        // /dev/null has device number 1:3, so this link lets the facts object reach the FTDI entry
        // from the real /dev/null through /sys/dev/char.
        Link("/sys/dev/char/1:3", usbTty + "/tty/ttyUSB0");

        for (const char* uart : {"ttyS0", "ttyS1"}) {
            const std::string entry = std::string("/sys/devices/platform/serial8250/tty/") + uart;
            Link(entry + "/device", "/sys/devices/platform/serial8250");
            // Type 0 marks ttyS0 as a port without a UART and 4 gives ttyS1 one, which decides
            // whether each shows up among the serial devices.
            Write(entry + "/type", uart == std::string("ttyS0") ? "0" : "4");
            Link(std::string("/sys/class/tty/") + uart, entry);
        }
        Link("/sys/devices/platform/serial8250/driver", "/sys/bus/platform/drivers/serial8250");

        const std::string acm = kUsbBus + "/1-3/1-3:1.0";
        Write(kUsbBus + "/1-3/idVendor", "2341");
        Write(kUsbBus + "/1-3/idProduct", "0043");
        Link(acm + "/driver", "/sys/bus/usb/drivers/cdc_acm");
        Link(acm + "/tty/ttyACM0/device", acm);
        Link("/sys/class/tty/ttyACM0", acm + "/tty/ttyACM0");

        // A virtual console has no device link or driver, only its folder.
        fs::create_directories(Root("/sys/devices/virtual/tty/tty0"));
        Link("/sys/class/tty/tty0", "/sys/devices/virtual/tty/tty0");

        Write(kUsbBus + "/1-4/idVendor", "1a86");
        Write(kUsbBus + "/1-4/idProduct", "7523");
        // The CH340 interface folder exists but holds no tty, so this is the adapter without a
        // port.
        fs::create_directories(Root(kUsbBus + "/1-4/1-4:1.0"));
        // These bus links are what the adapter search walks to find the USB devices 1-2, 1-3 and
        // 1-4.
        for (const char* device : {"1-2", "1-3", "1-4"})
            Link(std::string("/sys/bus/usb/devices/") + device, kUsbBus + "/" + device);

        Write("/proc/4242/comm", "minicom");
        fs::create_directories(Root("/proc/4242/fd"));
        // The fd link is absolute and names the real /dev/null, the same path the holder lookup is
        // given.
        fs::create_symlink("/dev/null", Root("/proc/4242/fd/3"));
        Write("/proc/77/comm", "brltty");
        fs::create_directories(Root("/proc/77/fd"));
        Write("/proc/78/comm", "ModemManager");
        fs::create_directories(Root("/proc/78/fd"));
        // Another user's process: its files cannot be listed.
        Write("/proc/99/comm", "login");

        // The empty file of the program is enough to count brltty as installed.
        Write("/usr/bin/brltty", "");
        // The three matching rules name adapters in three forms: a product property in lower-case
        // hex, separate vendor and product attributes, and a product property without leading
        // zeros ("403").
        Write("/usr/lib/udev/rules.d/85-brltty.rules",
              "# rules of the braille display service\n"
              "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n"
              "ATTRS{idVendor}==\"067b\", ATTRS{idProduct}==\"2303\", GOTO=\"brltty_run\"\n"
              "ENV{PRODUCT}==\"403/6010/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"hw\"\n");
        // The udev record for device 1:3 carries ID_MM_DEVICE_IGNORE=1, which is what makes
        // ModemManager count as leaving the line alone.
        Write("/run/udev/data/c1:3", "S:serial/by-id/usb-FTDI\nE:ID_MM_DEVICE_IGNORE=1\n");
    }

    std::string Root() const { return m_folder.path().string(); }
    std::string Root(const std::string& path) const { return Root() + path; }

private:
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(Root(path)).parent_path());
        // A newline follows each text, so even an empty text leaves a one-line file.
        std::ofstream(Root(path)) << text << "\n";
    }
    // A link inside the made-up system, relative as the kernel makes them.
    void Link(const std::string& path, const std::string& target) {
        const fs::path at = Root(path);
        fs::create_directories(at.parent_path());
        // The target is made relative to the link's folder. For example, /sys/class/tty/ttyUSB0
        // gets "../../devices/pci0000:00/…/tty/ttyUSB0", which resolves inside the made-up root
        // and not on the real system.
        fs::create_symlink(fs::path(target).lexically_relative(fs::path(path).parent_path()), at);
    }

    TempFolder m_folder;
};

class PosixPortFactsTest : public testing::Test {
protected:
    // No virtual port of another test or program gets into the lists.
    PosixPortFactsTest() { setenv("KTV818X_PORT_DIR", m_ports.path().c_str(), 1); }
    // Removed again so no later test inherits the port folder.
    ~PosixPortFactsTest() override { unsetenv("KTV818X_PORT_DIR"); }

    TempFolder m_ports;
    MadeUpSystem m_system;
    // Declared after m_system, so the made-up root exists by the time m_facts is built from it.
    cmcPosixPortFacts m_facts{m_system.Root()};
};

TEST_F(PosixPortFactsTest, AUsbAdapterIsKnownByItsNumbersStringsAndDriver) {
    const datDeviceFacts facts = m_facts.Describe("/dev/null");
    EXPECT_EQ(facts.kind, clsDeviceKind::kTerminal);
    EXPECT_EQ(facts.line, clsLineKind::kUsb);
    EXPECT_EQ(facts.name, "ttyUSB0");
    EXPECT_EQ(facts.driver, "ftdi_sio");
    ASSERT_TRUE(facts.hasUsb);
    EXPECT_EQ(facts.usb.vendorId, 0x0403);
    EXPECT_EQ(facts.usb.productId, 0x6001);
    EXPECT_EQ(facts.usb.manufacturer, "FTDI");
    EXPECT_EQ(facts.usb.product, "FT232R USB UART");
    EXPECT_EQ(facts.usb.serialNumber, "A50285BI");
}

TEST_F(PosixPortFactsTest, PathsThatAreNoSerialLineSayWhatTheyAre) {
    TempFolder folder;
    const std::string file = (folder / "boat.icf").string();
    std::ofstream(file) << "not a port";
    PseudoTerminal terminal;
    ASSERT_FALSE(terminal.slave().empty());
    // Built without a root, this object reads the real system.
    cmcPosixPortFacts system;
    struct Case {
        std::string path;
        clsDeviceKind kind;
    };
    const Case cases[] = {
        {file, clsDeviceKind::kRegularFile},
        {folder.path().string(), clsDeviceKind::kDirectory},
        {(folder / "ttyUSB9").string(), clsDeviceKind::kMissing},
        {file + "/below", clsDeviceKind::kMissing},
        {terminal.slave(), clsDeviceKind::kTerminal},
    };
    for (const Case& each : cases)
        EXPECT_EQ(system.Describe(each.path).kind, each.kind) << each.path;
    EXPECT_EQ(system.Describe(terminal.slave()).line, clsLineKind::kPseudoTerminal);
    // On a real system /dev/null is a character device but no tty; this is only checked where
    // sysfs has its 1:3 entry.
    if (fs::exists("/sys/dev/char/1:3")) {
        EXPECT_EQ(system.Describe("/dev/null").kind, clsDeviceKind::kOtherDevice);
    }
}

TEST_F(PosixPortFactsTest, TheSerialDevicesAreTheLinesWithHardwareByPortNumber) {
    const std::optional<std::vector<datSerialDevice>> devices = m_facts.SerialDevices();
    ASSERT_TRUE(devices.has_value());
    std::vector<std::string> listed;
    for (const datSerialDevice& device : *devices)
        listed.push_back(std::to_string(device.port) + " " + device.device + " " + device.driver);
    // Sorted by port number. ttyS0 (no UART) and tty0 (virtual console) are left out because they
    // have no serial hardware.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"2 /dev/ttyS1 serial8250", "17 /dev/ttyUSB0 ftdi_sio",
                                        "33 /dev/ttyACM0 cdc_acm"}));
    // Index 2 is the ttyACM0 entry, so its vendor comes from USB device 1-3.
    EXPECT_EQ((*devices)[2].usb.vendorId, 0x2341);
    EXPECT_EQ((*devices)[0].line, clsLineKind::kBuiltIn);
}

TEST_F(PosixPortFactsTest, AnAdapterWithoutAPortIsFoundAmongTheKnownOnes) {
    // Of the three known adapters, only 1a86:7523 (device 1-4) has no tty; the other two appear as
    // ttyUSB0 and ttyACM0.
    const std::vector<datUsbIdentity> found =
        m_facts.AdaptersWithoutPort({{0x0403, 0x6001}, {0x1a86, 0x7523}, {0x2341, 0x0043}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].vendorId, 0x1a86);
    EXPECT_EQ(found[0].productId, 0x7523);
    EXPECT_TRUE(m_facts.AdaptersWithoutPort({{0x0403, 0x6001}}).empty());
}

TEST_F(PosixPortFactsTest, TheProgramsThatHoldADeviceAreNamedAndHiddenOnesAdmitted) {
    // Only minicom has an fd link to /dev/null; the brltty and ModemManager fd folders are empty.
    const datHolderFacts facts = m_facts.Holders("/dev/null");
    ASSERT_TRUE(facts.known);
    EXPECT_FALSE(facts.complete) << "process 99 hides its files";
    ASSERT_EQ(facts.holders.size(), 1u);
    EXPECT_EQ(facts.holders[0].pid, 4242);
    EXPECT_EQ(facts.holders[0].name, "minicom");
}

TEST_F(PosixPortFactsTest, BrlttyRulesNameAdaptersInEachOfTheirForms) {
    struct Case {
        datUsbId id;
        bool claimed;
    };
    const Case cases[] = {
        {{0x1a86, 0x7523}, true},   // the product property
        {{0x067b, 0x2303}, true},   // the attributes
        {{0x0403, 0x6010}, true},   // the product property without leading zeros
        {{0x0403, 0x6001}, false},  // named nowhere
        {{0x7523, 0x1a86}, false},  // the numbers the wrong way round
    };
    for (const Case& each : cases) {
        // Only brlttyClaimsAdapter depends on the id. The other flags come from /usr/bin/brltty,
        // the comm files of processes 77 and 78, and the udev record of 1:3.
        const datServiceFacts facts = m_facts.Services("/dev/null", each.id);
        EXPECT_EQ(facts.brlttyClaimsAdapter, each.claimed) << std::hex << each.id.vendorId;
        EXPECT_TRUE(facts.known);
        EXPECT_TRUE(facts.brlttyInstalled);
        EXPECT_TRUE(facts.brlttyRunning);
        EXPECT_TRUE(facts.modemManagerRunning);
        EXPECT_TRUE(facts.modemManagerIgnores);
    }
    // Without an adapter id, no rule can claim it.
    EXPECT_FALSE(m_facts.Services("/dev/null", std::nullopt).brlttyClaimsAdapter);
}

TEST_F(PosixPortFactsTest, TheOwnerOfAFileMayOpenIt) {
    TempFolder folder;
    const std::string file = (folder / "line").string();
    std::ofstream(file) << "";
    // A file just created by this process is owned by its effective user.
    const datAccessFacts facts = cmcPosixPortFacts().Access(file);
    ASSERT_TRUE(facts.known);
    EXPECT_TRUE(facts.mayOpen);
    EXPECT_EQ(facts.isRoot, geteuid() == 0);
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(facts.user, user->pw_name);
    const group* owner = getgrgid(getegid());
    // The group may have no name entry, so the name is compared only when one is found.
    if (owner != nullptr) {
        EXPECT_EQ(facts.group, owner->gr_name);
    }
    EXPECT_TRUE(facts.processInGroup);
    EXPECT_FALSE(cmcPosixPortFacts().Access(file + ".gone").known);
}

TEST_F(PosixPortFactsTest, APortNumberLeadsToItsTableDevice) {
    // Port 17 leads to the same device the serial list gave it. Port 300 is not in the list, so
    // its device is empty.
    EXPECT_EQ(m_facts.ResolvePort(17).device, "/dev/ttyUSB0");
    EXPECT_EQ(m_facts.ResolvePort(17).virtualName, "");
    EXPECT_EQ(m_facts.ResolvePort(300).device, "");
}

}  // namespace

/*
 * Answers the port-fact questions from the kernel's own files: a stat of the device node, the
 * device tree in /sys, the process folders in /proc, udev's data in /run/udev and the udev rule
 * folders. Describe sorts a path by file type and device numbers and follows /sys/dev/char to a
 * tty class entry. SysDescribeTtyEntry reads that entry, walking up the tree to tell a USB adapter
 * from a built-in UART. SerialDevices reads every entry of /sys/class/tty the same way and adds
 * the registered virtual ports. When /proc or the device tree is missing, the matching facts stay
 * at their unknown defaults.
 */
#include "platform/posix_port_facts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/sysmacros.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "platform/port_names.h"
#include "platform/posix_accounts.h"
#include "platform/serial_line.h"
#include "platform/string_format.h"
#include "platform/whole_number.h"

namespace fs = std::filesystem;

namespace {

// Unix98 pseudo-terminal slaves (/dev/pts/N) have these major numbers.
constexpr unsigned kFactsFirstPtyMajor = 136;
// Both bounds are included: a character device with major 136 through 143 counts as a
// pseudo-terminal without any look at /sys.
constexpr unsigned kFactsLastPtyMajor = 143;
// A built-in port's UART type when no UART answered at its address.
constexpr const char* kFactsUnknownUartType = "0";

// brltty counts as installed when a file by its name is in any of these.
constexpr const char* kFactsProgramFolders[] = {"/usr/bin", "/bin", "/usr/sbin", "/sbin"};
constexpr const char* kFactsUdevRuleFolders[] = {"/usr/lib/udev/rules.d", "/lib/udev/rules.d",
                                                 "/etc/udev/rules.d", "/run/udev/rules.d"};
constexpr const char* kFactsBrltty = "brltty";
constexpr const char* kFactsModemManager = "ModemManager";
constexpr const char* kFactsModemManagerIgnore = "E:ID_MM_DEVICE_IGNORE=1";
// Below a USB device, the tty entries of its serial ports lie this deep at most.
constexpr int kFactsUsbTtyDepth = 4;

// The first line of a small system file, without its line end; empty when it cannot be read.
std::string SysFirstLine(const fs::path& path) {
    // A file that cannot be opened leaves getline failing and the line empty, the same as an empty
    // file.
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Text a device reports about itself, kept to printable ASCII: the program's texts are
// single-byte, and a device's strings are not to be trusted.
std::string SysPrintable(const std::string& text) {
    std::string kept;
    for (const char c : text)
        kept += c >= 0x20 && c < 0x7F ? c : '?';
    return kept;
}

std::optional<uint16_t> SysHexWord(const std::string& text) {
    // One to four hex digits only, so stoul neither throws nor exceeds 16 bits: "1a86" gives
    // 0x1A86, while "", "12345" or " 1a8" give nothing.
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(std::stoul(text, nullptr, 16));
}

// The identity of the USB device in folder, when it is one.
std::optional<datUsbIdentity> SysUsbIdentityAt(const fs::path& folder) {
    const std::optional<uint16_t> vendor = SysHexWord(SysFirstLine(folder / "idVendor"));
    const std::optional<uint16_t> product = SysHexWord(SysFirstLine(folder / "idProduct"));
    // A folder lacking either number, such as a USB interface's, is no device; the three strings
    // may be absent and then stay empty.
    if (!vendor || !product) return std::nullopt;
    datUsbIdentity identity;
    identity.vendorId = *vendor;
    identity.productId = *product;
    identity.manufacturer = SysPrintable(SysFirstLine(folder / "manufacturer"));
    identity.product = SysPrintable(SysFirstLine(folder / "product"));
    identity.serialNumber = SysPrintable(SysFirstLine(folder / "serial"));
    return identity;
}

// The USB device a serial port's device folder belongs to: the nearest folder above it (up to
// the tree's root) that carries a USB identity.
std::optional<datUsbIdentity> SysUsbIdentityAbove(fs::path folder, const fs::path& top) {
    // The walk starts at the port's own folder and stops before top, the file system's root or an
    // empty path; the first folder with both numbers wins.
    for (; !folder.empty() && folder != top && folder != folder.parent_path();
         folder = folder.parent_path()) {
        if (std::optional<datUsbIdentity> identity = SysUsbIdentityAt(folder)) return identity;
    }
    return std::nullopt;
}

std::string SysLinkName(const fs::path& link) {
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    // Only the last component of the link's target counts: a driver link gives the driver's name,
    // a missing link an empty text.
    return error ? std::string() : target.filename().string();
}

// The line of a tty class entry: its driver, whether USB is behind it, whether its UART exists.
void SysDescribeTtyEntry(const fs::path& entry, const fs::path& sysTop, datDeviceFacts& facts) {
    std::error_code error;
    const fs::path device = fs::canonical(entry / "device", error);
    // No device link, or one that cannot be resolved, leaves the facts as they were.
    if (error) return;
    facts.driver = SysLinkName(entry / "device" / "driver");
    if (std::optional<datUsbIdentity> identity = SysUsbIdentityAbove(device, sysTop)) {
        facts.line = clsLineKind::kUsb;
        facts.hasUsb = true;
        facts.usb = *identity;
    } else {
        facts.line = clsLineKind::kBuiltIn;
        // An unreadable type file reads as empty, which is not "0", so noHardware stays false.
        facts.noHardware = SysFirstLine(entry / "type") == kFactsUnknownUartType;
    }
}

// The names of the programs running now.
std::set<std::string> SysRunningPrograms(const fs::path& proc) {
    std::set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(proc, error), end; !error && it != end; it.increment(error)) {
        const std::string pid = it->path().filename().string();
        if (!ParseWholeNumber<long>(pid)) continue;
        const std::string name = SysFirstLine(it->path() / "comm");
        if (!name.empty()) names.insert(name);
    }
    return names;
}

std::string SysLower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Whether a udev rule line names the USB numbers, in either of the forms rules match them by:
// the attributes (ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="7523") or the product property
// ("1a86/7523/*", whose numbers the kernel writes without leading zeros).
bool SysRuleNames(const std::string& line, const datUsbId& id) {
    const std::string lower = SysLower(line);
    // Lowercasing the line lets a rule's "1A86" match the four lowercase digits formatted here.
    const std::string vendor = StringPrintf("%04x", id.vendorId);
    const std::string product = StringPrintf("%04x", id.productId);
    if (lower.find('"' + vendor + '"') != std::string::npos &&
        lower.find('"' + product + '"') != std::string::npos) {
        return true;
    }
    // For vendor 0x0a12 and product 0x0034 the tests look for "0a12" and "0034" each in quotes,
    // for "0a12/0034", or for a quote followed by "a12/34/".
    const std::string property = StringPrintf("%x/%x/", id.vendorId, id.productId);
    return lower.find(vendor + "/" + product) != std::string::npos ||
           lower.find('"' + property) != std::string::npos;
}

bool SysBrlttyRulesName(const std::string& root, const datUsbId& id) {
    // Only files whose name contains brltty are read, comment lines are skipped and the first
    // naming line ends the search; a folder that cannot be listed is passed over.
    for (const char* folder : kFactsUdevRuleFolders) {
        std::error_code error;
        for (fs::directory_iterator it(root + folder, error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().filename().string().find(kFactsBrltty) == std::string::npos) continue;
            std::ifstream rules(it->path());
            for (std::string line; std::getline(rules, line);) {
                if (!line.empty() && line[0] != '#' && SysRuleNames(line, id)) return true;
            }
        }
    }
    return false;
}

// Whether a folder below a USB device (to a few levels) is a tty entry: a serial port stands for
// the device.
bool SysHasTtyBelow(const fs::path& usbDevice) {
    std::error_code error;
    fs::recursive_directory_iterator it(usbDevice, error), end;
    for (; !error && it != end; it.increment(error)) {
        // Children of usbDevice have depth 0; an entry deeper than the limit is neither tested nor
        // descended into.
        if (it.depth() > kFactsUsbTtyDepth) {
            it.disable_recursion_pending();
            continue;
        }
        // A prefix test: ttyUSB0, ttyACM0 and a class folder named tty all count.
        if (it->path().filename().string().rfind("tty", 0) == 0) return true;
    }
    return false;
}

}  // namespace

datPortDevice cmcPosixPortFacts::ResolvePort(int32_t port) {
    // The device comes from DeviceOfPort alone; a virtual port with the same number only adds its
    // description, the last such entry's when there are several.
    datPortDevice resolved{DeviceOfPort(port), ""};
    for (const datVirtualPort& entry : ListVirtualPorts()) {
        if (entry.port == port) resolved.virtualName = entry.description;
    }
    return resolved;
}

datDeviceFacts cmcPosixPortFacts::Describe(const std::string& device) {
    datDeviceFacts facts;
    struct stat info {};
    // stat follows links, so a symbolic link is described by the device it leads to; other
    // failures, such as EACCES, keep kind unknown.
    if (stat(device.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) facts.kind = clsDeviceKind::kMissing;
        return facts;
    }
    if (S_ISREG(info.st_mode)) {
        facts.kind = clsDeviceKind::kRegularFile;
        return facts;
    }
    if (S_ISDIR(info.st_mode)) {
        facts.kind = clsDeviceKind::kDirectory;
        return facts;
    }
    if (S_ISBLK(info.st_mode)) {
        facts.kind = clsDeviceKind::kOtherDevice;
        return facts;
    }
    if (!S_ISCHR(info.st_mode)) {
        facts.kind = clsDeviceKind::kOther;
        return facts;
    }
    const unsigned deviceMajor = major(info.st_rdev);
    const unsigned deviceMinor = minor(info.st_rdev);
    if (deviceMajor >= kFactsFirstPtyMajor && deviceMajor <= kFactsLastPtyMajor) {
        facts.kind = clsDeviceKind::kTerminal;
        facts.line = clsLineKind::kPseudoTerminal;
        facts.name = StringPrintf("pts/%u", deviceMinor);
        return facts;
    }
    const fs::path sysTop = Path("/sys");
    // For major 4 and minor 64 this is /sys/dev/char/4:64, a link that canonical resolves into the
    // device tree; its last component is the kernel's name of the line.
    const fs::path byNumber = Path(StringPrintf("/sys/dev/char/%u:%u", deviceMajor, deviceMinor));
    std::error_code error;
    const fs::path entry = fs::canonical(byNumber, error);
    // When /sys/dev/char is there but these numbers do not resolve, the device is taken as no
    // serial line; without that folder the kind stays unknown.
    if (error) {
        // Without the kernel's device tree nothing more can be told.
        if (fs::is_directory(sysTop / "dev" / "char")) facts.kind = clsDeviceKind::kOtherDevice;
        return facts;
    }
    facts.name = entry.filename().string();
    // A terminal's entry lies in a "tty" class folder; a virtual one (a console, /dev/tty) has
    // no line behind it.
    const std::string text = entry.string();
    // A resolved path such as one ending in /tty/ttyS0 outside /devices/virtual/ is a terminal
    // line; anything else is another device.
    if (entry.parent_path().filename() != "tty" ||
        text.find("/devices/virtual/") != std::string::npos) {
        facts.kind = clsDeviceKind::kOtherDevice;
        return facts;
    }
    facts.kind = clsDeviceKind::kTerminal;
    SysDescribeTtyEntry(entry, sysTop, facts);
    return facts;
}

datAccessFacts cmcPosixPortFacts::Access(const std::string& device) {
    datAccessFacts facts;
    struct stat info {};
    if (stat(device.c_str(), &info) != 0) return facts;
    facts.known = true;
    facts.isRoot = geteuid() == 0;
    facts.user = NameOfUser(geteuid());
    facts.group = NameOfGroup(info.st_gid);
    // AT_EACCESS checks with the effective user and groups, those an open by this process is
    // checked against; read and write must both be allowed.
    facts.mayOpen = faccessat(AT_FDCWD, device.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
    facts.userInGroup = UserIsInGroup(geteuid(), info.st_gid);
    facts.processInGroup = ProcessIsInGroup(info.st_gid);
    return facts;
}

datHolderFacts cmcPosixPortFacts::Holders(const std::string& device) {
    datHolderFacts facts;
    const fs::path proc = Path("/proc");
    std::error_code error;
    const fs::path target = fs::canonical(device, error);
    // A device path that does not resolve, or no /proc, leaves the facts unknown.
    if (error || !fs::is_directory(proc)) return facts;
    facts.known = true;
    facts.complete = true;
    const std::string own = std::to_string(getpid());
    for (fs::directory_iterator it(proc, error), end; !error && it != end; it.increment(error)) {
        const std::string pid = it->path().filename().string();
        const std::optional<long> number = ParseWholeNumber<long>(pid);
        // Non-numeric entries such as self are skipped; this process itself is skipped only while
        // m_root is empty.
        if (!number || (m_root.empty() && pid == own)) continue;
        std::error_code listing;
        fs::directory_iterator descriptors(it->path() / "fd", listing);
        // An unlistable fd folder of a process that still exists makes the list incomplete; one
        // that vanished does not.
        if (listing) {
            // Another user's process, or one that ended meanwhile.
            if (fs::exists(it->path(), listing)) facts.complete = false;
            continue;
        }
        for (fs::directory_iterator fd = descriptors, last; !listing && fd != last;
             fd.increment(listing)) {
            std::error_code link;
            // A link that cannot be read yields an empty path, which never equals target; the
            // break lists each process once however many descriptors it holds on the device.
            if (fs::read_symlink(fd->path(), link) == target && !link) {
                facts.holders.push_back({*number, SysFirstLine(it->path() / "comm")});
                break;
            }
        }
    }
    std::sort(facts.holders.begin(), facts.holders.end(),
              [](const datDeviceHolder& a, const datDeviceHolder& b) { return a.pid < b.pid; });
    return facts;
}

datServiceFacts cmcPosixPortFacts::Services(const std::string& device,
                                            const std::optional<datUsbId>& adapter) {
    datServiceFacts facts;
    const fs::path proc = Path("/proc");
    if (!fs::is_directory(proc)) return facts;
    facts.known = true;
    const std::set<std::string> running = SysRunningPrograms(proc);
    facts.brlttyRunning = running.count(kFactsBrltty) != 0;
    facts.modemManagerRunning = running.count(kFactsModemManager) != 0;
    for (const char* folder : kFactsProgramFolders) {
        if (fs::exists(Path(std::string(folder) + "/" + kFactsBrltty)))
            facts.brlttyInstalled = true;
    }
    // The rule folders are searched only for an adapter and only when brltty is installed or
    // running; otherwise brlttyClaimsAdapter stays false.
    if (adapter && (facts.brlttyInstalled || facts.brlttyRunning))
        facts.brlttyClaimsAdapter = SysBrlttyRulesName(m_root, *adapter);
    struct stat info {};
    if (stat(device.c_str(), &info) == 0 && S_ISCHR(info.st_mode)) {
        // udev keeps a character device's data in a file named by c, major, colon and minor; only
        // whole lines equal to the mark count, and a missing file leaves it unset.
        std::ifstream data(
            Path(StringPrintf("/run/udev/data/c%u:%u", major(info.st_rdev), minor(info.st_rdev))));
        for (std::string line; std::getline(data, line);) {
            if (line == kFactsModemManagerIgnore) facts.modemManagerIgnores = true;
        }
    }
    return facts;
}

std::optional<std::vector<datSerialDevice>> cmcPosixPortFacts::SerialDevices() {
    const fs::path ttys = Path("/sys/class/tty");
    if (!fs::is_directory(ttys)) return std::nullopt;
    std::vector<datSerialDevice> devices;
    std::error_code error;
    for (fs::directory_iterator it(ttys, error), end; !error && it != end; it.increment(error)) {
        // Only lines with a device behind them: not the consoles and other virtual terminals.
        std::error_code link;
        if (!fs::exists(it->path() / "device", link)) continue;
        datDeviceFacts facts;
        SysDescribeTtyEntry(it->path(), Path("/sys"), facts);
        // A built-in port whose UART did not answer is left out; USB lines never set noHardware.
        if (facts.noHardware) continue;
        datSerialDevice device;
        device.device = "/dev/" + it->path().filename().string();
        device.port = TablePortOfDevice(device.device);
        device.line = facts.line;
        device.driver = facts.driver;
        device.hasUsb = facts.hasUsb;
        device.usb = facts.usb;
        devices.push_back(device);
    }
    // Virtual ports join as pseudo-terminal lines with their registered number, before the one
    // sort that orders all devices.
    for (const datVirtualPort& entry : ListVirtualPorts()) {
        datSerialDevice device;
        device.device = entry.device;
        device.port = entry.port;
        device.line = clsLineKind::kPseudoTerminal;
        device.virtualName = entry.description;
        devices.push_back(device);
    }
    SortByPortNumber(devices);
    return devices;
}

std::vector<datUsbIdentity> cmcPosixPortFacts::AdaptersWithoutPort(
    const std::vector<datUsbId>& adapters) {
    std::vector<datUsbIdentity> found;
    std::error_code error;
    // The folder lists interfaces as well as devices; SysUsbIdentityAt keeps only those with both
    // numbers.
    for (fs::directory_iterator it(Path("/sys/bus/usb/devices"), error), end; !error && it != end;
         it.increment(error)) {
        const std::optional<datUsbIdentity> identity = SysUsbIdentityAt(it->path());
        if (!identity) continue;
        const datUsbId id{identity->vendorId, identity->productId};
        if (std::find(adapters.begin(), adapters.end(), id) == adapters.end()) continue;
        std::error_code resolved;
        const fs::path device = fs::canonical(it->path(), resolved);
        // The entry is resolved first so the search below starts in the device's real folder; an
        // adapter plugged in twice is reported twice.
        if (!resolved && !SysHasTtyBelow(device)) found.push_back(*identity);
    }
    return found;
}

std::unique_ptr<cmcPortFacts> CreateSystemPortFacts() {
    return std::make_unique<cmcPosixPortFacts>();
}

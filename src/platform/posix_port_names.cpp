/*
 * Maps port numbers 1 to 256 to serial device paths, first through a per-user folder of
 * registrations and otherwise through a fixed table of device ranges. A registration is a symlink
 * COM<n> pointing at the device, beside a COM<n>.txt record whose first line is the registering
 * process id and whose second line is a description. It counts only while that process is alive
 * and the folder is a directory owned by this user that group and others cannot write.
 * RegisterVirtualPort writes the record before putting the link in place, UnregisterVirtualPort
 * removes both only for the owning process, and DeviceOfPort and ListVirtualPorts read them.
 */
#include "platform/port_names.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/string_format.h"
#include "platform/whole_number.h"

namespace {

// Port numbers firstPort to firstPort+count-1 map to prefix followed by 0 to count-1.
struct DeviceRange {
    int32_t firstPort;
    int32_t count;
    const char* prefix;
};

// Fixed ranges, so that a device keeps its number across runs and re-plugging.
constexpr DeviceRange kDeviceTable[] = {
    {1, 16, "/dev/ttyS"},
    {17, 16, "/dev/ttyUSB"},
    {33, 16, "/dev/ttyACM"},
    {49, 8, "/dev/ttyAMA"},
};

// lstat, not stat, so a symlink to a folder does not pass; the 022 mask rejects a folder that
// group or others can write, so no other user can plant links in it.
bool IsPrivateFolder(const std::string& folder) {
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 022) == 0;
}

std::string LinkPath(const std::string& folder, int32_t port) {
    return folder + StringPrintf("/COM%d", port);
}

// Signal 0 only tests whether the process exists; EPERM means it exists under another user, so it
// still counts as alive. A pid of 0 or below would address process groups, hence the guard.
bool IsProcessAlive(long pid) {
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

struct Registration {
    long pid = 0;
    std::string description;
};

// A missing or unreadable record gives pid 0, which IsProcessAlive treats as dead, so the
// registration is ignored.
Registration ReadRegistration(const std::string& link) {
    Registration registration;
    std::ifstream file(link + ".txt");
    std::string line;
    if (std::getline(file, line)) registration.pid = ParseWholeNumber<long>(line).value_or(0);
    std::getline(file, registration.description);
    return registration;
}

// The target of a live registration's link, or empty.
std::string LiveDevice(const std::string& folder, int32_t port, std::string* description) {
    const std::string link = LinkPath(folder, port);
    std::error_code error;
    // Fails when COM<n> is missing or is not a symlink.
    const auto target = std::filesystem::read_symlink(link, error);
    if (error) return {};
    const Registration registration = ReadRegistration(link);
    if (!IsProcessAlive(registration.pid)) return {};
    if (description != nullptr) *description = registration.description;
    return target.string();
}

}  // namespace

// Tried in order: KTV818X_PORT_DIR when set and nonempty, then XDG_RUNTIME_DIR/ktv818x, then the
// temp folder (or /tmp if it cannot be found) with /ktv818x-<euid>, whose uid keeps users apart in
// a shared temp folder.
std::string VirtualPortFolder() {
    if (const char* folder = std::getenv("KTV818X_PORT_DIR"); folder != nullptr && *folder)
        return folder;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime)
        return std::string(runtime) + "/ktv818x";
    std::error_code error;
    const auto temp = std::filesystem::temp_directory_path(error);
    return (error ? std::string("/tmp") : temp.string()) +
           StringPrintf("/ktv818x-%u", static_cast<unsigned>(geteuid()));
}

// For example, port 20 lies in 17 to 32 and gives /dev/ttyUSB3; port 57 or above lies in no range
// and gives "".
std::string TableDeviceOfPort(int32_t port) {
    for (const auto& range : kDeviceTable) {
        if (port >= range.firstPort && port < range.firstPort + range.count)
            return range.prefix + std::to_string(port - range.firstPort);
    }
    return {};
}

// Reverses TableDeviceOfPort: /dev/ttyACM5 gives 33+5 = 38. Anything else gives 0, for example
// /dev/ttyS01 (leading zero), /dev/ttyS100 (three digits) or /dev/ttyAMA9 (index not below 8).
int32_t TablePortOfDevice(const std::string& device) {
    for (const auto& range : kDeviceTable) {
        const std::string prefix = range.prefix;
        if (device.size() <= prefix.size() || device.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = device.substr(prefix.size());
        if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos ||
            (digits.size() > 1 && digits[0] == '0'))
            continue;
        // stoi cannot throw here, since digits is one or two decimal characters.
        const int32_t index = std::stoi(digits);
        if (index < range.count) return range.firstPort + index;
    }
    return 0;
}

// A live registration wins over the table, so a virtual port can take the place of a table port
// with the same number.
std::string DeviceOfPort(int32_t port) {
    if (port < 1 || port > 256) return {};
    const std::string folder = VirtualPortFolder();
    if (IsPrivateFolder(folder)) {
        std::string device = LiveDevice(folder, port, nullptr);
        if (!device.empty()) return device;
    }
    return TableDeviceOfPort(port);
}

// Probes all 256 numbers, reading each link and its record.
std::vector<datVirtualPort> ListVirtualPorts() {
    std::vector<datVirtualPort> ports;
    const std::string folder = VirtualPortFolder();
    if (!IsPrivateFolder(folder)) return ports;
    for (int32_t port = 1; port <= 256; ++port) {
        datVirtualPort entry;
        entry.device = LiveDevice(folder, port, &entry.description);
        if (entry.device.empty()) continue;
        entry.port = port;
        ports.push_back(entry);
    }
    return ports;
}

bool RegisterVirtualPort(int32_t port, const std::string& device, const std::string& description,
                         std::string& error) {
    if (port < 1 || port > 256) {
        error = StringPrintf("port number %d is outside 1-256", port);
        return false;
    }
    const std::string folder = VirtualPortFolder();
    // EEXIST is accepted; the privacy check below then decides whether the existing path can be
    // used.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create " + folder;
        return false;
    }
    if (!IsPrivateFolder(folder)) {
        error = folder + " is not a private folder of this user";
        return false;
    }
    const std::string link = LinkPath(folder, port);
    // Refuses only when another live process has a link that still resolves; a record of this
    // process, one with a dead pid, or one without its link is overwritten.
    const Registration previous = ReadRegistration(link);
    if (previous.pid != getpid() && IsProcessAlive(previous.pid) &&
        !LiveDevice(folder, port, nullptr).empty()) {
        error = StringPrintf("COM%d is taken by process %ld", port, previous.pid);
        return false;
    }
    const std::string record = StringPrintf("%ld\n", static_cast<long>(getpid())) + description;
    // The record is written before the link is created or replaced.
    if (WriteFileAtomically(link + ".txt", record + "\n") != AtomicWriteResult::kOk) {
        error = "cannot write " + link + ".txt";
        return false;
    }
    // A new link beside the old one, renamed over it: readers see one or the other.
    const std::string staged = link + StringPrintf(".%ld", static_cast<long>(getpid()));
    // symlink fails on an existing name, so a staged link left behind by an earlier attempt with
    // the same pid is removed first.
    unlink(staged.c_str());
    // rename replaces an existing COM<n> link in one step.
    if (symlink(device.c_str(), staged.c_str()) != 0 || rename(staged.c_str(), link.c_str()) != 0) {
        unlink(staged.c_str());
        error = "cannot create the link " + link;
        return false;
    }
    return true;
}

// Only the process named in the record removes it, so a port that another process has since taken
// is left alone.
void UnregisterVirtualPort(int32_t port) {
    const std::string folder = VirtualPortFolder();
    if (!IsPrivateFolder(folder)) return;
    const std::string link = LinkPath(folder, port);
    if (ReadRegistration(link).pid != getpid()) return;
    unlink(link.c_str());
    unlink((link + ".txt").c_str());
}

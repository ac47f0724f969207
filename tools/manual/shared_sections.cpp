/*
 * Builds the roff pieces that several manual pages share. PortNumbersRoff walks port numbers 1 to
 * kLastPort through TableDeviceOfPort. It skips ports without a device and merges each run of
 * devices that share a prefix and count up by one into a single range item. The other functions
 * return fixed FILES and ENVIRONMENT items and a SEE ALSO list of the programs other than the
 * caller.
 */
#include "shared_sections.h"

#include <array>

#include "platform/port_names.h"

namespace {

// Matches the range the page's own text gives, 1 to 256.
constexpr int32_t kLastPort = 256;

// "/dev/ttyUSB3" as "/dev/ttyUSB" and 3; a name without a number has -1.
std::pair<std::string, long> SplitNumber(const std::string& device) {
    // For "/dev/ttyUSB3" the last non-digit is at 10, so the name splits at 11. In an all-digit
    // name npos + 1 wraps to 0 and the whole name is the number; an empty name gives {"", -1}.
    const size_t digits = device.find_last_not_of("0123456789") + 1;
    if (digits == device.size()) return {device, -1};
    return {device.substr(0, digits), std::stol(device.substr(digits))};
}

}  // namespace

std::string PortNumbersRoff() {
    std::string roff =
        ".PP\n"
        "Serial ports are chosen by number, 1 to 256, as the windowed program's menus show them. A "
        "number leads to a virtual port that a running program such as\n"
        ".BR ktv818x\\-radio\\-sim (1)\n"
        "registered (a link COM\\fIn\\fR in the folder of virtual ports, see ENVIRONMENT), "
        "otherwise to a device:\n";
    int32_t first = 1;
    while (first <= kLastPort) {
        const std::string device = TableDeviceOfPort(first);
        if (device.empty()) {
            ++first;
            continue;
        }
        const auto [prefix, number] = SplitNumber(device);
        int32_t last = first;
        // A device without a number always stands alone. Were ports 1 to 4 /dev/ttyS0 to
        // /dev/ttyS3, each next number would equal 0 plus its distance from port 1, giving one
        // item "1-4". An empty next device ends the run.
        while (last < kLastPort && number >= 0) {
            const auto [nextPrefix, nextNumber] = SplitNumber(TableDeviceOfPort(last + 1));
            if (nextPrefix != prefix || nextNumber != number + (last + 1 - first)) break;
            ++last;
        }
        const std::string lastDevice = TableDeviceOfPort(last);
        roff += RoffItem(std::to_string(first) + (last > first ? "-" + std::to_string(last) : ""),
                         last > first ? device + " to " + lastDevice : device);
        first = last + 1;
    }
    roff +=
        ".PP\n"
        "A serial device usually belongs to the group dialout; a user outside it cannot open the "
        "port, and the programs say which group owns the device.\n";
    return roff;
}

std::string ProgramFolderItem() {
    return RoffItem(
        "lib/ktv818x/ under the installation prefix (/usr/lib/ktv818x/ from the "
        "package)",
        "The programs and their data: the overlay files KTV818X.OVL and "
        "KTV818XH.OVL that hold every text, menu and page, the initial clone files "
        "in initial/, the help pages and the icons. Each program finds them in the "
        "folder it lies in, also when it is started through a link in bin/.");
}

std::string BackupFolderItem() {
    return RoffItem("$XDG_DATA_HOME/ktv818x/backups/",
                    "A clone file of every memory read from a radio and of every memory just "
                    "before it is written into one, named by time, model type, the radio's self "
                    "ID and direction. Removing the program leaves them.");
}

std::string BackupEnvironmentItem() {
    return RoffItem("XDG_DATA_HOME",
                    "The folder of the backups lies below it; without it, below "
                    "~/.local/share.");
}

std::string PortFolderEnvironmentItem() {
    return RoffItem("KTV818X_PORT_DIR, XDG_RUNTIME_DIR",
                    "The folder of virtual ports is $KTV818X_PORT_DIR, else "
                    "$XDG_RUNTIME_DIR/ktv818x, else ktv818x-UID in the temporary folder. A "
                    "folder that others may write to is not used.");
}

datManualSection SeeAlsoSection(std::string_view self) {
    constexpr std::array<std::string_view, 3> kPrograms = {"ktv818x", "ktv818x-cli",
                                                           "ktv818x-radio-sim"};
    std::string roff;
    for (const std::string_view program : kPrograms) {
        if (program == self) continue;
        // The comma goes into the reference's last argument, or it would stand apart.
        if (!roff.empty()) roff.insert(roff.size() - 1, ",");
        roff += ".BR " + RoffText(program) + " (1)\n";
    }
    return {"SEE ALSO", roff};
}

#pragma once

#include <string>

#include "platform/port_facts.h"

// The port facts of a Linux system, read where the kernel and the system publish them:
//  - what a device is: its device numbers lead through /sys/dev/char to its tty class entry,
//    whose device link names the driver and, up the tree, the USB device with its identity;
//    a built-in port whose UART type reads 0 has no hardware behind it;
//  - who may open it: the device's owner group, this process's groups and the group database;
//  - who holds it: the links under /proc/<pid>/fd (other users' processes are hidden from a
//    user who is not root);
//  - brltty (its program, its running process and its udev rules naming the adapter) and
//    ModemManager (its process, and the udev mark ID_MM_DEVICE_IGNORE in /run/udev/data).
// Elsewhere (macOS, a system without /sys or /proc) these places are missing and each fact reads
// as unknown.
class cmcPosixPortFacts : public cmcPortFacts {
public:
    // root is put before every system path (/sys, /proc, /run, the udev rules and program
    // folders): "" for the system itself, a folder that holds a made-up tree in the tests. The
    // devices themselves are always looked at where they are.
    explicit cmcPosixPortFacts(std::string root = "") : m_root(std::move(root)) {}

    datPortDevice ResolvePort(int32_t port) override;
    datDeviceFacts Describe(const std::string& device) override;
    datAccessFacts Access(const std::string& device) override;
    datHolderFacts Holders(const std::string& device) override;
    datServiceFacts Services(const std::string& device,
                             const std::optional<datUsbId>& adapter) override;
    std::optional<std::vector<datSerialDevice>> SerialDevices() override;
    std::vector<datUsbIdentity> AdaptersWithoutPort(const std::vector<datUsbId>& adapters) override;

private:
    std::string Path(const std::string& systemPath) const { return m_root + systemPath; }

    std::string m_root;
};

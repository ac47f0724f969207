#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/port_facts.h"

// The port facts of a test's machine: whatever the test sets. By default every port number
// leads to a serial device /dev/ttyTEST<n> that exists, whose user may open it, that no program
// holds and that no service takes: a machine where nothing stands in the way.
class FakePortFacts : public cmcPortFacts {
public:
    datPortDevice ResolvePort(int32_t port) override {
        const auto found = ports.find(port);
        if (found != ports.end()) return found->second;
        return {"/dev/ttyTEST" + std::to_string(port), ""};
    }
    datDeviceFacts Describe(const std::string&) override { return device; }
    datAccessFacts Access(const std::string&) override { return access; }
    datHolderFacts Holders(const std::string&) override { return holders; }
    datServiceFacts Services(const std::string&, const std::optional<datUsbId>& adapter) override {
        askedAdapter = adapter;
        return services;
    }
    std::optional<std::vector<datSerialDevice>> SerialDevices() override { return devices; }
    std::vector<datUsbIdentity> AdaptersWithoutPort(const std::vector<datUsbId>&) override {
        return unclaimed;
    }

    std::map<int32_t, datPortDevice> ports;
    datDeviceFacts device = {
        clsDeviceKind::kTerminal, clsLineKind::kBuiltIn, "ttyTEST", "test", false, {}, false};
    datAccessFacts access = {true, true, false, "skipper", "dialout", true, true};
    datHolderFacts holders = {true, true, {}};
    datServiceFacts services = {true, false, false, false, false, false};
    std::optional<std::vector<datSerialDevice>> devices = std::vector<datSerialDevice>{};
    std::vector<datUsbIdentity> unclaimed;
    // The adapter the last Services call asked about.
    std::optional<datUsbId> askedAdapter;
};

#pragma once

#include <vector>

#include "platform/port_info.h"

// The ports of a test's machine: whatever the test puts in the list.
class FakePortSource : public cmcPortInfoSource {
public:
    std::vector<datPortInfo> AvailablePorts() const override { return ports; }
    std::vector<datPortInfo> ports;
};

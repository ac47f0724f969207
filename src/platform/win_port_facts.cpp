#include "platform/port_facts.h"

#include "platform/port_names.h"

namespace {

// Windows tells none of the facts the connection check reads on Linux: every step but the echo
// test and the model request is not checked there.
class WinPortFacts : public cmcPortFacts {
public:
    datPortDevice ResolvePort(int32_t port) override { return {DeviceOfPort(port), ""}; }
};

}  // namespace

std::unique_ptr<cmcPortFacts> CreateSystemPortFacts() {
    return std::make_unique<WinPortFacts>();
}

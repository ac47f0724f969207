#include "platform/child_process.h"

// The only helper program the program starts is the radio simulator, which needs the
// pseudo-terminals of POSIX systems and is not built for Windows: nothing is started here, and
// the demo says that its simulator is missing, as it does wherever the simulator is absent.

namespace {

class NoProcessStarter : public cmcProcessStarter {
public:
    std::unique_ptr<cmcChildProcess> Start(const std::string&,
                                           const std::vector<std::string>&) override {
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<cmcProcessStarter> SystemProcessStarter() {
    return std::make_unique<NoProcessStarter>();
}

// No child of the program runs on Windows.
void EndWithParentProcess() {}

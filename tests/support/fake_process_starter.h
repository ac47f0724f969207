#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/child_process.h"

// Programs of a test that never run: the starter notes what it was asked to start, and its
// children answer as the test says, all alike.
class FakeProcessStarter : public cmcProcessStarter {
public:
    struct Started {
        std::string program;
        std::vector<std::string> arguments;
    };

    // What the test sets.
    bool refuse = false;                                  // Start answers none
    std::optional<std::string> firstLine = "/dev/pts/7";  // none: the child says nothing
    bool childrenEnded = false;

    // What the test checks.
    std::vector<Started> started;
    int running = 0;  // children whose handles live

    std::unique_ptr<cmcChildProcess> Start(const std::string& program,
                                           const std::vector<std::string>& arguments) override {
        started.push_back({program, arguments});
        if (refuse) return nullptr;
        return std::make_unique<Child>(*this);
    }

private:
    class Child : public cmcChildProcess {
    public:
        explicit Child(FakeProcessStarter& starter) : m_starter(starter) { ++m_starter.running; }
        ~Child() override { --m_starter.running; }
        Child(const Child&) = delete;
        Child& operator=(const Child&) = delete;

        std::optional<std::string> ReadLine(int32_t) override { return m_starter.firstLine; }
        bool HasEnded() override { return m_starter.childrenEnded; }

    private:
        FakeProcessStarter& m_starter;
    };
};

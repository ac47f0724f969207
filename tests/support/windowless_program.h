#pragma once

#include "app/radio_controller.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

// One program instance set up without a window over the fake serial line and timers, with a new
// document of the first model type: what the benchmarks that run the program's commands share.
class WindowlessProgram {
public:
    WindowlessProgram() { m_rig.Main().Setup(nullptr, {"ktv818x"}); }
    indMain& Main() { return m_rig.Main(); }
    ControllerRig& Rig() { return m_rig; }

private:
    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
};

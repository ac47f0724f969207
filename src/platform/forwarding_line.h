#pragma once

#include <memory>
#include <utility>

#include "platform/serial_line.h"

// A serial line that hands every call to another one: the base of the lines that watch what a
// line moves (the wire log, a test's or a benchmark's counts) and override only what they watch.
class cmcForwardingLine : public cmcSerialLine {
public:
    explicit cmcForwardingLine(std::unique_ptr<cmcSerialLine> line) : m_line(std::move(line)) {}

    bool SetQueueSizes(uint32_t input, uint32_t output) override {
        return m_line->SetQueueSizes(input, output);
    }
    bool Purge() override { return m_line->Purge(); }
    bool Configure(const datLineSettings& settings) override { return m_line->Configure(settings); }
    int32_t InQueueCount() override { return m_line->InQueueCount(); }
    int32_t OutQueueCount() override { return m_line->OutQueueCount(); }
    int32_t Read(uint8_t* buffer, int32_t length) override { return m_line->Read(buffer, length); }
    int32_t Write(const uint8_t* bytes, int32_t length) override {
        return m_line->Write(bytes, length);
    }

protected:
    // Closes the line now, before the watcher's own end.
    void CloseLine() { m_line.reset(); }

private:
    std::unique_ptr<cmcSerialLine> m_line;
};

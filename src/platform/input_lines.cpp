/*
 * Hands out whole lines from the text that Take collects. It cuts at the first LF and drops a
 * trailing CR. A rest without a line end is released only after the input has ended.
 */
#include "platform/input_lines.h"

#include <utility>

std::optional<std::string> cmcInputLines::Next() {
    // Once Take has reported the end, it is never called again.
    if (!m_ended) m_ended = !Take(m_pending);
    const size_t end = m_pending.find('\n');
    if (end == std::string::npos) {
        if (!m_ended || m_pending.empty()) return std::nullopt;
        return std::exchange(m_pending, std::string());
    }
    std::string line = m_pending.substr(0, end);
    m_pending.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

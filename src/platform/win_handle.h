#pragma once

#include <windows.h>

#include <utility>

// Owns a Windows handle and closes it when it goes. The calls that fail give either
// INVALID_HANDLE_VALUE (files, devices) or nothing (mutexes, processes): neither is open.
class cmcWinHandle {
public:
    cmcWinHandle() = default;
    explicit cmcWinHandle(HANDLE handle) : m_handle(handle) {}
    ~cmcWinHandle() { Reset(); }
    cmcWinHandle(cmcWinHandle&& other) noexcept
        : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)) {}
    cmcWinHandle& operator=(cmcWinHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    cmcWinHandle(const cmcWinHandle&) = delete;
    cmcWinHandle& operator=(const cmcWinHandle&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE get() const { return m_handle; }
    // Closes now and tells whether the close succeeded.
    bool Close() { return !IsOpen() || CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)); }
    void Reset() { Close(); }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

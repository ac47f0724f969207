#include "platform/win_instance_lock.h"

#include "platform/win_handle.h"
#include "platform/win_wide_text.h"

struct cmcMutexInstanceLock::Held {
    cmcWinHandle mutex;
};

cmcMutexInstanceLock::cmcMutexInstanceLock() = default;

cmcMutexInstanceLock::~cmcMutexInstanceLock() {
    Unlock();
}

bool cmcMutexInstanceLock::TryLock(const std::string& name) {
    if (m_held) return true;
    // A backslash would name a namespace: the name is the program's, not a path.
    std::wstring mutexName = WideFromLatin1(name);
    for (wchar_t& c : mutexName) {
        if (c == L'\\') c = L'_';
    }
    cmcWinHandle mutex(CreateMutexW(nullptr, FALSE, (L"Local\\" + mutexName).c_str()));
    // The handle of an existing mutex is given too: it is let go at once.
    if (!mutex.IsOpen() || GetLastError() == ERROR_ALREADY_EXISTS) return false;
    m_held = std::make_unique<Held>(Held{std::move(mutex)});
    return true;
}

void cmcMutexInstanceLock::Unlock() {
    m_held.reset();
}

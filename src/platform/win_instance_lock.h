#pragma once

#include <memory>
#include <string>

#include "platform/instance_lock.h"

// The single-instance rule through a named mutex of the user's session: the first instance
// creates it, a second finds that it already exists. The system removes it with the last handle,
// so an instance that died leaves nothing behind.
class cmcMutexInstanceLock : public cmcInstanceLock {
public:
    cmcMutexInstanceLock();
    ~cmcMutexInstanceLock() override;
    cmcMutexInstanceLock(const cmcMutexInstanceLock&) = delete;
    cmcMutexInstanceLock& operator=(const cmcMutexInstanceLock&) = delete;

    bool TryLock(const std::string& name) override;
    void Unlock() override;

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};

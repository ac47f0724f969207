/*
 * Keeps settings as two maps from key path to named typed values: the current state, which every
 * read and write uses, and the flushed state. Flush copies current to flushed, or on an injected
 * fault copies flushed back over current. Put and Erase change both maps alike for test setup.
 * Counters record calls, real changes and good flushes.
 */
#include "support/memory_settings_store.h"

#include <utility>

bool MemorySettingsStore::HasKey(const std::string& keyPath) const {
    ++m_calls;
    // The key paths that begin with keyPath follow one another from its place in the order; a
    // sibling such as "Display Old" can stand between "Display" and "Display\\IntCh".
    for (auto it = m_current.lower_bound(keyPath);
         it != m_current.end() && it->first.starts_with(keyPath); ++it) {
        // For "Display", both "Display" and "Display\\IntCh" count as the key, while "Display Old"
        // does not stop the loop.
        if (it->first.size() == keyPath.size() || it->first[keyPath.size()] == '\\') return true;
    }
    return false;
}

const MemorySettingsStore::Value* MemorySettingsStore::Find(const std::string& keyPath,
                                                            const std::string& name) const {
    // Reads count as calls too; m_calls is mutable so that const reads can count.
    ++m_calls;
    const auto key = m_current.find(keyPath);
    if (key == m_current.end()) return nullptr;
    const auto value = key->second.find(name);
    return value == key->second.end() ? nullptr : &value->second;
}

cmcStoreRead MemorySettingsStore::ReadInt(const std::string& keyPath, const std::string& name,
                                          int32_t& value) const {
    const Value* stored = Find(keyPath, name);
    if (stored == nullptr) return cmcStoreRead::Missing;
    if (!std::holds_alternative<int32_t>(*stored)) return cmcStoreRead::WrongType;
    value = std::get<int32_t>(*stored);
    return cmcStoreRead::Ok;
}

cmcStoreRead MemorySettingsStore::ReadString(const std::string& keyPath, const std::string& name,
                                             std::string& value) const {
    const Value* stored = Find(keyPath, name);
    if (stored == nullptr) return cmcStoreRead::Missing;
    if (!std::holds_alternative<std::string>(*stored)) return cmcStoreRead::WrongType;
    value = std::get<std::string>(*stored);
    return cmcStoreRead::Ok;
}

bool MemorySettingsStore::Write(const std::string& keyPath, const std::string& name, Value value) {
    ++m_calls;
    // After FailWritesAfter(2), two writes succeed and every later one fails. The default of -1
    // never reaches 0.
    if (m_writesLeft == 0) return false;
    if (m_writesLeft > 0) --m_writesLeft;
    const auto [stored, added] = m_current[keyPath].try_emplace(name, value);
    // Writing a value that is already stored changes nothing, so the store stays flushed and no
    // change is counted.
    if (!added && stored->second == value) return true;
    stored->second = std::move(value);
    m_unflushed = true;
    ++m_changes;
    return true;
}

bool MemorySettingsStore::WriteInt(const std::string& keyPath, const std::string& name,
                                   int32_t value) {
    return Write(keyPath, name, value);
}

bool MemorySettingsStore::WriteString(const std::string& keyPath, const std::string& name,
                                      const std::string& value) {
    return Write(keyPath, name, value);
}

bool MemorySettingsStore::DeleteKey(const std::string& keyPath) {
    ++m_calls;
    const size_t erased = std::erase_if(m_current, [&](const auto& key) {
        // Deletes the key and everything below it, but not siblings such as "Display Old". It
        // returns true even when nothing matched.
        return key.first == keyPath || key.first.starts_with(keyPath + "\\");
    });
    if (erased > 0) {
        m_unflushed = true;
        ++m_changes;
    }
    return true;
}

bool MemorySettingsStore::Flush() {
    ++m_calls;
    // A save mostly writes what the store holds already: then there is nothing to copy.
    if (m_failFlush) {
        if (m_unflushed) {
            // A failed save discards every write since the last good flush, and the rollback
            // counts as a change.
            m_current = m_flushed;
            ++m_changes;
        }
    } else if (m_unflushed) {
        m_flushed = m_current;
    }
    // After either branch the two states agree again.
    m_unflushed = false;
    if (m_failFlush) return false;
    ++m_flushes;
    return true;
}

void MemorySettingsStore::Put(const std::string& keyPath, const std::string& name, Value value) {
    // Writing both maps keeps m_unflushed and the counters untouched.
    m_current[keyPath][name] = value;
    m_flushed[keyPath][name] = std::move(value);
}

void MemorySettingsStore::Erase(const std::string& keyPath, const std::string& name) {
    for (Contents* contents : {&m_current, &m_flushed}) {
        const auto key = contents->find(keyPath);
        // The key path's map stays behind even when it becomes empty, so HasKey still finds the
        // key.
        if (key != contents->end()) key->second.erase(name);
    }
}

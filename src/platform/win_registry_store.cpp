/*
 * Keeps settings under HKEY_CURRENT_USER. Each call builds the full key from the optional base and
 * opens that key just for the call through OpenKey, which closes it on return. Reads open the key
 * with read access and fetch a value's type and bytes in two queries, size first. Writes create
 * the key if needed, with set-value access only. Names and texts pass through Latin-1 and UTF-16
 * at one unit per byte, and only the base given at construction is shared between calls.
 */
#include "platform/win_registry_store.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/win_wide_text.h"

namespace {

// An open registry key, closed when it goes.
class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (m_key) RegCloseKey(m_key);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    bool Open(const std::wstring& path) {
        return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &m_key) == ERROR_SUCCESS;
    }
    // Creates the key and any missing parents, or opens it if it exists; the handle can only set
    // values, so nothing can be read through it.
    bool Create(const std::wstring& path) {
        return RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                               nullptr, &m_key, nullptr) == ERROR_SUCCESS;
    }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// A value name as the other stores take it: not empty (the registry's default value has no
// name) and without separators.
bool IsName(const std::string& name) {
    // "Width" passes, while "", "a\b" and "a/b" fail, so the default value and path-like names are
    // refused before any registry call.
    return !name.empty() && name.find_first_of("\\/") == std::string::npos;
}

// The type and the bytes of a value; false when the key or the value is missing.
bool QueryValue(const std::wstring& key, const std::string& name, DWORD& type,
                std::vector<BYTE>& data) {
    OpenKey open;
    if (!IsName(name) || !open.Open(key)) return false;
    const std::wstring valueName = WideFromLatin1(name);
    // The first query has no buffer and only learns the type and the byte count; the second fills
    // a buffer of that count.
    DWORD size = 0;
    if (RegQueryValueExW(open.get(), valueName.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS) {
        return false;
    }
    data.resize(size);
    if (RegQueryValueExW(open.get(), valueName.c_str(), nullptr, &type, data.data(), &size) !=
        ERROR_SUCCESS) {
        return false;
    }
    // The second query may report fewer bytes than the first, so the buffer is cut to what was
    // really returned.
    data.resize(size);
    return true;
}

// Writes a value of the given type and creates its key first, so a write to a new key path needs
// no earlier step; false on a refused name or any registry failure.
bool SetValue(const std::wstring& key, const std::string& name, DWORD type, const void* data,
              size_t size) {
    OpenKey open;
    if (!IsName(name) || !open.Create(key)) return false;
    return RegSetValueExW(open.get(), WideFromLatin1(name).c_str(), 0, type,
                          static_cast<const BYTE*>(data),
                          static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

}  // namespace

cmcRegistrySettingsStore::cmcRegistrySettingsStore(std::string base) : m_base(std::move(base)) {}

std::wstring cmcRegistrySettingsStore::FullKey(const std::string& keyPath) const {
    // With base "Test" and path "Global" the key is "Test\Global"; with no base the path is used
    // as it stands.
    return WideFromLatin1(m_base.empty() ? keyPath : m_base + "\\" + keyPath);
}

bool cmcRegistrySettingsStore::HasKey(const std::string& keyPath) const {
    OpenKey open;
    // True when the key opens for reading; a key that exists but refuses reading counts as absent.
    return open.Open(FullKey(keyPath));
}

cmcStoreRead cmcRegistrySettingsStore::ReadInt(const std::string& keyPath, const std::string& name,
                                               int32_t& value) const {
    DWORD type = 0;
    std::vector<BYTE> data;
    // A missing key, a missing value and a refused name all read as Missing.
    if (!QueryValue(FullKey(keyPath), name, type, data)) return cmcStoreRead::Missing;
    // Only a four-byte REG_DWORD is an integer; a text or any other type is WrongType.
    if (type != REG_DWORD || data.size() != sizeof(DWORD)) return cmcStoreRead::WrongType;
    DWORD number = 0;
    std::copy(data.begin(), data.end(), reinterpret_cast<BYTE*>(&number));
    // The unsigned 32 bits become signed, so 0xFFFFFFFF reads as -1, the reverse of WriteInt's
    // cast.
    value = static_cast<int32_t>(number);
    return cmcStoreRead::Ok;
}

cmcStoreRead cmcRegistrySettingsStore::ReadString(const std::string& keyPath,
                                                  const std::string& name,
                                                  std::string& value) const {
    DWORD type = 0;
    std::vector<BYTE> data;
    if (!QueryValue(FullKey(keyPath), name, type, data)) return cmcStoreRead::Missing;
    // An odd byte count cannot be UTF-16 text, so it is WrongType, as is any type other than
    // REG_SZ.
    if (type != REG_SZ || data.size() % sizeof(wchar_t) != 0) return cmcStoreRead::WrongType;
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    std::copy(data.begin(), data.end(), reinterpret_cast<BYTE*>(text.data()));
    // The stored text ends with its terminating zero; one written by another program may not.
    if (!text.empty() && text.back() == L'\0') text.pop_back();
    value = Latin1FromWide(text);
    return cmcStoreRead::Ok;
}

bool cmcRegistrySettingsStore::WriteInt(const std::string& keyPath, const std::string& name,
                                        int32_t value) {
    const auto number = static_cast<DWORD>(value);
    return SetValue(FullKey(keyPath), name, REG_DWORD, &number, sizeof number);
}

bool cmcRegistrySettingsStore::WriteString(const std::string& keyPath, const std::string& name,
                                           const std::string& value) {
    const std::wstring text = WideFromLatin1(value);
    // The byte count includes the terminating zero: "ab" is stored as 6 bytes.
    return SetValue(FullKey(keyPath), name, REG_SZ, text.c_str(),
                    (text.size() + 1) * sizeof(wchar_t));
}

bool cmcRegistrySettingsStore::DeleteKey(const std::string& keyPath) {
    // Removes the key together with all its subkeys and values.
    const LONG result = RegDeleteTreeW(HKEY_CURRENT_USER, FullKey(keyPath).c_str());
    // A key that is already gone counts as deleted, so deleting twice succeeds.
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

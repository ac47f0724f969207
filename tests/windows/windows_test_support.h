#pragma once

#include <string>

// What the tests of the Windows pieces share. Paths are the program's texts (UTF-8).

// A fresh empty folder for one test, named with letters beyond ASCII so that every file a test
// makes in it needs the UTF-16 calls; removed with everything in it when the object goes.
class WinTempFolder {
public:
    WinTempFolder();
    ~WinTempFolder();
    WinTempFolder(const WinTempFolder&) = delete;
    WinTempFolder& operator=(const WinTempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

// The whole contents of a file, through the UTF-16 calls; "" when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// Makes or replaces a file with contents; false when it cannot.
bool WriteWholeFile(const std::string& path, const std::string& contents);
// A folder name that makes paths in it longer than the old limit of 260 characters.
std::string LongName();

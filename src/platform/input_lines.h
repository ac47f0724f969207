#pragma once

#include <memory>
#include <optional>
#include <string>

// The lines a user types on the standard input, taken without ever waiting: a program that runs
// several clones at once on its one thread asks its questions on the terminal and goes on moving
// data while the user thinks. Whatever the input holds (a terminal, a pipe, a file) is read as it
// arrives and handed out a whole line at a time.
class cmcInputLines {
public:
    virtual ~cmcInputLines() = default;
    // The next whole line that has arrived, without its line end (LF or CR LF); nothing when none
    // has. The last line of an input that ends without a line end comes once the input has ended.
    std::optional<std::string> Next();
    // The input has ended (or cannot be read), and every line of it was taken.
    bool AtEnd() const { return m_ended && m_pending.empty(); }

protected:
    // Appends what has arrived to pending without waiting; false once the input has ended.
    virtual bool Take(std::string& pending) = 0;

private:
    std::string m_pending;
    bool m_ended = false;
};

// The process's standard input.
std::unique_ptr<cmcInputLines> CreateStandardInputLines();

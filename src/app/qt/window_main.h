#pragma once

#include <functional>
#include <string>
#include <vector>

class cuiQtWindowProgram;

// What a test does as the user of a whole window program run by RunWindowProgram: before the
// window starts (timers that will answer the boxes Start shows), and once it has started.
struct datWindowScript {
    std::function<void(cuiQtWindowProgram&)> beforeStart;
    std::function<void(cuiQtWindowProgram&)> afterStart;
};

// The windowed program from its start to its end over the system's services: the user's settings,
// the instance lock, the desktop, the user's data folder for the copy of unsaved changes and the
// signals that ask a program to end. A
// QApplication must exist; arguments are the command line, the program's path first. A second
// instance ends at once with 0; the first runs the event loop until the window closes and
// answers its exit status.
int RunWindowProgram(const std::vector<std::string>& arguments, const datWindowScript& script = {});

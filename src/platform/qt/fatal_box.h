#pragma once

// Shows fatal texts in an error box owned by the application window, captioned with the executable
// file name, and writes them to standard error as well. Call once a QApplication exists.
void InstallFatalBox();

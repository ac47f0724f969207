#pragma once

#include <string>

class cmcGTex;
class cmcPortInfoSource;

// The hint of the program's first start, in a bar above the page: how to connect a radio (the
// cloning cable, and the port number of a USB serial adapter plugged in now), and that the
// program can be tried with a simulated radio.
struct datStartHint {
    std::string name;  // the bar's name for a screen reader
    std::string text;
    std::string tryButton;
    std::string dismissButton;
};

datStartHint ComposeStartHint(cmcGTex& gtex, const cmcPortInfoSource& ports);

// The hint's texts: line 0 the bar's name, then the text's lines: how to connect, the port of
// one adapter ({ports}), of several ({ports}), that none is plugged in, the simulated radio.
constexpr const char* kStartHintKey = "GI_StartHint";
// Line 0 the button that starts a simulated radio, line 1 the one that dismisses the hint.
constexpr const char* kStartHintButtonsKey = "GI_StartHint_Buttons";

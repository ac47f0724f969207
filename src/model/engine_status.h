#pragma once

#include <string>

class cmcEngineHost;
class cmcEvMan;

// The status bar's message panel, as the engine uses it: overlay texts in the normal colours.
void ClearStatus(cmcEngineHost& host);
void ShowStatus(cmcEngineHost& host, const std::string& key);
// A text composed from the overlay's, shown at once in the normal colours; also where no engine
// host is at hand.
void ShowStatusText(cmcEngineHost& host, const std::string& text);
void ShowStatusText(cmcEvMan& events, const std::string& text);
// Shown after the current request has been handled (and the status cleared by it).
void ShowStatusLater(cmcEngineHost& host, const std::string& key);

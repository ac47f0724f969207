/*
 * Builds the first-start hint's texts: it lists the USB serial adapters plugged in now by COM
 * number, then picks the connect sentence for none, one or several of them. The text is the
 * connect line and the adapter line joined by a space, then the simulated radio line after a line
 * feed.
 */
#include "app/start_hint.h"

#include <vector>

#include "clone/port_enumeration.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/port_info.h"

namespace {

enum HintLine : int32_t {
    kNameLine,
    kConnectLine,
    kOneAdapterLine,
    kAdaptersLine,
    kNoAdapterLine,
    kSimulatedRadioLine,
};

// "COM17 (FT232R USB UART)": the number the program knows the adapter by, and what the user
// knows it by.
std::string AdapterText(const datPortInfo& port, int32_t number) {
    // The name falls back from the description to the manufacturer, then to the device's short
    // name; with all three empty the text is just "COM17".
    const std::string name = !port.description.empty()    ? port.description
                             : !port.manufacturer.empty() ? port.manufacturer
                                                          : ShortDeviceName(port.device);
    return "COM" + std::to_string(number) + (name.empty() ? "" : " (" + name + ")");
}

}  // namespace

datStartHint ComposeStartHint(cmcGTex& gtex, const cmcPortInfoSource& ports) {
    std::vector<std::string> adapters;
    for (const datPortInfo& port : ports.AvailablePorts()) {
        const int32_t number = PortNumberOf(port);
        // Only USB ports numbered 1 to 256 are listed; other ports, and USB ports whose number is
        // outside that range, are left out.
        if (port.usb && number >= 1 && number <= 256) adapters.push_back(AdapterText(port, number));
    }
    std::string list;
    for (const std::string& adapter : adapters)
        list += (list.empty() ? "" : ", ") + adapter;

    datStartHint hint;
    hint.name = gtex.GetLine(kStartHintKey, kNameLine);
    // No adapter takes the no-adapter line, and the list filled in is then empty; one takes the
    // single line, and two or more take the plural one.
    const int32_t adapterLine = adapters.empty()       ? kNoAdapterLine
                                : adapters.size() == 1 ? kOneAdapterLine
                                                       : kAdaptersLine;
    hint.text = gtex.GetLine(kStartHintKey, kConnectLine) + " " +
                FillPlaceholders(gtex.GetLine(kStartHintKey, adapterLine), {{"{ports}", list}}) +
                "\n" + gtex.GetLine(kStartHintKey, kSimulatedRadioLine);
    hint.tryButton = gtex.GetLine(kStartHintButtonsKey, 0);
    hint.dismissButton = gtex.GetLine(kStartHintButtonsKey, 1);
    return hint;
}

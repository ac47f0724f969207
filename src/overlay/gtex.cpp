/*
 * Reads a section of a cmcGTex line by line until a line starting with '#', either as a list or
 * joined with newlines, and keeps the process-wide main store pointer, which stays null until
 * SetMainGTex is called.
 */
#include "overlay/gtex.h"

namespace {

cmcGTex* g_mainStore = nullptr;

}  // namespace

std::string GetMultiLineText(cmcGTex& store, std::string_view key) {
    const std::vector<std::string> lines = GetSectionLines(store, key);
    std::string text;
    for (size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) text += '\n';
        text += lines[index];
    }
    return text;
}

std::vector<std::string> GetSectionLines(cmcGTex& store, std::string_view key) {
    std::vector<std::string> lines;
    for (int32_t index = 0;; ++index) {
        std::string line = store.GetLine(key, index);
        // An empty line does not stop the loop and is kept as part of the text; only a '#' line,
        // such as the next section's header, ends it.
        if (!line.empty() && line[0] == '#') break;
        lines.push_back(std::move(line));
    }
    return lines;
}

void SetMainGTex(cmcGTex* store) {
    g_mainStore = store;
}

cmcGTex* MainGTex() {
    return g_mainStore;
}

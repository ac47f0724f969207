/*
 * Wraps the shipped overlay text for tests. The constructor points one text store at the main
 * overlay file and a second at another overlay file, and registers the main store as the global
 * text source until the destructor clears it. Sections are read line by line until a line starting
 * with '#'. Each line of the tree body is parsed into a cell against the tree's basic cell, so its
 * label, option flags and suffix can be checked. clsShippedHost registers itself as the engine
 * host for its lifetime and can load a model's initial clone file into its image.
 */
#include "shipped_overlay.h"

#include <string_view>

#include "model/address_range.h"
#include "model/cell_request.h"
#include "model/clone_file.h"
#include "model/model_class.h"
#include "support/test_paths.h"

namespace {

// Model and sub codes handed to the clone file before every load in LoadInitialImage.
constexpr int32_t kFileModelCode = 0x3338;
constexpr int32_t kFileSubCode = 0x0001;

// Only a leading '#' ends a section; an empty line does not, so Lines keeps empty lines as
// entries.
bool IsEndOfSection(const std::string& line) {
    return !line.empty() && line[0] == '#';
}

}  // namespace

// The registration points at this object's own store, so it lasts only as long as this object
// does.
clsShippedOverlay::clsShippedOverlay() {
    store.SetSourceFile(BinPath("KTV818X.OVL").string());
    help.SetSourceFile(BinPath("KTV818XH.OVL").string());
    SetMainGTex(&store);
}

clsShippedOverlay::~clsShippedOverlay() {
    SetMainGTex(nullptr);
}

std::vector<std::string> clsShippedOverlay::Lines(const std::string& key) {
    std::vector<std::string> lines;
    for (int32_t i = 0;; ++i) {
        std::string line = store.GetLine(key, i);
        if (IsEndOfSection(line)) break;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Each ParseCell call consumes the front of the view and returns the rest. The do loop runs the
// body at least once, so an empty row still yields one cell. Every cell of the row is parsed with
// the same variables object.
std::vector<cmcCellObj> clsShippedOverlay::ParseRow(const std::string& row,
                                                    const cmcCellObj* parent,
                                                    clsSheetVariables& variables) {
    std::vector<cmcCellObj> cells;
    std::string_view rest = row;
    do {
        cmcCellObj cell;
        rest = cell.ParseCell(rest, &variables, parent);
        cells.push_back(std::move(cell));
    } while (!rest.empty());
    return cells;
}

// Parses only the text after the first '+', with fresh variables and the given parent, so "ab+cd"
// parses "cd". A line with no '+' parses an empty string.
cmcCellObj clsShippedOverlay::ParseItem(const std::string& line, const cmcCellObj& parent) {
    const size_t plus = line.find('+');
    const std::string text = plus == std::string::npos ? "" : line.substr(plus + 1);
    clsSheetVariables variables{};
    cmcCellObj cell;
    cell.ParseCell(text, &variables, &parent);
    return cell;
}

// Returns the suffix of every body node labelled CallSheet, in body order, with no filtering by
// option groups. Nodes are parsed against the basic cell read from the first line of
// GI_Tree_Main_BasicCell.
std::vector<std::string> clsShippedOverlay::TreeSheets() {
    clsSheetVariables variables{};
    cmcCellObj basic;
    basic.ParseCell(store.GetFirstLine("GI_Tree_Main_BasicCell"), &variables, nullptr);
    std::vector<std::string> sheets;
    for (const std::string& line : Lines("GI_Tree_Main_Body")) {
        const cmcCellObj node = ParseItem(line, basic);
        if (node.GetLabel() == CallSheet) sheets.push_back(node.GetSuffix());
    }
    return sheets;
}

// Works like TreeSheets, but a CallSheet node is left out when any of its option flags names a
// dropped group. Group 0 is always dropped, groups 1 to 3 are dropped when their bit in the switch
// byte is clear, and groups 4 and 5 follow the model class. For example, bands = 0x05 keeps groups
// 1 and 2 and drops group 3.
std::vector<std::string> clsShippedOverlay::ShownSheets(int32_t modelType, const cmcEeprom& image) {
    constexpr int32_t kBandSwitches = 0x0B98;
    const uint8_t bands = image.GetByte(kBandSwitches);
    // Tree groups, each an option flag of the node's cell, and whether the tree drops them.
    const bool dropped[] = {
        true,                      // 0: maker pages
        (bands & 0x01) == 0,       // 1: USA channels
        (bands & 0x04) == 0,       // 2: Canada channels
        (bands & 0x02) == 0,       // 3: weather channels
        IsModelClassA(modelType),  // 4: the European pages
        IsModelClassB(modelType),  // 5: the handheld pages
    };
    clsSheetVariables variables{};
    cmcCellObj basic;
    basic.ParseCell(store.GetFirstLine("GI_Tree_Main_BasicCell"), &variables, nullptr);
    std::vector<std::string> sheets;
    for (const std::string& line : Lines("GI_Tree_Main_Body")) {
        const cmcCellObj node = ParseItem(line, basic);
        bool shown = node.GetLabel() == CallSheet;
        // The six groups match the six entries of dropped. A node flagged for several groups is
        // removed if any one of them is dropped.
        for (int group = 0; group < 6; ++group) {
            if (dropped[group] && node.GetOptionFlag(group)) shown = false;
        }
        if (shown) sheets.push_back(node.GetSuffix());
    }
    return sheets;
}

// m_choiceLists is built from m_choiceSource, which must already be constructed; that holds only
// if it is declared before m_choiceLists.
clsShippedHost::clsShippedHost(clsShippedOverlay& overlay)
    : m_overlay(overlay), m_choiceSource(overlay.store), m_choiceLists(m_choiceSource) {
    confirmAnswer = false;
    workingDirectory = "/home/skipper";
    // The destructor clears this registration again.
    SetEngineHost(this);
}

clsShippedHost::~clsShippedHost() {
    SetEngineHost(nullptr);
}

// Loads the clone file named by line modelType of GI_App_InitialFile into the image, accepting
// only map revision 2. The model type reaches the settings only after a successful load; on
// failure the function returns false and leaves the settings' model type unchanged.
bool clsShippedHost::LoadInitialImage(int32_t modelType) {
    cmcClnFile file;
    file.SetImage(image);
    file.SetModelCode(kFileModelCode);
    file.SetSubCode(kFileSubCode);
    file.SetMapRevisionCheck([](int32_t revision) { return revision == 2; });
    const std::string path =
        BinPath(m_overlay.store.GetLine("GI_App_InitialFile", modelType)).string();
    if (file.Load(path, kCloneFileRanges) != CloneFileResult::kOk) return false;
    environ.Settings().modelType = modelType;
    return true;
}

// Reads line number line of section key from the main store.
std::string clsShippedHost::Text(const std::string& key, int32_t line) {
    return m_overlay.store.GetLine(key, line);
}

/*
 * Fakes of the main window, the page tree and a page, for controller tests that check what the
 * controller asked the interface to do. FakeFrame builds each tree and page on request, keeps a
 * pointer to the newest of each and logs captions, panels, dialogs, questions and commands. Its
 * public fields restoreAnswer, acceptChangeList and choiceToTake script the answers to its
 * questions. A FakeTree starts with every node of its fixed list, loses nodes by group and gets
 * them back from that list, and a FakeSheet starts at the grid place its opening carries.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/frame.h"

// A page tree as a list of nodes below the first one, each with its sheet and group (-1 for
// none); a fresh tree holds every page of the overlay's tree that the controller adjusts, and the
// DSC individual IDs that the address book's import changes.
class FakeTree : public cuiPageTree {
public:
    struct Node {
        std::string sheet;
        int32_t group;
    };
    // The fixed list every tree starts from, and the only source EnsureNode can insert from.
    static const std::vector<Node>& AllNodes() {
        static const std::vector<Node> nodes = {
            {"GI_Sheet_IntCh", -1},
            {"GI_Sheet_UsaCh", clsTreeGroup::kUsa},
            {"GI_Sheet_CanCh", clsTreeGroup::kCanada},
            {"GI_Sheet_WxCh", clsTreeGroup::kWeather},
            {"GI_Sheet_Common", -1},
            {"GI_Sheet_DscIndId", -1},
            {"GI_Sheet_ClassA", clsTreeGroup::kNotClassA},
            {"GI_Sheet_ClassB", clsTreeGroup::kNotClassB},
            {"GI_Sheet_Maker", clsTreeGroup::kMaker},
        };
        return nodes;
    }

    std::vector<Node> nodes = AllNodes();
    // Starts with a trailing space so that appended text follows it directly.
    std::string firstNodeText = "KT-V818X ";
    // Counted so that tests can check how often the selected node was activated, and how often
    // warnings were checked.
    int32_t activations = 0;
    int32_t warningChecks = 0;

    std::vector<std::string> Sheets() const {
        std::vector<std::string> sheets;
        for (const Node& node : nodes)
            sheets.push_back(node.sheet);
        return sheets;
    }

    void Show() override {}
    void SelectFirstNode() override {}
    void ActivateSelectedNode() override { ++activations; }
    void AppendToFirstNodeText(const std::string& text) override { firstNodeText += text; }
    // Linear search by sheet name; -1 when no node has that sheet.
    int32_t IndexOfSheet(const std::string& sheetName) override {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].sheet == sheetName) return static_cast<int32_t>(i);
        }
        return -1;
    }
    // Does nothing when the sheet is already there or is not in the fixed list; position must lie
    // between 0 and the current node count.
    void EnsureNode(const std::string& sheetKey, int32_t position) override {
        if (IndexOfSheet(sheetKey) >= 0) return;
        for (const Node& node : AllNodes()) {
            if (node.sheet == sheetKey) nodes.insert(nodes.begin() + position, node);
        }
    }
    // Drops every node of the group; passing -1 would drop every node without a group.
    void RemoveGroup(int32_t group) override {
        std::erase_if(nodes, [group](const Node& node) { return node.group == group; });
    }
    std::vector<std::string> SheetNames() override { return Sheets(); }
    void CheckWarnings() override { ++warningChecks; }
    bool IsActiveControl() override { return false; }
    void Focus() override {}
};

// A page that remembers where its grid stood.
class FakeSheet : public cuiSheetView {
public:
    // Without a place in the opening, the grid starts at a default-constructed datGridPlace.
    explicit FakeSheet(const datSheetOpening& opening) : opening(opening) {
        if (opening.place) place = *opening.place;
    }
    datSheetOpening opening;
    datGridPlace place;
    // Set by tests and returned by CursorCell; MoveCursorTo records its target in movedTo and
    // leaves cursor as it is.
    std::optional<datCellBinding> cursor;
    std::optional<datCellBinding> movedTo;
    std::optional<std::pair<int32_t, int32_t>> shownCell;

    void Show() override {}
    bool IsGridShowing() override { return true; }
    datGridPlace GridPlace() override { return place; }
    bool IsGridEnabled() override { return true; }
    void FocusGrid() override {}
    std::optional<datCellBinding> CursorCell() override { return cursor; }
    void MoveCursorTo(const datCellBinding& cell) override { movedTo = cell; }
    void ShowCell(int32_t column, int32_t row) override { shownCell = {column, row}; }
    bool CanPrint() override { return true; }
    // Never empty: for a cell with index 0 the row reads "1", and the other words are the same for
    // every cell.
    std::optional<datCellWords> CellWords(const datCellBinding& cell) override {
        datCellWords found = words;
        found.row = std::to_string(cell.index + 1);
        return found;
    }

    // The words of every cell: the row is its index counted from 1.
    datCellWords words{opening.name, "Page", "", "Column"};
};

// The main window: it hands out fake trees and pages and keeps what it was told to show.
class FakeFrame : public cuiFrame {
public:
    // Both pointers point into objects the caller owns, and stay valid only while the caller keeps
    // them.
    FakeTree* tree = nullptr;  // the newest tree
    FakeSheet* sheet = nullptr;
    int32_t treesBuilt = 0;
    std::vector<std::string> sheetsOpened;
    std::string caption;
    std::vector<std::string> modePanels;
    std::vector<std::string> sheetDialogs;
    int32_t statusRepaints = 0;
    int32_t historyChanges = 0;

    std::unique_ptr<cuiPageTree> CreateTree() override {
        auto created = std::make_unique<FakeTree>();
        tree = created.get();
        ++treesBuilt;
        return created;
    }
    std::unique_ptr<cuiSheetView> CreateSheet(const datSheetOpening& opening) override {
        auto created = std::make_unique<FakeSheet>(opening);
        sheet = created.get();
        sheetsOpened.push_back(opening.name);
        return created;
    }
    bool IsVisible() override { return true; }
    int32_t TreePanelWidth() override { return 180; }
    void SetCaption(const std::string& text) override { caption = text; }
    void RepaintStatusBar() override { ++statusRepaints; }
    void AddModePanel(const std::string& modeText) override { modePanels.push_back(modeText); }
    void EditHistoryChanged() override { ++historyChanges; }
    void ShowAbout() override {}
    // Keeps every question and gives the same scripted answer to each.
    bool AskRestore(const datRestoreQuestion& question) override {
        restoreQuestions.push_back(question);
        return restoreAnswer;
    }
    void ShowSheetDialog(const std::string& sheetKey, const std::string&) override {
        sheetDialogs.push_back(sheetKey);
    }
    void OpenSelectionList(const clsCellCall&, const std::string&, int32_t, int32_t) override {}
    void OpenEntryDialog(const clsCellCall&, const std::string&, int32_t) override {}
    bool ShowChangeList(const datChangeList& list) override {
        changeLists.push_back(list);
        return acceptChangeList;
    }
    // Takes choiceToTake (when it is not the first), then answers it, or -1 unless
    // acceptChangeList.
    int32_t ShowChoiceList(const datChangeList& list,
                           const std::function<datChangeList(int32_t)>& rechoose) override {
        // With list.choice 0 and choiceToTake 2, both the first list and rechoose(2) are logged,
        // and 2 is returned if acceptChangeList, else -1.
        changeLists.push_back(list);
        if (choiceToTake != list.choice) changeLists.push_back(rechoose(choiceToTake));
        return acceptChangeList ? choiceToTake : -1;
    }
    // Only the command is kept; the number and text passed with it are ignored.
    void RunWindowCommand(clsHostCommand command, int32_t, const std::string&) override {
        windowCommands.push_back(command);
    }

    std::vector<datRestoreQuestion> restoreQuestions;
    bool restoreAnswer = true;
    std::vector<datChangeList> changeLists;
    bool acceptChangeList = false;
    int32_t choiceToTake = 0;
    std::vector<clsHostCommand> windowCommands;
};

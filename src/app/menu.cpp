/*
 * Builds a menu from text sections in the overlay store and keeps it in step with a
 * cuiMenuSurface. Each item is a cell, parsed from one line of a section's body against that
 * section's basic cell. Items are stored under numeric ids in m_items, and each records its parent
 * and children. Build fills the root from the menu's own key, and menu events add or clear
 * sub-items under an item found by cell label, using the handler number the event carries. Refresh
 * walks the tree depth-first and evaluates each cell to set its check, visibility, enabled state,
 * caption and image. Click runs a registered handler on a copy of the item's cell, or else
 * evaluates the cell as an Enter request, and then refreshes.
 */
#include "app/menu.h"

#include <cstring>

#include "app/item_lines.h"
#include "base/event_manager.h"
#include "model/cell_call.h"
#include "model/cell_request.h"
#include "model/menu_switches.h"
#include "overlay/bound_cell.h"
#include "overlay/cell_capsule.h"
#include "overlay/gtex.h"

namespace {

// Section names are made by appending these suffixes to a key: key_BasicCell holds the cell that
// every item description is parsed against, and key_Body holds the item lines.
constexpr const char* kBasicCellSuffix = "_BasicCell";
constexpr const char* kBodySuffix = "_Body";
// An item whose caption is exactly this string is shown as a separator.
constexpr const char* kSeparatorCaption = "-";

// Parses line 0 of section's basic cell into basic.
void ParseBasicCell(cmcGTex& store, const std::string& section, cmcCellObj& basic) {
    clsSheetVariables variables{};
    // Only the first line of the basic cell section is used.
    const std::string text = store.GetFirstLine(section + kBasicCellSuffix);
    basic.ParseCell(text, &variables, nullptr);
}

}  // namespace

// Returns null when no listener answers, or when the answer holds fewer than three int32 values
// (12 bytes). Bytes beyond the first 12 are ignored.
std::unique_ptr<cmcCellObj> QueryActiveCell(cmcEvMan& events) {
    const cmcEvAnswer* answer = events.Query(cmcEvCode::QueryActiveCell, 0, 0);
    if (answer == nullptr) return nullptr;
    int32_t binding[3] = {};
    if (answer->Data().size() < sizeof binding) return nullptr;
    std::memcpy(binding, answer->Data().data(), sizeof binding);
    // The cell travels as its category, label and index; a description of those alone makes it
    // again.
    return std::make_unique<cmcCellObj>(BoundCell(binding[0], binding[1], binding[2]));
}

// The active cell, when one is given, becomes the owner capsule, so the evaluation acts on it;
// with null the cell is evaluated alone.
void ActivateCell(cmcCellObj& cell, cmcCellObj* activeCell) {
    indActiveCell context;
    cmcCellCapsule active;
    active.cell = activeCell;
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.requestCode = clsKey::kEnter;
    if (activeCell != nullptr) capsule.ownerCapsule = &active;
    EvaluateCell(context, capsule, false);
}

// The root item is created here, so FindByLabel's at() on it finds an entry; the listener is
// removed again in the destructor.
cuiMenu::cuiMenu(cmcGTex& store, cmcEvMan& events, const std::string& key, cuiMenuSurface& surface)
    : m_store(store), m_events(events), m_key(key), m_surface(surface) {
    m_items[cuiMenuSurface::kMenuRoot] = clsItem{};
    m_events.AddListener(&cuiMenu::OnEvent, this);
}

cuiMenu::~cuiMenu() {
    m_events.RemoveListener(&cuiMenu::OnEvent, this);
}

// A later call with the same number replaces the handler; Click uses it for every item that was
// built with that number.
void cuiMenu::SetHandler(int32_t number, clsItemHandler handler) {
    m_handlers[number] = std::move(handler);
}

void cuiMenu::Build() {
    // Everything under the root goes, section sub-items included, so repeated builds never
    // duplicate items.
    DeleteChildren(cuiMenuSurface::kMenuRoot);
    ParseBasicCell(m_store, m_key, m_basic);
    BuildSection(cuiMenuSurface::kMenuRoot, m_key, m_basic, kOwnHandler);
}

void cuiMenu::BuildSubItems(int32_t item, const std::string& section, int32_t handler) {
    auto found = m_items.find(item);
    if (found == m_items.end()) return;
    // Event 11 comes again on every refresh of the Edit menu: the section replaces what the item
    // held, so that its items never pile up.
    DeleteChildren(item, true);
    auto basic = std::make_unique<cmcCellObj>();
    ParseBasicCell(m_store, section, *basic);
    found->second.subBasic = std::move(basic);
    // own counts the children left after the section ones were removed, and the section's items
    // are appended after them. For example, 2 own children and a 3-line section give indices 2 to
    // 4, which are flagged fromSection.
    const size_t own = found->second.children.size();
    BuildSection(item, section, *found->second.subBasic, handler);
    // m_items may have grown: find the parent again.
    const std::vector<int32_t>& children = m_items[item].children;
    for (size_t i = own; i < children.size(); ++i)
        m_items[children[i]].fromSection = true;
}

void cuiMenu::ClearSubItems(int32_t item) {
    if (m_items.count(item) != 0) DeleteChildren(item, true);
}

void cuiMenu::BuildSection(int32_t item, const std::string& section, const cmcCellObj& basic,
                           int32_t handler) {
    // Each body line becomes an item through MakeItem, parsed against basic and tagged with
    // handler.
    BuildItemTree(ReadItemLines(m_store, section + kBodySuffix), item,
                  [&](int32_t parent, const datItemLine& line) {
                      return MakeItem(parent, line.description, basic, handler);
                  });
}

int32_t cuiMenu::MakeItem(int32_t parent, const std::string& description, const cmcCellObj& basic,
                          int32_t handler) {
    clsItem item;
    item.parent = parent;
    item.handler = handler;
    item.cell = std::make_unique<cmcCellObj>();
    clsSheetVariables variables{};
    item.cell->ParseCell(description, &variables, &basic);
    item.caption = item.cell->GetCaption();
    item.imageIndex = item.cell->GetImageIndex();

    datMenuItemLook look;
    look.caption = item.caption;
    look.separator = item.caption == kSeparatorCaption;
    look.shortcut = item.cell->GetSuffix();
    look.imageIndex = item.imageIndex;
    // Items whose label is a menu switch label are shown checkable.
    look.checkable = IsMenuSwitchLabel(item.cell->GetLabel());

    // Ids come from a counter that only increases, so an id is not handed out twice during the
    // menu's life.
    const int32_t id = m_nextItem++;
    m_items[id] = std::move(item);
    m_items[parent].children.push_back(id);
    m_surface.AddItem(parent, id, look);
    return id;
}

void cuiMenu::DeleteChildren(int32_t item, bool sectionOnly) {
    clsItem& parent = m_items[item];
    std::vector<int32_t> going;
    // With sectionOnly, only children flagged fromSection are removed; the rest keep their order.
    std::erase_if(parent.children, [&](int32_t child) {
        if (sectionOnly && !m_items[child].fromSection) return false;
        going.push_back(child);
        return true;
    });
    // The sub basic cell is dropped in both cases, and BuildSubItems parses a new one afterwards.
    parent.subBasic.reset();
    for (const int32_t child : going) {
        m_surface.DeleteItem(child);
        ForgetItem(child);
    }
}

// Erases the item and all its descendants from m_items; the surface is told only of the top item,
// in DeleteChildren.
void cuiMenu::ForgetItem(int32_t item) {
    for (const int32_t child : m_items[item].children)
        ForgetItem(child);
    m_items.erase(item);
}

void cuiMenu::Refresh() {
    int32_t lastHandler = -1;
    std::unique_ptr<cmcCellObj> activeCell;
    // The items may change while they refresh (an answer can post new sub-items): walk a copy.
    const std::vector<int32_t> top = m_items[cuiMenuSurface::kMenuRoot].children;
    RefreshItems(top, lastHandler, activeCell);
}

void cuiMenu::RefreshItems(const std::vector<int32_t>& items, int32_t& lastHandler,
                           std::unique_ptr<cmcCellObj>& activeCell) {
    for (const int32_t id : items) {
        auto found = m_items.find(id);
        if (found == m_items.end()) continue;
        clsItem& item = found->second;
        if (!item.cell) {
            // An item without a cell is shown unchecked, visible and enabled.
            m_surface.SetItemState(id, false, true, true);
            continue;
        }
        // Items of another owner act on the cell that owner names active.
        if (item.handler != lastHandler) {
            activeCell = QueryActiveCell(m_events);
            lastHandler = item.handler;
        }
        RefreshItem(id, item, activeCell.get());
        // The children are copied for the same reason as in Refresh.
        const std::vector<int32_t> children = item.children;
        RefreshItems(children, lastHandler, activeCell);
    }
}

void cuiMenu::RefreshItem(int32_t id, clsItem& item, cmcCellObj* activeCell) {
    cmcCellObj& cell = *item.cell;
    // The state bits are cleared first, so that the evaluation sets only those that hold now;
    // otherwise a checked, hidden or disabled state would stick.
    cell.SetRuleFlags(static_cast<uint8_t>(cell.GetRuleFlags() & ~clsItemState::kAll));
    indActiveCell context;
    cmcCellCapsule active;
    active.cell = activeCell;
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    if (activeCell != nullptr) capsule.ownerCapsule = &active;
    EvaluateCell(context, capsule, false);

    const uint8_t state = cell.GetRuleFlags();
    m_surface.SetItemState(id, (state & clsItemState::kChecked) != 0,
                           (state & clsItemState::kHidden) == 0,
                           (state & clsItemState::kDisabled) == 0);
    // The caption changes only when the evaluation flagged it as replaced and the new text
    // differs; the image index is compared on every refresh.
    if ((state & clsItemState::kCaptionReplaced) && cell.GetCaption() != item.caption) {
        item.caption = cell.GetCaption();
        m_surface.SetItemCaption(id, item.caption);
    }
    if (cell.GetImageIndex() != item.imageIndex) {
        item.imageIndex = cell.GetImageIndex();
        m_surface.SetItemImage(id, item.imageIndex);
    }
}

void cuiMenu::RefreshLabel(int32_t label) {
    for (auto& [id, item] : m_items) {
        // Only the menu's own items: those of another owner act on the cell it names active.
        if (item.cell && item.cell->GetLabel() == label && item.handler == kOwnHandler)
            RefreshItem(id, item, nullptr);
    }
}

// Searches depth-first, parents before their children, and answers the first id with the label, or
// -1 when none has it.
int32_t cuiMenu::FindByLabel(int32_t label) const {
    return FindIn(m_items.at(cuiMenuSurface::kMenuRoot).children, label);
}

int32_t cuiMenu::FindIn(const std::vector<int32_t>& items, int32_t label) const {
    for (const int32_t id : items) {
        const clsItem& item = m_items.at(id);
        if (item.cell && item.cell->GetLabel() == label) return id;
        const int32_t below = FindIn(item.children, label);
        if (below >= 0) return below;
    }
    return -1;
}

void cuiMenu::Click(int32_t item) {
    auto found = m_items.find(item);
    if (found == m_items.end() || !found->second.cell) return;
    // The item may go while its command runs (a refresh rebuilds the Edit menu): work on a copy.
    cmcCellObj cell;
    cell.CopyFrom(*found->second.cell);
    // A handler number with no entry, or with an empty function, falls back to evaluating the cell
    // as an Enter request on the active cell.
    auto handler = m_handlers.find(found->second.handler);
    if (handler != m_handlers.end() && handler->second) {
        handler->second(cell);
    } else {
        const std::unique_ptr<cmcCellObj> activeCell = QueryActiveCell(m_events);
        ActivateCell(cell, activeCell.get());
    }
    // The whole menu is refreshed after each click, since the command may change any item's state.
    Refresh();
}

// These lookups give null, an empty list or an empty caption for an unknown id instead of
// throwing.
const cmcCellObj* cuiMenu::CellOf(int32_t item) const {
    auto found = m_items.find(item);
    return found == m_items.end() ? nullptr : found->second.cell.get();
}

std::vector<int32_t> cuiMenu::SubItems(int32_t item) const {
    auto found = m_items.find(item);
    return found == m_items.end() ? std::vector<int32_t>{} : found->second.children;
}

std::string cuiMenu::CaptionOf(int32_t item) const {
    auto found = m_items.find(item);
    return found == m_items.end() ? std::string() : found->second.caption;
}

void cuiMenu::OnEvent(void* context, const cmcEvent& event) {
    static_cast<cuiMenu*>(context)->HandleEvent(event);
}

void cuiMenu::HandleEvent(const cmcEvent& event) {
    switch (event.code) {
        case cmcEvCode::RefreshMenus:
            Refresh();
            break;
        case cmcEvCode::MenuClearItems: {
            // The event's second value is the label of the item to change. MenuSetItems also
            // carries the section name as its text and the handler number as its first value.
            const int32_t item = FindByLabel(event.second);
            if (item >= 0) ClearSubItems(item);
            break;
        }
        case cmcEvCode::MenuSetItems: {
            const int32_t item = FindByLabel(event.second);
            if (item >= 0) BuildSubItems(item, event.Text(), event.first);
            break;
        }
        default:
            break;
    }
}

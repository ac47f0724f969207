/*
 * Runs Edit > Find for the find bar. Find picks the pages the tree shows, searches them through
 * page listings and stores the hits together with that page list, with no hit in view. Step and
 * Show then move through the stored hits, opening each hit's page and moving the cursor to its
 * cell, and CountText words how many there are.
 */
#include "app/finder.h"

#include <algorithm>

#include "app/main_controller.h"
#include "app/page_listings.h"
#include "base/event_manager.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"

namespace {

// The find bar's texts: its lines that tell the hits.
constexpr char kFindBarKey[] = "GI_Find_Bar";
// Line indexes within the find bar's overlay text, one for each count case.
constexpr int32_t kFoundLine = 4;
constexpr int32_t kOneFoundLine = 5;
constexpr int32_t kNotFoundLine = 6;

}  // namespace

indFinder::indFinder(cuiMain& main, cmcGTex& store) : m_main(main), m_store(store) {}

bool indFinder::Find(const std::string& typed) {
    const std::optional<std::string> key = FindKey(typed);
    if (!key) return false;
    // The pages the tree shows now, in its order; without a tree every page but the maker's.
    std::vector<datTreePage> all = ReadTreePages(m_store);
    std::vector<datTreePage> pages;
    if (cuiPageTree* tree = m_main.Tree()) {
        // A name the tree shows that has no page description is skipped, so pages holds only
        // sheets that ReadTreePages knows.
        for (const std::string& name : tree->SheetNames()) {
            const auto page = std::find_if(
                all.begin(), all.end(), [&](const datTreePage& p) { return p.sheetKey == name; });
            if (page != all.end()) pages.push_back(*page);
        }
    } else {
        std::copy_if(all.begin(), all.end(), std::back_inserter(pages),
                     [](const datTreePage& page) { return !page.makerOnly; });
    }
    cuiPageListings listings(m_store, m_main, pages);
    m_hits = FindInPages(listings, *key);
    // A hit's page is an index into the list it was found in, so m_pages is replaced together with
    // m_hits.
    m_pages = std::move(pages);
    m_current = -1;
    m_found = true;
    return true;
}

void indFinder::Clear() {
    m_hits.clear();
    m_current = -1;
    m_found = false;
}

std::string indFinder::CountText() const {
    if (!m_found) return "";
    if (m_hits.empty()) return m_store.GetLine(kFindBarKey, kNotFoundLine);
    if (m_hits.size() == 1) return m_store.GetLine(kFindBarKey, kOneFoundLine);
    return FillPlaceholders(m_store.GetLine(kFindBarKey, kFoundLine),
                            {{"{count}", std::to_string(m_hits.size())}});
}

int32_t indFinder::Step(int32_t step) {
    // StepHit works from the hit in view; only a non-negative answer is shown, and the answer is
    // handed back as it is.
    const int32_t next = StepHit(m_current, step, m_hits.size());
    if (next >= 0) Show(next);
    return next;
}

void indFinder::Show(int32_t hit) {
    if (hit < 0 || hit >= static_cast<int32_t>(m_hits.size())) return;
    m_current = hit;
    const datFindHit& found = m_hits[static_cast<size_t>(hit)];
    const std::string& sheet = m_pages[found.page].sheetKey;
    // The sheet is opened only when another one is current; within one page only the cursor moves.
    if (m_main.CurrentSheetName() != sheet) {
        m_main.OpenSheet(sheet);
        // The tree follows: its node is selected, which opens nothing more.
        m_main.Events().SendText(cmcEvCode::SelectTreeSheet, 0, 0, sheet);
    }
    if (cuiSheetView* page = m_main.CurrentSheet()) page->ShowCell(found.col, found.row);
}

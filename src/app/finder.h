#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/page_find.h"
#include "app/tree_pages.h"

class cmcGTex;
class cuiMain;

// Edit > Find as the window's find bar uses it: the hits of the text typed in the pages the tree
// shows, the hit in view, and showing a hit (its page opened, its cell current). The hits stay as
// found until the next Find; finding never changes the document.
class indFinder {
public:
    indFinder(cuiMain& main, cmcGTex& store);

    // Looks for typed; the hits replace the earlier ones and none of them is in view. Blanks
    // alone look for nothing: false, and the earlier hits stay.
    bool Find(const std::string& typed);
    const std::vector<datFindHit>& Hits() const { return m_hits; }
    // The page of a hit: its sheet key and its name in the tree.
    const datTreePage& PageOf(const datFindHit& hit) const { return m_pages[hit.page]; }
    // The hit in view, -1 for none.
    int32_t Current() const { return m_current; }
    // Shows the hit step places from the one in view, round the list (the first or the last when
    // none is in view yet); -1 when there are no hits.
    int32_t Step(int32_t step);
    // Shows hit: its page opens (and its node in the tree is selected) and the cursor goes to its
    // cell, or the nearest one that can be current.
    void Show(int32_t hit);
    // Forgets the hits (the text was wiped out).
    void Clear();
    // What the find bar says of the hits: "12 found", "Not found"; "" before any Find.
    std::string CountText() const;

private:
    cuiMain& m_main;
    cmcGTex& m_store;
    std::vector<datTreePage> m_pages;
    std::vector<datFindHit> m_hits;
    int32_t m_current = -1;
    bool m_found = false;  // a text was looked for since the last Clear
};

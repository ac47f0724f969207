/*
 * Holds one sheet listing for each tree page, built on the first call to Listing and returned
 * again on later calls. FindPage finds a page by its sheet key.
 */
#include "app/page_listings.h"

#include "sheets/radio_sheet.h"

cuiPageListings::cuiPageListings(cmcGTex& store, cmcEngineHost& host,
                                 std::vector<datTreePage> pages)
    : m_store(store), m_pages(std::move(pages)), m_host(host) {
    // There is one empty slot per page, and Listing fills a slot on first use. page must therefore
    // be below Pages().size().
    m_listings.resize(m_pages.size());
}

cuiSheetListing& cuiPageListings::Listing(size_t page) {
    if (!m_listings[page]) {
        m_listings[page] = std::make_unique<cuiSheetListing>(m_store, m_pages[page].sheetKey,
                                                             RadioSheetState(m_host));
    }
    return *m_listings[page];
}

std::optional<size_t> cuiPageListings::FindPage(const std::string& key) const {
    for (size_t page = 0; page < m_pages.size(); ++page) {
        const std::string& sheetKey = m_pages[page].sheetKey;
        // A key matches as written or with kSheetKeyPrefix put in front of it, and the first
        // matching page wins.
        if (sheetKey == key || sheetKey == kSheetKeyPrefix + key) return page;
    }
    return std::nullopt;
}

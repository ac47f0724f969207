#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tree_pages.h"
#include "sheets/sheet_listing.h"

class cmcEngineHost;
class cmcGTex;

// What every sheet key begins with; the command line takes a key with or without it.
constexpr char kSheetKeyPrefix[] = "GI_Sheet_";

// Pages of the tree built without a window over the engine host's working image, each on first
// use and as the window would build it then (the host's model type and views): the command line
// finds, shows and edits cells through them, and the window finds text and changes many cells at
// once through them without touching the page in view.
class cuiPageListings {
public:
    cuiPageListings(cmcGTex& store, cmcEngineHost& host, std::vector<datTreePage> pages);

    const std::vector<datTreePage>& Pages() const { return m_pages; }
    cuiSheetListing& Listing(size_t page);
    // The page of a sheet key, also written without its prefix.
    std::optional<size_t> FindPage(const std::string& key) const;

private:
    cmcGTex& m_store;
    std::vector<datTreePage> m_pages;
    cmcEngineHost& m_host;
    std::vector<std::unique_ptr<cuiSheetListing>> m_listings;
};

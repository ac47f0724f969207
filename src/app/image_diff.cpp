/*
 * Finds which page cells show different text for two radio images, and which differing bytes no
 * cell shows at all. Stage swaps an image into the host's working image and puts the old one back
 * when it goes out of scope. Compare stages the first image and builds the cell list per model
 * type through BuildCells and Listing. It records each cell's text while logging the addresses the
 * engine reads, then evaluates the second image only in cells that read a differing byte.
 * Differing bytes are grouped by clone record and tried in place through ChangesText.
 * m_beforeTexts and m_readers are filled only inside Compare, so ChangesText and CellsReading
 * depend on it.
 */
#include "app/image_diff.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "app/environ.h"
#include "app/image_identity.h"
#include "model/clone_file.h"
#include "model/engine_host.h"
#include "overlay/cell_ids.h"
#include "platform/text_pieces.h"
#include "sheets/radio_sheet.h"

namespace {

// Trims each part and joins the non-blank ones with ", ", so an empty caption leaves no stray
// separator: {" Page ", "", "Name"} gives "Page, Name".
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        const std::string_view trimmed = TrimBlanks(part);
        if (!trimmed.empty()) joined += (joined.empty() ? "" : ", ") + std::string(trimmed);
    }
    return joined;
}

// The model type an image declares, or fallback when it holds none of the valid ones.
int32_t ModelTypeOf(const cmcEeprom& image, int32_t fallback) {
    // An image too small to hold the model type byte keeps the fallback.
    if (!image.IsValidAddress(kModelTypeAddress)) return fallback;
    const int32_t type = image.GetByte(kModelTypeAddress);
    // A value at or above kModelTypeCount is not used, and the fallback stands in for it.
    return type < kModelTypeCount ? type : fallback;
}

}  // namespace

// Puts an image into the host's working image, with its model type in the settings, for as long
// as it lives; then gives the working image and the model type back byte for byte.
class cuiImageDiff::Stage {
public:
    // Keeps the host's model type and a copy of its working image before showing the new image, so
    // the destructor puts both back however the scope is left, including by an exception.
    Stage(cmcEngineHost& host, const cmcEeprom& image)
        : m_host(host), m_modelType(host.Settings().modelType) {
        m_kept.Assign(host.WorkingImage());
        Show(image);
    }
    ~Stage() {
        // The log is detached first because the vector Compare logs into is declared after the
        // Stage and is destroyed before it; the restore below is also not logged.
        m_host.WorkingImage().SetReadLog(nullptr);
        m_host.WorkingImage().Assign(m_kept);
        m_host.Settings().modelType = m_modelType;
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Each Show replaces the whole working image and then derives the model type again, so the
    // settings follow whichever image is shown.
    void Show(const cmcEeprom& image) {
        m_host.WorkingImage().Assign(image);
        FollowModelType();
    }
    // After a change of the working image's model type byte.
    void FollowModelType() {
        // Falls back to the model type kept at construction, not to the current setting, so an
        // image without a valid type byte is shown under the original type.
        m_host.Settings().modelType = ModelTypeOf(m_host.WorkingImage(), m_modelType);
    }

private:
    cmcEngineHost& m_host;
    int32_t m_modelType;
    // Copy of the working image at construction, written back by the destructor.
    cmcEeprom m_kept;
};

cuiImageDiff::cuiImageDiff(cmcGTex& store, cmcEngineHost& host, std::vector<datTreePage> pages)
    : m_store(store), m_host(host), m_pages(std::move(pages)) {}

cuiImageDiff::~cuiImageDiff() = default;

// Creates a page's listing on first use and keeps it until BuildCells clears the list; m_listings
// must already have one slot per page, which BuildCells provides.
cuiSheetListing& cuiImageDiff::Listing(size_t page) {
    if (!m_listings[page]) {
        m_listings[page] = std::make_unique<cuiSheetListing>(m_store, m_pages[page].sheetKey,
                                                             RadioSheetState(m_host));
    }
    return *m_listings[page];
}

void cuiImageDiff::BuildCells() {
    const int32_t modelType = m_host.Settings().modelType;
    // m_cellsModelType starts at -1, so the first call under any model type of 0 or above builds
    // the list.
    if (modelType == m_cellsModelType) return;
    m_cellsModelType = modelType;
    // Listings are dropped as well, so each page is built again under the host's current state.
    m_listings.clear();
    m_listings.resize(m_pages.size());
    m_cells.clear();
    // Only the first cell with a given category, label and index is kept, in page, then row, then
    // column order; later cells with the same triple are skipped.
    std::set<std::tuple<int32_t, int32_t, int32_t>> seen;  // category, label, index
    for (size_t page = 0; page < m_pages.size(); ++page) {
        cuiSheetListing& listing = Listing(page);
        // Iteration starts past the fixed rows and columns, which hold captions.
        for (int32_t row = listing.Sheet().FixedRows(); row < listing.RowCount(); ++row) {
            for (int32_t col = listing.Sheet().FixedCols(); col < listing.ColCount(); ++col) {
                const cmcCellObj& cell = listing.Cell(col, row);
                if (cell.GetLabel() == CL_None || !cell.IsSelectable()) continue;
                if (!seen.emplace(cell.GetCategory(), cell.GetLabel(), cell.GetIndex()).second)
                    continue;
                m_cells.push_back({page, col, row});
            }
        }
    }
}

std::string cuiImageDiff::TextOf(const Cell& cell) {
    return Listing(cell.page).Text(cell.col, cell.row);
}

datCellDifference cuiImageDiff::PlaceOf(const Cell& cell) {
    cuiSheetListing& listing = Listing(cell.page);
    datCellDifference place;
    place.page = TrimBlanks(m_pages[cell.page].caption);
    place.row = listing.RowCaption(cell.row);
    place.column = listing.ColumnCaption(cell.col);
    place.name = Joined({place.page, place.row, place.column});
    return place;
}

// An address equal to kModelTypeAddress returns every cell at once. Otherwise the readers of each
// address are gathered, then sorted and de-duplicated.
std::vector<int32_t> cuiImageDiff::CellsReading(const std::vector<int32_t>& addresses) const {
    std::vector<int32_t> cells;
    for (const int32_t address : addresses) {
        if (address == kModelTypeAddress) {
            cells.resize(m_cells.size());
            for (size_t i = 0; i < cells.size(); ++i)
                cells[i] = static_cast<int32_t>(i);
            return cells;
        }
        // m_readers has one entry per working image address, so each address must lie below that
        // size.
        const std::vector<int32_t>& readers = m_readers[static_cast<size_t>(address)];
        cells.insert(cells.end(), readers.begin(), readers.end());
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

// Patches the bytes of after into the working image, derives the model type again and re-evaluates
// only the cells that read those bytes. It then writes the old bytes back and derives the type
// once more, so the staged image is unchanged afterwards.
bool cuiImageDiff::ChangesText(Stage& stage, const std::vector<int32_t>& addresses,
                               const cmcEeprom& after) {
    cmcEeprom& working = m_host.WorkingImage();
    std::vector<uint8_t> kept;
    for (const int32_t address : addresses) {
        // Old bytes are kept in the same order as the addresses, so the restore loop can pair them
        // by index.
        kept.push_back(working.GetByte(address));
        working.SetByte(address, after.GetByte(address));
    }
    // This matters when the group holds the model type byte, in which case CellsReading returns
    // every cell.
    stage.FollowModelType();
    bool changed = false;
    for (const int32_t cell : CellsReading(addresses)) {
        if (TextOf(m_cells[static_cast<size_t>(cell)]) !=
            m_beforeTexts[static_cast<size_t>(cell)]) {
            changed = true;
            break;
        }
    }
    for (size_t i = 0; i < addresses.size(); ++i)
        working.SetByte(addresses[i], kept[i]);
    stage.FollowModelType();
    return changed;
}

datImageDifferences cuiImageDiff::Compare(const cmcEeprom& before, const cmcEeprom& after) {
    // Without separate raw images, the raw comparison is the same as the normalised one.
    return Compare(before, after, before, after);
}

datImageDifferences cuiImageDiff::Compare(const cmcEeprom& beforeImage, const cmcEeprom& afterImage,
                                          const cmcEeprom& rawBeforeImage,
                                          const cmcEeprom& rawAfterImage) {
    // Copies: either may be the working image itself, which the comparison stages over.
    cmcEeprom before;
    before.Assign(beforeImage);
    cmcEeprom after;
    after.Assign(afterImage);
    cmcEeprom rawBefore;
    rawBefore.Assign(rawBeforeImage);
    cmcEeprom rawAfter;
    rawAfter.Assign(rawAfterImage);
    datImageDifferences differences;
    const auto differingBytes = [](const cmcEeprom& a, const cmcEeprom& b) {
        std::vector<int32_t> addresses;
        // Only the common length is compared; bytes beyond the shorter image are never reported.
        const int32_t size = std::min(a.GetSize(), b.GetSize());
        for (int32_t address = 0; address < size; ++address)
            if (a.GetByte(address) != b.GetByte(address)) addresses.push_back(address);
        return addresses;
    };
    const std::vector<int32_t> differing = differingBytes(before, after);
    const std::vector<int32_t> rawDiffering = differingBytes(rawBefore, rawAfter);
    // When neither pair differs, the result is empty and nothing is staged or evaluated.
    if (differing.empty() && rawDiffering.empty()) return differences;

    Stage stage(m_host, before);
    // The list is built after staging, so it matches the model type of before.
    BuildCells();
    cmcEeprom& working = m_host.WorkingImage();
    m_beforeTexts.assign(m_cells.size(), std::string());
    m_readers.assign(static_cast<size_t>(working.GetSize()), {});
    std::vector<int32_t> reads;
    // The engine logs each address it reads into reads. Clearing the log before each cell assigns
    // every read to the cell being evaluated.
    working.SetReadLog(&reads);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        reads.clear();
        m_beforeTexts[i] = TextOf(m_cells[i]);
        for (const int32_t address : reads) {
            std::vector<int32_t>& readers = m_readers[static_cast<size_t>(address)];
            // Cells are visited in increasing order, so checking only the last entry keeps each
            // list sorted and free of repeats: a cell that reads address 40 three times is stored
            // once.
            if (readers.empty() || readers.back() != static_cast<int32_t>(i))
                readers.push_back(static_cast<int32_t>(i));
        }
    }
    working.SetReadLog(nullptr);

    // Only cells that read a differing byte are evaluated on after; any other cell reads the same
    // bytes in both images and so shows the same text.
    stage.Show(after);
    std::vector<std::pair<int32_t, std::string>> changed;  // cell, text after
    for (const int32_t cell : CellsReading(differing)) {
        std::string text = TextOf(m_cells[static_cast<size_t>(cell)]);
        if (text != m_beforeTexts[static_cast<size_t>(cell)]) changed.emplace_back(cell, text);
    }

    // Captions are read with before staged, and before stays staged for the byte checks below.
    stage.Show(before);
    for (auto& [cell, text] : changed) {
        datCellDifference difference = PlaceOf(m_cells[static_cast<size_t>(cell)]);
        difference.before = m_beforeTexts[static_cast<size_t>(cell)];
        difference.after = std::move(text);
        differences.cells.push_back(std::move(difference));
    }
    // Most records hold no shown byte at all: a record's differing bytes are tried together
    // first, and alone only when together they change a text.
    const auto unshown = [&](int32_t address) {
        differences.bytes.push_back({address, before.GetByte(address), after.GetByte(address)});
    };
    // Differing addresses are in increasing order, so each record's bytes form one run: for a
    // record size of 16, addresses 33, 35 and 40 all fall in record 2 and are tried together.
    for (size_t first = 0; first < differing.size();) {
        const int32_t record = differing[first] / kCloneRecordSize;
        size_t end = first;
        while (end < differing.size() && differing[end] / kCloneRecordSize == record)
            ++end;
        const std::vector<int32_t> group(differing.begin() + static_cast<ptrdiff_t>(first),
                                         differing.begin() + static_cast<ptrdiff_t>(end));
        // A group that changes no text is listed whole after one evaluation. Otherwise each byte
        // is tried alone, and a byte that changes nothing by itself is listed even though its
        // group did.
        if (!ChangesText(stage, group, after)) {
            for (const int32_t address : group)
                unshown(address);
        } else {
            for (const int32_t address : group)
                if (!ChangesText(stage, {address}, after)) unshown(address);
        }
        first = end;
    }
    return differences;
}

// The masked entry and its commit against the real cell value engine: what the engine opens the
// dialog with, typed over as a user would, comes back into the image.
#include <gtest/gtest.h>

#include "dialogs/dialog_owner.h"
#include "dialogs/masked_entry.h"
#include "model/cell_request.h"
#include "model/channel_record.h"
#include "support/fake_engine_host.h"
#include "support/fake_grid.h"

namespace {

// Waypoint n starts kWaypointSize * n bytes past the base, so waypoint 2 begins at 0x4160 + 40 =
// 0x4188.
constexpr int32_t kWaypointBase = 0x4160;
constexpr int32_t kWaypointSize = 20;

class EntryWithTheEngine : public testing::Test {
protected:
    // The fake host is the engine host only while each test runs.
    EntryWithTheEngine() { SetEngineHost(&host); }
    ~EntryWithTheEngine() override { SetEngineHost(nullptr); }

    // The dialog the engine opens for key on the cell, typed into and committed.
    void EditThroughTheDialog(cmcCellObj& cell, int32_t key, const std::string& typed) {
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        capsule.grid = &grid;
        capsule.rectangle = &rect;
        capsule.requestCode = key;
        indActiveCell context;
        // Evaluating with the key as request code must open exactly one window. Its label picks
        // the entry mask and its key seeds the entry. Clearing the windows list lets the next call
        // again see only its own window.
        EvaluateCell(context, capsule, false);
        ASSERT_EQ(host.windows.size(), 1u);
        const FakeEngineHost::Window window = host.windows[0];
        host.windows.clear();
        const clsEntryMask* mask = FindEntryMask(window.label);
        ASSERT_NE(mask, nullptr);
        // The owner is built over the same capsule, so the committed text goes back to this cell.
        // OpeningCode passes on the key that opened the dialog, such as a typed '3'.
        cuiDialogOwner owner(capsule);
        cuiMaskedEntry entry(*mask, window.key, owner.OpeningCode());
        for (const char c : typed)
            entry.Type(c);
        // If the entry rejects the text, Commit gives no value and the test stops here before
        // anything is committed.
        const std::optional<std::string> text = entry.Commit();
        ASSERT_TRUE(text);
        owner.CommitText(*text);
    }

    datCh Waypoint(int32_t n) {
        datCh record(&host.image);
        record.LoadRecord(clsRecordGroup::Waypoint, n);
        return record;
    }

    FakeEngineHost host;
    FakeGrid grid;
    clsCellRect rect{0, 0, 80, 18};
};

TEST_F(EntryWithTheEngine, ATypedLatitudeAndLongitudeReachTheWaypoint) {
    host.SetByte(kWaypointBase + 2 * kWaypointSize, 0xFF);  // waypoint 2 not in use
    cmcCellObj latitude;
    latitude.ParseCell("{S(%CT_Waypoint.CL_Waypt_Lat[2])}", nullptr, nullptr);
    cmcCellObj longitude;
    longitude.ParseCell("{S(%CT_Waypoint.CL_Waypt_Lon[2])}", nullptr, nullptr);

    // The opening 3 and the typed digits give 35 degrees 41.2345 minutes south, stored as -(35 *
    // 600000 + 412345). The longitude gives 139 degrees 59.0001 minutes east, positive.
    EditThroughTheDialog(latitude, '3', "5412345s");  // the 3 that opened it comes first
    EditThroughTheDialog(longitude, clsKey::kEnter, "139590001E");
    const datCh waypoint = Waypoint(2);
    EXPECT_TRUE(waypoint.IsInUse());
    EXPECT_EQ(waypoint.latitude, -(35 * 600000 + 41 * 10000 + 2345));
    EXPECT_EQ(waypoint.longitude, 139 * 600000 + 59 * 10000 + 1);
}

TEST_F(EntryWithTheEngine, AnEntryThatFailsItsCheckLeavesTheWaypointAsItWas) {
    cmcCellObj latitude;
    latitude.ParseCell("{S(%CT_Waypoint.CL_Waypt_Lat[5])}", nullptr, nullptr);
    // 1234567N gives 12 degrees 34.5670 minutes north: 12 * 600000 + 34 * 10000 + 5670.
    EditThroughTheDialog(latitude, clsKey::kEnter, "1234567N");
    const int32_t before = Waypoint(5).latitude;
    ASSERT_EQ(before, 12 * 600000 + 34 * 10000 + 5670);
    // This is a copy of the whole image after the first commit. The two refused entries must leave
    // every byte equal to it, not just the latitude.
    cmcEeprom image;
    image.SetSize(kImageSize);
    image.Assign(host.image);
    EditThroughTheDialog(latitude, clsKey::kEnter, "9500000N");  // 95 degrees
    EditThroughTheDialog(latitude, clsKey::kEnter, "1260");      // minute 60
    EXPECT_EQ(Waypoint(5).latitude, before);
    EXPECT_TRUE(host.image.Equals(image));
}

}  // namespace

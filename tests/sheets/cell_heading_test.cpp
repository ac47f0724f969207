// A cell is named for a screen reader by its column's and its row's captions.

#include "sheets/cell_heading.h"

#include <gtest/gtest.h>

#include "sheet_fixture.h"

namespace {

// The column's caption fills the first %s and the row's caption fills the second, for example
// "Power, Channel 06".
constexpr const char* kFormat = "%s, %s";

// The fixture lines are a style section, a basic cell section and a cell section, each closed by
// "#", with the given rows placed last in the cell section.
std::vector<std::string> Sheet(const std::string& style, const std::vector<std::string>& rows) {
    std::vector<std::string> lines = {"#GI_Sheet_T_Style",     style,        "#",
                                      "#GI_Sheet_T_BasicCell", "{($Basic)}", "#",
                                      "#GI_Sheet_T_Cells"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("#");
    return lines;
}

TEST(CellHeading, NamesACellByItsColumnAndItsRow) {
    struct Case {
        const char* what;
        std::string style;
        std::vector<std::string> rows;
        int32_t col;
        int32_t row;
        const char* name;
    };
    // In the first case, cell (2, 1) takes "Power" from its fixed row and "Channel" plus "06" from
    // its fixed column, with the padding dropped.
    const Case cases[] = {
        {"a channel bank: the number after its caption",
         "(FixedCols=1)(FixedRows=1)",
         {"{($Head)}Channel|{($Head)}Mode|{($Head)}Power|",
          "{($Head)}  06|{($Val)}Duplex|{($Val)}Low (1 W)|"},
         2,
         1,
         "Power, Channel 06"},
        {"the call categories: every fixed column of the row",
         "(FixedCols=3)(FixedRows=1)",
         {"{($Head)}No.|{($Head)}Call|{($Head)}Category|{($Head)}Power|",
          "{($Head)}3|{($Head)}Distress relay|{($Head)}Individual|{($Val)}High|"},
         3,
         1,
         "Power, No. 3 Distress relay Individual"},
        {"a settings page: the row's caption alone",
         "(FixedCols=1)",
         {"{($Head)}Backlight|{($Val)}Dimmed|"},
         1,
         0,
         "Backlight"},
        {"a heading row with two lines",
         "(FixedRows=2)",
         {"{($Head)}Alarm|", "{($Head)}min. (%)|", "{($Val)}20|"},
         0,
         2,
         "Alarm min. (%)"},
        {"a list without fixed cells: no name", "", {"{($Val)}Normal|", "{($Val)}Low|"}, 0, 1, ""},
    };
    // Each case builds its own fixture, so no settings or state carries over from one case to the
    // next.
    for (const Case& c : cases) {
        SheetFixture fixture(Sheet(c.style, c.rows));
        auto sheet = fixture.Page("GI_Sheet_T");
        EXPECT_EQ(CellHeadingText(CellHeading(*sheet, c.col, c.row), kFormat), c.name) << c.what;
    }
}

TEST(CellHeading, ARequestIsNamedByTheCellItWasMadeFor) {
    SheetFixture fixture(Sheet(
        "(FixedCols=1)(FixedRows=1)",
        {"{($Head)}No.|{($Head)}Latitude|", "{($Head)}1|{($Val)}x|", "{($Head)}2|{($Val)}y|"}));
    auto sheet = fixture.Page("GI_Sheet_T");
    cmcCellCapsule capsule;
    capsule.sheet = sheet.get();
    // Cell takes the column first: (1, 2) is the Latitude column in the row whose fixed caption is
    // 2.
    capsule.cell = &sheet->Cell(1, 2);
    EXPECT_EQ(RequestCellName(capsule, kFormat), "Latitude, No. 2");
    // A menu item's request, and a cell of no sheet, have no name.
    cmcCellObj elsewhere;
    capsule.cell = &elsewhere;
    EXPECT_EQ(RequestCellName(capsule, kFormat), "");
    capsule.sheet = nullptr;
    EXPECT_EQ(RequestCellName(capsule, kFormat), "");
}

}  // namespace

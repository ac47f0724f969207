// The review and verify dialog alone, over lists the core composed: hundreds of changes scroll
// inside a dialog that stays within the work area, and a review without changes says so without an
// empty list and still offers the write.
#include "app/qt/change_list_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"
#include "support/test_paths.h"

namespace {

constexpr cmcRect kWorkArea{0, 0, 1280, 960};

class ChangeListDialogTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_gtex.SetSourceFile(BinPath("KTV818X.OVL").string())); }

    static datCellDifference Cell(int channel, const std::string& before,
                                  const std::string& after) {
        const std::string row = std::to_string(channel);
        return {"", "International channels", row, "Comment", before, after};
    }

    cmcGTex m_gtex;
};

TEST_F(ChangeListDialogTest, TwoDifferentRadiosScrollInsideTwoThirdsOfTheWorkArea) {
    datWriteReview review;
    for (int channel = 1; channel <= 400; ++channel)
        review.changes.cells.push_back(Cell(channel, "DISTRESS", "CALLING"));
    review.changes.bytes.push_back({0x02F3, 0x00, 0xFF});
    review.radioIdentity = "211234567";
    review.documentIdentity = "noid";
    cuiQtChangeListDialog dialog(ReviewChangeList(m_gtex, review), QApplication::font(), nullptr,
                                 kWorkArea);
    dialog.show();

    EXPECT_LE(dialog.height(), 960 * 2 / 3);
    EXPECT_LE(dialog.width(), 1280 * 9 / 10);
    EXPECT_GT(dialog.List()->verticalScrollBar()->maximum(), 0) << "the list scrolls";
    EXPECT_TRUE(dialog.isSizeGripEnabled()) << "a list may be given more room";
    EXPECT_LT(dialog.minimumWidth(), dialog.maximumWidth());
    ASSERT_EQ(dialog.List()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.List()->topLevelItem(0)->childCount(), 400);
    EXPECT_EQ(ToCoreText(dialog.List()->topLevelItem(1)->text(0)),
              m_gtex.GetLine("GI_Changes_Unshown", 0));
    EXPECT_EQ(ToCoreText(dialog.List()->topLevelItem(1)->child(0)->text(2)), "00");
    // Every column shows its whole text: none is cut to an ellipsis.
    QTreeWidgetItem* first = dialog.List()->topLevelItem(0)->child(0);
    for (int column = 0; column < 4; ++column) {
        const int needed = dialog.List()->fontMetrics().horizontalAdvance(first->text(column));
        EXPECT_GE(dialog.List()->columnWidth(column), needed) << column;
    }
    ASSERT_NE(dialog.Banner(), nullptr);
    // A screen reader hears the warning first.
    EXPECT_EQ(dialog.accessibleDescription().split(QLatin1Char('\n')).front(),
              dialog.Banner()->accessibleName());
    EXPECT_TRUE(dialog.RejectButton()->isDefault());
    EXPECT_FALSE(dialog.AcceptButton()->isDefault());
}

TEST_F(ChangeListDialogTest, AReviewWithoutChangesSaysSoAndStillOffersTheWrite) {
    cuiQtChangeListDialog dialog(ReviewChangeList(m_gtex, datWriteReview{}), QApplication::font(),
                                 nullptr, kWorkArea);
    dialog.show();
    EXPECT_EQ(ToCoreText(dialog.Headline()->text()), m_gtex.GetFirstLine("GI_Mess_Review_None"));
    EXPECT_EQ(dialog.List()->topLevelItemCount(), 0);
    // No empty list under the headline: the dialog is as high as the headline and the buttons,
    // and the keyboard is on Cancel, the default.
    EXPECT_FALSE(dialog.List()->isVisible());
    EXPECT_EQ(dialog.Banner(), nullptr);
    ASSERT_NE(dialog.RejectButton(), nullptr);
    EXPECT_TRUE(dialog.AcceptButton()->isEnabled());
    EXPECT_EQ(dialog.AcceptButton()->text().toStdString(), m_gtex.GetLine("GI_Review_Buttons", 0));
    EXPECT_LT(dialog.height(), 240);
    EXPECT_GE(dialog.height(), dialog.sizeHint().height());
    EXPECT_GE(dialog.width(), 560);
    // Nothing to resize: no grip, and a fixed size, so that the desktop draws no resizing edge.
    EXPECT_FALSE(dialog.isSizeGripEnabled());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.focusWidget(), dialog.RejectButton());
    dialog.AcceptButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ChangeListDialogTest, ChoosingAnotherAlternativeShowsItsListAndIsAnswered) {
    const auto list = [](int32_t choice) {
        datChangeList made;
        made.caption = "Import";
        made.headline = "What happens";
        made.columns = {"Line", "Name", "MMSI", "Details"};
        made.choices = {"&Add", "&Replace"};
        made.choice = choice;
        made.countText = choice == 0 ? "1 added" : "2 added";
        made.groups.push_back({"added", {{"2", "ALPHA", "211234560", "row 1"}}});
        if (choice == 1) made.groups[0].rows.push_back({"3", "BRAVO", "211234561", "row 2"});
        made.acceptButton = "&Import";
        made.rejectButton = "Cancel";
        return made;
    };
    std::vector<int32_t> asked;
    cuiQtChangeListDialog dialog(list(0), QApplication::font(), nullptr, kWorkArea,
                                 [&](int32_t choice) {
                                     asked.push_back(choice);
                                     return list(choice);
                                 });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_EQ(dialog.ChoiceButtons().size(), 2);
    EXPECT_TRUE(dialog.ChoiceButtons()[0]->isChecked());
    EXPECT_EQ(dialog.List()->topLevelItem(0)->childCount(), 1);
    // By the keyboard: from the list back to the alternatives, and Space on one.
    EXPECT_EQ(dialog.focusWidget(), dialog.List());
    QTest::keyClick(dialog.List(), Qt::Key_Backtab);
    ASSERT_EQ(dialog.focusWidget(), dialog.ChoiceButtons()[1]);
    QTest::keyClick(dialog.ChoiceButtons()[1], Qt::Key_Space);
    EXPECT_TRUE(dialog.ChoiceButtons()[1]->isChecked());
    EXPECT_EQ(asked, std::vector<int32_t>{1});
    EXPECT_EQ(dialog.Choice(), 1);
    EXPECT_EQ(dialog.CountLabel()->text().toStdString(), "2 added");
    ASSERT_EQ(dialog.List()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.List()->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(dialog.List()->topLevelItem(0)->child(1)->text(1).toStdString(), "BRAVO");
    dialog.AcceptButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace

// The help on the screen: the context popup of a cell, its place and closing, the contents
// window with its history and search, and the messages of missing files and topics.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "help/contents_place_store.h"
#include "help/qt/help_browser.h"
#include "help/qt/help_contents_window.h"
#include "help/qt/help_popup.h"
#include "help/qt/help_windows.h"
#include "model/cell_engine.h"
#include "model/channel_record.h"
#include "overlay/cell_registry.h"
#include "overlay/gtex.h"
#include "support/fake_engine_host.h"
#include "support/scripted_host.h"
#include "support/test_paths.h"

namespace {

// The program's overlay and the help overlay are loaded from the built binaries. The help file is
// found beside the executable path, and popups and the contents window are placed within the 1024
// x 768 work area. m_windows is declared last, so everything it refers to exists first.
class HelpWindows : public testing::Test {
protected:
    HelpWindows() {
        m_gtex.SetSourceFile(BinPath("KTV818X.OVL").string());
        m_helpGTex.SetSourceFile(BinPath("KTV818XH.OVL").string());
        m_host.executablePath = BinPath("ktv818x").string();
        m_host.workArea = {0, 0, 1024, 768};
    }

    // The popup menu's help item on a cell, as the grid sends it to the engine; the engine hands
    // the command to the main window, which passes it on as it does.
    void AskHelpOnCell(int32_t category, int32_t label, QPoint cursor) {
        // The record is built on the fake host's working image. The call carries the category, the
        // label and the popup's help item.
        FakeEngineHost engineHost;
        datCh record(&engineHost.WorkingImage());
        clsCellCall call(engineHost, record);
        call.category = category;
        call.label = label;
        call.hasGrid = true;
        call.argument = CL_PMenu_Help;
        EvaluateCall(call);
        // Exactly one host command, a ContextHelp. Its argument and the cursor go to
        // ShowContextHelp, as the main window would pass them.
        ASSERT_EQ(engineHost.commands.size(), 1u);
        ASSERT_EQ(engineHost.commands[0].command, clsHostCommand::ContextHelp);
        m_windows.ShowContextHelp(engineHost.commands[0].argument, cursor);
    }

    QString PopupTitle() { return m_windows.Popup()->Browser().documentTitle(); }

    QRect PopupGeometry() { return m_windows.Popup()->geometry(); }

    ScriptedHost m_host;
    cmcGTex m_gtex;
    cmcHelpGTex m_helpGTex;
    QWidget m_mainWindow;
    cuiHelpWindows m_windows{m_host, m_gtex, m_helpGTex, &m_mainWindow};
};

// Pixels of the pages' navy heading colour (links are a brighter blue): the page is drawn with
// its style sheet.
int HeadingPixels(QWidget& widget) {
    // grab renders the widget into an image. A pixel counts when red and green are below 30 and
    // blue is between 100 and 160, so (0, 0, 128) counts and (0, 0, 255) does not.
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 30 && c.green() < 30 && c.blue() > 100 && c.blue() < 160) ++count;
        }
    }
    return count;
}

TEST_F(HelpWindows, HelpOnACellShowsThePageOfItsTopic) {
    struct Case {
        const char* page;
        int32_t category;
        const char* label;
        const char* topic;
        const char* title;
    };
    // Each case pairs a cell's category and label with the topic file and title its popup must
    // show. Pages not tied to a channel list use CT_Null.
    const Case cases[] = {
        {"International channels", CT_IntCh, "CL_ChList_Simp", "ch_mode.html",
         "Simplex and duplex"},
        {"Weather channels", CT_WxCh, "CL_WX_ChAtr", "wx_channels.html", "Weather channels"},
        {"Free channels", CT_FreeCh, "CL_Fch_FreqR", "free_frequency.html",
         "Free channel frequencies"},
        {"DSC individual IDs", CT_DscIndId, "CL_DscIndId_Id", "dsc_id_mmsi.html",
         "DSC individual IDs"},
        {"Waypoints", CT_Waypoint, "CL_Waypt_Lat", "waypoint_position.html", "Waypoint positions"},
        {"Configuration", CT_Null, "CL_ComConf_UtcOffset", "utc_offset.html", "Time zone"},
        {"Radio settings", CT_Null, "CL_RadioSet_ScanType", "scan.html", "Scan"},
        {"ATIS", CT_Null, "CL_ComAtis_AtisId", "atis.html", "ATIS"},
        {"Radio information", CT_Null, "CL_CloneInfo_Model", "clone_info.html",
         "Radio information"},
    };
    for (const Case& c : cases) {
        // The same cursor is used each time, and the popup must be visible for every case.
        AskHelpOnCell(c.category, LabelOf(c.label), {500, 200});
        ASSERT_NE(m_windows.Popup(), nullptr) << c.page;
        EXPECT_TRUE(m_windows.Popup()->isVisible()) << c.page;
        EXPECT_EQ(m_windows.Popup()->Browser().source().fileName(), c.topic) << c.page;
        EXPECT_EQ(PopupTitle(), c.title) << c.page;
    }
    // No message box for any of the cases, and the last page's headings are drawn in the style
    // sheet's colour.
    EXPECT_TRUE(m_host.messages.empty());
    EXPECT_GT(HeadingPixels(*m_windows.Popup()), 100);
}

TEST_F(HelpWindows, PopupIsAFramelessWindowPlacedAtTheCursorThatKeepsItsSize) {
    m_windows.ShowContextHelp(LabelOf("CL_ChList_Simp"), {500, 700});
    cuiHelpPopup* popup = m_windows.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "OrvaPopupWindow");
    EXPECT_TRUE(popup->windowFlags() & Qt::FramelessWindowHint);
    // Left is 500 − 420 / 2 = 290 and top is 700 − 320 = 380, so the popup's bottom edge meets the
    // cursor's row.
    EXPECT_EQ(popup->parentWidget(), &m_mainWindow);
    // 420 by 320 from the overlay, centred on the cursor and above it near the bottom.
    EXPECT_EQ(PopupGeometry(), QRect(290, 380, 420, 320));

    popup->resize(300, 200);  // the user's size stays for the next topic
    m_windows.ShowContextHelp(LabelOf("CL_ComConf_UtcOffset"), {0, 100});
    // The same popup object is reused for the next topic.
    EXPECT_EQ(m_windows.Popup(), popup);
    // Centring the 300-wide popup on x = 0 would put its left edge at −150, but it lands at the
    // work area's left edge, 0. Its top sits at the cursor's y, 100.
    EXPECT_EQ(PopupGeometry(), QRect(0, 100, 300, 200));
    EXPECT_EQ(PopupTitle(), "Time zone");
}

TEST_F(HelpWindows, PopupClosesOnEscapeAndOnAClickElsewhere) {
    m_mainWindow.resize(400, 300);
    m_mainWindow.show();
    m_windows.ShowContextHelp(LabelOf("CL_ChList_Simp"), {500, 200});
    cuiHelpPopup* popup = m_windows.Popup();
    ASSERT_TRUE(popup->isVisible());
    // A click inside the popup leaves it up; Escape sent to the main window hides it.
    QTest::mouseClick(popup->Browser().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(popup->isVisible());
    QTest::keyClick(&m_mainWindow, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());

    m_windows.ShowContextHelp(LabelOf("CL_ChList_Simp"), {500, 200});
    ASSERT_TRUE(popup->isVisible());
    // A click on the main window, outside the popup, hides it too.
    QTest::mouseClick(&m_mainWindow, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(HelpWindows, UnknownTopicWarnsAndBringsThePreviousPopupBack) {
    m_windows.ShowContextHelp(LabelOf("CL_ChList_Simp"), {500, 200});
    const QRect shown = PopupGeometry();
    // CL_CannotEdit has no topic, so the result is kTopicNotShown with a warning box under the
    // program title.
    EXPECT_EQ(m_windows.ShowContextHelp(LabelOf("CL_CannotEdit"), {100, 600}),
              HelpResult::kTopicNotShown);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].caption, m_gtex.GetFirstLine("GI_Sys_AppTitle"));
    EXPECT_EQ(m_host.messages[0].text, m_gtex.GetLine("GI_Sys_HtmlHelp_Error", 1));
    EXPECT_EQ(m_host.messages[0].icon, cmcMessageIcon::Warning);
    // The popup comes back unchanged: same place and same page as before the failed request.
    EXPECT_TRUE(m_windows.Popup()->isVisible());
    EXPECT_EQ(PopupGeometry(), shown);
    EXPECT_EQ(PopupTitle(), "Simplex and duplex");
}

TEST_F(HelpWindows, MissingHelpFileIsNamedInAnErrorBox) {
    TempFolder empty;
    // The executable now lies in an empty folder, so the help file beside it, help/index.html, is
    // missing.
    m_host.executablePath = (empty / "ktv818x").string();
    const std::string path = (empty / "help" / "index.html").string();
    const std::string text = "The help file '" + path + "' cannot be opened.";
    // Both the contents and a context popup fail the same way. Each gives one error box naming the
    // full path, and neither leaves a window behind.
    EXPECT_EQ(m_windows.ShowContents(), HelpResult::kFileNotShown);
    EXPECT_EQ(m_windows.ShowContextHelp(LabelOf("CL_ChList_Simp"), {500, 200}),
              HelpResult::kFileNotShown);
    ASSERT_EQ(m_host.messages.size(), 2u);
    for (const ScriptedHost::Message& message : m_host.messages) {
        EXPECT_EQ(message.text, text);
        EXPECT_EQ(message.icon, cmcMessageIcon::Error);
        EXPECT_EQ(message.caption, m_gtex.GetFirstLine("GI_Sys_AppTitle"));
    }
    EXPECT_EQ(m_windows.ContentsWindow(), nullptr);
    EXPECT_EQ(m_windows.Popup(), nullptr);
}

TEST_F(HelpWindows, ContentsOpenAtTheHelpFileWithHistoryAndOneWindow) {
    EXPECT_EQ(m_windows.ShowContents(), HelpResult::kShown);
    cuiHelpContentsWindow* contents = m_windows.ContentsWindow();
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->isVisible());
    EXPECT_EQ(contents->windowTitle().toStdString(),
              m_gtex.GetFirstLine("GI_Sys_HtmlHelp_Caption"));
    EXPECT_EQ(contents->Browser().source().fileName(), "index.html");
    EXPECT_FALSE(contents->BackButton().isEnabled());
    EXPECT_EQ(contents->BackButton().text().toStdString(),
              m_gtex.GetLine("GI_Sys_HtmlHelp_Buttons", 0));

    // Moving to another page enables Back. Back, Forward and Home then step through the history,
    // and Home always leads to index.html.
    contents->Browser().setSource(QUrl("files.html"));
    EXPECT_EQ(contents->Browser().documentTitle(), "Clone files");
    ASSERT_TRUE(contents->BackButton().isEnabled());
    QTest::mouseClick(&contents->BackButton(), Qt::LeftButton);
    EXPECT_EQ(contents->Browser().source().fileName(), "index.html");
    QTest::mouseClick(&contents->ForwardButton(), Qt::LeftButton);
    EXPECT_EQ(contents->Browser().source().fileName(), "files.html");
    QTest::mouseClick(&contents->HomeButton(), Qt::LeftButton);
    EXPECT_EQ(contents->Browser().source().fileName(), "index.html");

    // The Find shortcut reaches the window only once it is active, and it moves focus to the
    // search field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(contents));
    QTest::keySequence(contents, QKeySequence::Find);
    EXPECT_TRUE(contents->SearchField().hasFocus());

    // Showing the contents again reuses the one hidden window instead of making a second one.
    contents->hide();
    EXPECT_EQ(m_windows.ShowContents(), HelpResult::kShown);
    EXPECT_EQ(m_windows.ContentsWindow(), contents);
    EXPECT_TRUE(contents->isVisible());
    EXPECT_GT(HeadingPixels(*contents), 100);
}

// Keeps the contents window's place in memory, as the settings keep it from run to run.
class MemoryPlaces : public cuiContentsPlaceStore {
public:
    std::optional<cmcRect> ReadContentsPlace() const override { return place; }
    void WriteContentsPlace(const cmcRect& rect) override { place = rect; }
    // Empty until the contents window is closed once. A test can also set it to hand a place to
    // the next cuiHelpWindows it builds.
    std::optional<cmcRect> place;
};

TEST_F(HelpWindows, ContentsOpenBesideTheMainWindowAndKeepThePlaceTheUserGives) {
    // The main window on the left of a 1024 x 768 work area: the help goes on its right.
    m_mainWindow.setGeometry(0, 40, 200, 500);
    m_mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_mainWindow));
    MemoryPlaces places;
    // A separate cuiHelpWindows is built with the place store. With nothing stored, the window
    // opens right of the main window's frame, at its top, and within the work area.
    auto windows =
        std::make_unique<cuiHelpWindows>(m_host, m_gtex, m_helpGTex, &m_mainWindow, &places);
    ASSERT_EQ(windows->ShowContents(), HelpResult::kShown);
    cuiHelpContentsWindow* contents = windows->ContentsWindow();
    const QRect first = contents->frameGeometry();
    EXPECT_EQ(first.left(), m_mainWindow.frameGeometry().right() + 1);
    EXPECT_EQ(first.top(), m_mainWindow.frameGeometry().top());
    EXPECT_LE(first.right(), 1023);

    // Moved and made smaller by the user, put away and shown again: where the user left it.
    contents->setGeometry(300, 200, 640, 400);
    const QRect given = contents->frameGeometry();
    // Closing writes the frame to the store. Stored right minus left equals the width, so right is
    // one past the last column, unlike QRect::right.
    contents->close();
    ASSERT_TRUE(places.place.has_value());
    EXPECT_EQ(places.place->left, given.left());
    EXPECT_EQ(places.place->right - places.place->left, given.width());
    // Shown again, the window takes exactly the frame the user gave it.
    windows->ShowContents();
    EXPECT_EQ(contents->frameGeometry(), given);

    // The next run opens it there too; a place off the work area comes back onto it.
    windows.reset();
    // A fresh cuiHelpWindows reads the stored place, as a new run would.
    windows = std::make_unique<cuiHelpWindows>(m_host, m_gtex, m_helpGTex, &m_mainWindow, &places);
    windows->ShowContents();
    EXPECT_EQ(windows->ContentsWindow()->frameGeometry(), given);
    windows.reset();
    // An 800 x 600 place wholly right of a 1024-wide work area. It comes back at 1024 − 800 = 224,
    // and top 200 is moved to 768 − 600 = 168, keeping its size.
    places.place = cmcRect{1500, 200, 2300, 800};
    windows = std::make_unique<cuiHelpWindows>(m_host, m_gtex, m_helpGTex, &m_mainWindow, &places);
    windows->ShowContents();
    EXPECT_EQ(windows->ContentsWindow()->frameGeometry(), QRect(224, 168, 800, 600));
}

TEST_F(HelpWindows, LinkInThePopupOpensTheContentsAtItsPage) {
    m_windows.ShowContextHelp(LabelOf("CL_ChList_Simp"), {500, 200});
    // The link click is simulated by emitting the signal. The popup hides and the contents window
    // opens at the linked page.
    emit m_windows.Popup()->Browser().anchorClicked(QUrl("index.html"));
    EXPECT_FALSE(m_windows.Popup()->isVisible());
    ASSERT_NE(m_windows.ContentsWindow(), nullptr);
    EXPECT_TRUE(m_windows.ContentsWindow()->isVisible());
    EXPECT_EQ(m_windows.ContentsWindow()->Browser().source().fileName(), "index.html");

    m_windows.ShowContextHelp(LabelOf("CL_ChList_Simp"), {500, 200});
    emit m_windows.Popup()->Browser().anchorClicked(QUrl("files.html"));
    // A second link reuses the contents window and shows its own page.
    EXPECT_EQ(m_windows.ContentsWindow()->Browser().source().fileName(), "files.html");
    // Home is still the contents page.
    QTest::mouseClick(&m_windows.ContentsWindow()->HomeButton(), Qt::LeftButton);
    EXPECT_EQ(m_windows.ContentsWindow()->Browser().source().fileName(), "index.html");
}

TEST_F(HelpWindows, BrokenLinkShowsAPageThatSaysSo) {
    m_windows.ShowContents();
    cuiHelpBrowser& browser = m_windows.ContentsWindow()->Browser();
    // A missing page gives a title from the overlay, text naming the missing file, and some
    // heading-coloured pixels from the style sheet.
    browser.setSource(QUrl("no_such_page.html"));
    EXPECT_EQ(browser.documentTitle().toStdString(), m_gtex.GetLine("GI_Sys_HtmlHelp_NotFound", 0));
    EXPECT_TRUE(browser.toPlainText().contains("no_such_page.html"));
    EXPECT_GT(HeadingPixels(*m_windows.ContentsWindow()), 0);
}

TEST_F(HelpWindows, SearchFindsPagesByTheirText) {
    m_windows.ShowContents();
    cuiHelpContentsWindow& contents = *m_windows.ContentsWindow();
    // Upper-case DUPLEX still finds the page titled "Simplex and duplex". The first result is
    // opened in the browser.
    QTest::keyClicks(&contents.SearchField(), "DUPLEX coast");
    QTest::keyClick(&contents.SearchField(), Qt::Key_Return);
    ASSERT_TRUE(contents.Results().isVisible());
    ASSERT_GE(contents.Results().count(), 1);
    EXPECT_EQ(contents.Results().item(0)->text(), "Simplex and duplex");
    EXPECT_EQ(contents.Browser().source().fileName(), "ch_mode.html");

    // A search with no match shows one entry with the overlay's text. It carries no flags, so it
    // cannot be selected, and the browser keeps its page.
    contents.Search("zzz-nowhere");
    ASSERT_EQ(contents.Results().count(), 1);
    EXPECT_EQ(contents.Results().item(0)->text().toStdString(),
              m_gtex.GetLine("GI_Sys_HtmlHelp_Search", 1));
    EXPECT_EQ(contents.Results().item(0)->flags(), Qt::NoItemFlags);
    EXPECT_EQ(contents.Browser().source().fileName(), "ch_mode.html");

    // A blank query hides the results list.
    contents.Search("  ");
    EXPECT_FALSE(contents.Results().isVisible());
}

}  // namespace

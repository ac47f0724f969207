/*
 * Tests the clone progress window that cuiCloneProgress shows over a main window: the segmented
 * bar's pixels and its accessible name and value, the window's size, place and refusal to close,
 * and the Cancel and Escape paths. The fixture shows a 640 × 480 main window and passes Show a
 * cancel callback. The callback counts each call in m_cancels and returns m_cancelStops. Each test
 * calls Show first, then reaches the window through Window(), which turns nullptr once the window
 * is closed or destroyed.
 */
#include "clone/qt/progress_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "clone/clone_progress.h"
#include "dialogs/progress_window_layout.h"
#include "support/qt/qt_events.h"

namespace {

constexpr int32_t kExpected = 17872;  // the bytes of a full clone read
// The third text carries a {percent} placeholder; the accessible names expected below show it
// filled in.
const datProgressTexts kTexts{"Cloning", "Cancel", "Progress {percent} %"};

class ProgressWindow : public testing::Test {
protected:
    // A shown main window at a fixed place gives the centring test a real frame to compare
    // against.
    void SetUp() override {
        m_main = std::make_unique<QWidget>();
        m_main->setGeometry(100, 80, 640, 480);
        m_main->show();
    }

    void Show() {
        // The callback's answer tells the window whether the clone is stopping: true keeps Cancel
        // off, and false gives the button back.
        m_progress.Show(m_main.get(), kTexts, [this] {
            ++m_cancels;
            return m_cancelStops;
        });
    }

    // The bar's pixels along its middle row.
    QImage BarImage() const {
        // The grab is converted to RGB32 so that pixel() values compare directly with the
        // palette's QRgb values.
        return m_progress.Window()->Box()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Declared before m_progress, so the progress object is destroyed first when the fixture ends.
    std::unique_ptr<QWidget> m_main;
    cuiCloneProgress m_progress;
    int m_cancels = 0;
    bool m_cancelStops = true;
};

TEST_F(ProgressWindow, SegmentsFillInTheHighlightColourWithWindowColouredGaps) {
    Show();
    cuiProgressWindow* window = m_progress.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Cloning");
    // 256 columns are 32 segments of 8 columns each, the spacing the pixel checks below rely on.
    ASSERT_EQ(window->Box()->width(), 256);
    const QRgb highlight = window->Box()->palette().color(QPalette::Highlight).rgb();
    const QRgb background = window->Box()->palette().color(QPalette::Base).rgb();
    // Were the two colours equal, the pixel checks could not tell a filled segment from an empty
    // one.
    ASSERT_NE(highlight, background);

    struct Case {
        int32_t bytes;
        int32_t filled;
        const char* name;  // what a screen reader hears
    };
    // The filled counts agree with floor(bytes × 33 / 17872): 8665 gives 15.9998, so 15, and 8666
    // gives 16.001, so 16; 17871 gives 32, and the full 17872 gives 33. The names agree with
    // filled × 100 / 32, truncated and capped at 100: 15 gives 46, 16 gives 50, and both 32 and 33
    // give 100.
    const Case cases[] = {{0, 0, "Progress 0 %"},
                          {8665, 15, "Progress 46 %"},
                          {8666, 16, "Progress 50 %"},
                          {kExpected - 1, 32, "Progress 100 %"},
                          {kExpected, 33, "Progress 100 %"}};
    for (const Case& c : cases) {
        const int32_t filled = ProgressFilledSegments(c.bytes, kExpected);
        EXPECT_EQ(filled, c.filled) << c.bytes;
        m_progress.Paint(filled);
        EXPECT_EQ(window->Box()->accessibleName(), QString::fromLatin1(c.name));
        // A progress bar to a screen reader, whose value is the share done.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->Box());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
        ASSERT_NE(bar->valueInterface(), nullptr);
        // The expected value is the number after the first space of the name, so "Progress 46 %"
        // expects 46.
        EXPECT_EQ(bar->valueInterface()->currentValue().toInt(),
                  QString::fromLatin1(c.name).split(QLatin1Char(' ')).at(1).toInt());
        const QImage image = BarImage();
        const int y = image.height() / 2;
        // Segments of 8 columns: 7 painted, the eighth a gap.
        for (int32_t segment = 0; segment < kProgressSegmentCount; ++segment) {
            const QRgb expected = segment < filled ? highlight : background;
            // Column 0 is a segment's first painted column and column 6 its last; column 7 must
            // always be background.
            EXPECT_EQ(image.pixel(8 * segment, y), expected) << c.bytes << " " << segment;
            EXPECT_EQ(image.pixel(8 * segment + 6, y), expected) << c.bytes << " " << segment;
            EXPECT_EQ(image.pixel(8 * segment + 7, y), background) << c.bytes << " " << segment;
        }
    }
}

TEST_F(ProgressWindow, RefusesToCloseAndSitsCentredOverTheMainWindowWithCancelBelowTheBar) {
    Show();
    cuiProgressWindow* window = m_progress.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
    // close() returns false when the window ignores the close event, so the window stays and the
    // cancel callback is not run.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(m_cancels, 0) << "the close box is no Cancel";

    const QSize button = window->CancelButton()->sizeHint();
    const clsProgressWindowLayout layout = LayOutProgressWindow(button.width(), button.height());
    // The expected size and button rectangle come from the same layout function, fed the button's
    // own size hint.
    EXPECT_EQ(window->size(), QSize(layout.width, layout.height));
    EXPECT_EQ(window->CancelButton()->geometry(), QRect(layout.cancel.left, layout.cancel.top,
                                                        layout.cancel.width, layout.cancel.height));
    EXPECT_EQ(window->CancelButton()->text(), "Cancel");
    EXPECT_EQ(window->focusWidget(), window->CancelButton());
    const QPoint centre = window->frameGeometry().center();
    // One pixel of slack allows for halving an odd difference between the two frames' sizes.
    EXPECT_LE(std::abs(centre.x() - m_main->frameGeometry().center().x()), 1);
    EXPECT_LE(std::abs(centre.y() - m_main->frameGeometry().center().y()), 1);

    m_progress.Close();
    // Close destroys the window, and Window() reports that as nullptr.
    EXPECT_EQ(m_progress.Window(), nullptr);
}

TEST_F(ProgressWindow, CancelAndEscapeAskOnceAndARefusalGivesTheButtonBack) {
    Show();
    cuiProgressWindow* window = m_progress.Window();
    // The main window is disabled while data moves, perhaps after the progress window took the
    // keyboard; Cancel must still take a click and keep the keyboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(window->CancelButton()->hasFocus());
    m_main->setEnabled(false);
    // KeepEnabled runs after the main window is disabled; the checks below show that Cancel is
    // still enabled and still holds the focus.
    m_progress.KeepEnabled();
    ASSERT_TRUE(window->CancelButton()->isEnabled());
    EXPECT_EQ(window->focusWidget(), window->CancelButton());

    m_cancelStops = false;
    QTest::keyClick(window->CancelButton(), Qt::Key_Escape);
    // The second Escape comes before the first question is answered and must not reach the
    // callback; m_cancels stays 1.
    QTest::keyClick(window->CancelButton(), Qt::Key_Escape);  // while the first is pending
    ASSERT_TRUE(RunEventsUntil([&] { return m_cancels == 1; }));
    // With m_cancelStops false, the refusal re-enables the button, perhaps after a pass of the
    // event loop.
    ASSERT_TRUE(RunEventsUntil([&] { return window->CancelButton()->isEnabled(); }));
    EXPECT_EQ(m_cancels, 1);

    m_cancelStops = true;
    QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
    ASSERT_TRUE(RunEventsUntil([&] { return m_cancels == 2; }));
    // One more pass of events, so that a late re-enable would show up in the check below.
    QCoreApplication::processEvents();
    // The clone is stopping: the button stays off until the manager closes the window.
    EXPECT_FALSE(window->CancelButton()->isEnabled());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ProgressWindow, AMainWindowGoneFirstTakesItsProgressWindowAlong) {
    Show();
    // Destroying the main window destroys the progress window with it, and Window() must report
    // that.
    m_main.reset();
    EXPECT_EQ(m_progress.Window(), nullptr);
    // Paint and Close must both be harmless once the window is gone.
    m_progress.Paint(5);  // nothing left to paint, nothing to crash
    m_progress.Close();
}

}  // namespace

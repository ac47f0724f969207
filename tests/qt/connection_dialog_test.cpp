// The Check Connection dialog over a real check of a fake line: it fills step by step while the
// event loop runs, paints each verdict's badge, copies the plain report, and stops a running
// check when it closes. All by keyboard.
#include "app/qt/connection_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <optional>

#include "clone/check_report.h"
#include "overlay/gtex.h"
#include "platform/clock.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_timer_service.h"
#include "support/fake_port_facts.h"
#include "support/fake_serial.h"
#include "support/qt/qt_events.h"
#include "support/test_paths.h"

namespace {

// A fixed 1280 by 960 area handed to the dialog as its last constructor argument, so every test
// builds the dialog against the same area.
constexpr cmcRect kCheckWorkArea{0, 0, 1280, 960};

// One real connection check over a fake serial backend and fake port facts, with the dialog on
// top; a test changes m_facts or m_serial before Run to steer the check towards a verdict.
class ConnectionDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // Asserted first because the dialog's caption, badges and result texts are all read from
        // this overlay.
        ASSERT_TRUE(m_gtex.SetSourceFile(BinPath("KTV818X.OVL").string()));
        m_dialog = std::make_unique<cuiQtConnectionDialog>(
            m_gtex, m_check,
            [this](cmcConnectionCheck::StepDone step, cmcConnectionCheck::Completion done) {
                // Run and the Check Again button both reach the check through this lambda, so each
                // run gets its own step and completion callbacks.
                return m_check.Start(9, "", {0x3338, 1, nullptr}, std::move(step),
                                     [this, done](const datConnectionReport& report) {
                                         // Stored before the dialog hears of the end, so a test
                                         // that waits for the dialog to stop running can then read
                                         // m_report.
                                         m_report = report;
                                         done(report);
                                     });
            },
            m_wireLog, QApplication::font(), nullptr, kCheckWorkArea);
    }

    // Grabs the report's painted pixels so the badge colours can be searched for.
    QImage ReportImage() const { return m_dialog->Report()->viewport()->grab().toImage(); }

    // Scans the whole image and stops at the first match; masking with 0xFFFFFF drops the alpha
    // byte so only red, green and blue are compared, and an empty image gives false.
    static bool HasColour(const QImage& image, unsigned rgb) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == rgb) return true;
            }
        }
        return false;
    }

    cmcGTex m_gtex;
    cmcSteadyClock m_clock;
    cmcQtTimerService m_timers;
    FakeSerialBackend m_serial{m_clock};
    FakePortFacts m_facts;
    // Declared after the serial backend, timers, clock, facts and overlay, so all of these are
    // constructed before the check that takes them.
    cmcConnectionCheck m_check{m_serial, m_timers, m_clock, m_facts, m_gtex};
    // Only handed to the dialog; the tests look for it in the status name and in the copied
    // report.
    std::string m_wireLog = "/home/skipper/.local/share/ktv818x/wire-log.txt";
    // Empty until a check completes; tests reset it to wait for a fresh report.
    std::optional<datConnectionReport> m_report;
    // Declared last, so the dialog is destroyed before the check and the fakes it refers to.
    std::unique_ptr<cuiQtConnectionDialog> m_dialog;
};

TEST_F(ConnectionDialogTest, TheReportGrowsToTheResultAndEnterCopiesIt) {
    // Every access fact the check looks at is denied, so the permission step fails.
    m_facts.access.mayOpen = false;
    m_facts.access.userInGroup = false;
    m_facts.access.processInGroup = false;
    m_dialog->show();
    m_dialog->Run();
    EXPECT_TRUE(m_dialog->IsRunning());
    EXPECT_FALSE(m_dialog->CopyButton()->isEnabled()) << "nothing to copy while it runs";
    EXPECT_FALSE(m_dialog->AgainButton()->isEnabled());
    // Focus can only be checked while the window is active, which an offscreen run may not grant.
    EXPECT_TRUE(m_dialog->Report()->hasFocus() || !m_dialog->isActiveWindow());
    ASSERT_TRUE(RunEventsUntil([&] { return !m_dialog->IsRunning(); }));
    ASSERT_TRUE(m_report.has_value());

    const std::string shown = ToCoreText(m_dialog->Report()->toPlainText());
    for (const datCheckOutcome& step : m_report->steps) {
        EXPECT_NE(shown.find(step.text), std::string::npos) << step.text;
    }
    EXPECT_NE(shown.find("sudo usermod -aG dialout skipper"), std::string::npos) << shown;
    const std::string status = ToCoreText(m_dialog->Status()->accessibleName());
    // rfind with a start of 0 tests that the status begins with the result text.
    EXPECT_EQ(status.rfind(CheckResultText(m_gtex, m_report->result), 0), 0u) << status;
    EXPECT_NE(status.find(m_wireLog), std::string::npos) << status;
    // A screen reader reads the dialog's name and each step with its verdict.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(m_dialog->Report());
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(ToCoreText(access->text(QAccessible::Name)), m_gtex.GetFirstLine(kCheckCaptionKey));
    QAccessibleTextInterface* text = access->textInterface();
    ASSERT_NE(text, nullptr);
    // Blanks, non-breaking spaces, paragraph ends and the table's cell marks all read as a pause.
    std::string read;
    // simplified() already collapses whitespace; each character that is a space, not printable or
    // beyond ASCII is then folded into a single space. For example "FAILED", two non-breaking
    // spaces and "3." read as "FAILED 3.".
    for (const QChar c : text->text(0, text->characterCount()).simplified()) {
        const bool pause = c.isSpace() || !c.isPrint() || c.unicode() >= 0x80;
        if (!pause) read += c.toLatin1();
        if (pause && !read.empty() && read.back() != ' ') read += ' ';
    }
    EXPECT_NE(read.find("FAILED 3. Permission /dev/ttyTEST9 belongs to the group dialout"),
              std::string::npos)
        << read;
    // Each verdict shows in its badge: the failed permission and the passed steps.
    const QImage image = ReportImage();
    EXPECT_TRUE(HasColour(image, kFailedBadge));
    EXPECT_TRUE(HasColour(image, kPassedBadge));

    // Cleared first, so text left from an earlier copy cannot pass the check below.
    QApplication::clipboard()->clear();
    QTest::keyClick(m_dialog->Report(), Qt::Key_Return);
    const std::string copied = ToCoreText(QApplication::clipboard()->text());
    // The copy begins with the composed plain report and also carries the wire log path.
    EXPECT_EQ(copied.rfind(ComposeCheckReport(m_gtex, *m_report), 0), 0u) << copied;
    EXPECT_NE(copied.find(m_wireLog), std::string::npos) << copied;
}

TEST_F(ConnectionDialogTest, EscapeStopsARunningCheckAndClosesTheLine) {
    QPointer<cuiQtConnectionDialog> dialog = m_dialog.get();
    m_dialog->show();
    m_dialog->Run();
    // Waits until the check is in its echo step, so Escape arrives while the line is open.
    ASSERT_TRUE(RunEventsUntil([&] { return m_check.CurrentStep() == clsCheckStep::kEcho; }));
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    // The dialog hides at once, while the check still winds down over the event loop.
    EXPECT_FALSE(m_dialog->isVisible());
    ASSERT_TRUE(RunEventsUntil([&] { return !m_check.IsBusy(); }));
    EXPECT_FALSE(m_serial.IsOpen());
    ASSERT_TRUE(m_report.has_value());
    // A stopped check still delivers its report, with the cancelled result.
    EXPECT_EQ(m_report->result, clsCheckResult::kCancelled);
}

TEST_F(ConnectionDialogTest, CheckAgainRunsAFreshCheckAndTabReachesEveryButton) {
    m_dialog->show();
    // Tab only moves focus inside an active window, so the test waits for activation first.
    m_dialog->activateWindow();
    ASSERT_TRUE(RunEventsUntil([&] { return m_dialog->isActiveWindow(); }));
    m_dialog->Run();
    ASSERT_TRUE(RunEventsUntil([&] { return !m_dialog->IsRunning(); }));
    EXPECT_EQ(m_report->result, clsCheckResult::kNoRadio);
    // From the report the Tab key goes through the buttons.
    m_dialog->Report()->setFocus();
    std::vector<QWidget*> reached;
    // Four Tab presses from the report; each button must be among the widgets reached, in any
    // order.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    for (QPushButton* button :
         {m_dialog->CopyButton(), m_dialog->AgainButton(), m_dialog->CloseButton()}) {
        EXPECT_NE(std::find(reached.begin(), reached.end(), button), reached.end())
            << ToCoreText(button->text());
    }
    // Reset so that the wait below only ends on the report of the new run.
    m_report.reset();
    // With no echo from the fake line, the fresh check ends in the port or cable verdict.
    m_serial.echo = false;
    QTest::keyClick(m_dialog->AgainButton(), Qt::Key_Space);
    ASSERT_TRUE(RunEventsUntil([&] { return !m_dialog->IsRunning() && m_report.has_value(); }));
    EXPECT_EQ(m_report->result, clsCheckResult::kPortOrCable);
    EXPECT_NE(ToCoreText(m_dialog->Report()->toPlainText()).find("Nothing comes back"),
              std::string::npos);
}

}  // namespace

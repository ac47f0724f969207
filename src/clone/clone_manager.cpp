/*
 * Runs one clone operation at a time on the protocol driver. Each Begin call refuses while the
 * driver is busy, records the operation, sets the line speed, stores the completion and starts the
 * driver with OnDriverDone as its callback. Reads and writes also open the progress window and arm
 * a redraw task; that task repaints the bar from the driver's byte count against the expected
 * count and stops itself once the driver is idle. OnDriverDone lets the installed checks judge the
 * result, reports a failure, closes the progress window and re-enables the main window, then hands
 * the result to the stored completion.
 */
#include "clone/clone_manager.h"

#include "base/settings.h"
#include "clone/clone_diagnosis.h"
#include "clone/clone_message.h"
#include "clone/clone_progress.h"
#include "clone/line_profile.h"
#include "overlay/gtex.h"
#include "platform/host.h"

namespace {

constexpr const char* kAppTitleKey = "GI_Sys_AppTitle";
constexpr const char* kConfirmCancelWriteKey = "GI_Mess_Confirm_CancelWrite";

// Sums the inclusive ranges up to the terminator entry: a range with first 16 and last 31 counts
// 16 bytes, and a list that starts with the terminator gives 0.
int32_t RangeByteCount(const AddressRange* ranges) {
    int32_t count = 0;
    for (; !ranges->IsTerminator(); ++ranges)
        count += ranges->last - ranges->first + 1;
    return count;
}

}  // namespace

indCloneMan::indCloneMan(cmcSerialBackend& serial, cmcTimerService& timers, cmcClock& clock,
                         cmcHost& host, cmcGTex& gtex, datSettings& settings, cmcPortFacts& facts)
    : m_host(host),
      m_gtex(gtex),
      m_settings(settings),
      m_facts(facts),
      m_driver(serial, timers, clock),
      m_redrawTask(cmcTask::Create(timers)) {
    // The task stays idle until ShowProgress sets its interval; the callback captures this, so the
    // destructor disarms it.
    m_redrawTask->SetCallback([this](cmcTask& task) { OnRedraw(task); });
}

indCloneMan::~indCloneMan() {
    // An interval of -1 stops the task, as OnRedraw also uses it; the progress window is closed
    // only if ShowProgress opened it.
    m_redrawTask->SetInterval(-1);
    if (m_progressShown) m_host.CloseProgress();
}

// Only word1 is kept here, because ConfigureSpeed passes it to the line setup of each later
// operation.
void indCloneMan::SetModel(int32_t word1, int32_t word2) {
    m_modelWord1 = word1;
    m_driver.SetModel(word1, word2);
}

void indCloneMan::ConfigureSpeed(bool high) {
    ConfigureCloneLine(m_driver, ClonePort(m_settings), high, m_modelWord1);
}

bool indCloneMan::BeginInfo(Completion completion) {
    if (IsBusy()) return false;
    // The information exchange disables the main window but shows no progress window;
    // CloseProgress still re-enables the window because the flag is set.
    m_operation = CloneOperation::kInfo;
    ConfigureSpeed(false);
    m_completion = std::move(completion);
    m_host.EnableMainWindow(false);
    m_mainWindowDisabled = true;
    m_driver.StartInfo([this](dst_CDrv_Result& result) { OnDriverDone(result); });
    return true;
}

bool indCloneMan::BeginRead(const AddressRange* ranges, Completion completion, bool report) {
    if (IsBusy()) return false;
    // A false report suppresses only this operation's message, since OnDriverDone sets the flag
    // back to true afterwards.
    m_reportErrors = report;
    // Without a list the read is not checked for coverage, and the bar keeps its last measure.
    if (ranges != nullptr) m_expectedByteCount = RangeByteCount(ranges);
    m_operation = CloneOperation::kRead;
    ConfigureSpeed(m_settings.comSpeedHigh != 0);
    m_completion = std::move(completion);
    m_driver.StartRead(ranges, [this](dst_CDrv_Result& result) { OnDriverDone(result); });
    ShowProgress();
    return true;
}

bool indCloneMan::BeginWrite(const cmcEeprom& image, const AddressRange* ranges,
                             Completion completion) {
    if (IsBusy()) return false;
    // Unlike a read, a write always counts its ranges, so ranges must not be null here.
    m_expectedByteCount = RangeByteCount(ranges);
    m_operation = CloneOperation::kWrite;
    ConfigureSpeed(m_settings.comSpeedHigh != 0);
    m_completion = std::move(completion);
    m_driver.StartWrite(image, ranges, [this](dst_CDrv_Result& result) { OnDriverDone(result); });
    ShowProgress();
    return true;
}

void indCloneMan::OnDriverDone(dst_CDrv_Result& result) {
    if (m_operation == CloneOperation::kInfo) {
        if (m_modelCheck) {
            m_modelCheck(result);
        } else {
            // With no model check installed, every information result becomes kModel, even a
            // successful one.
            result.code = CloneResult::kModel;
        }
    } else if (m_operation == CloneOperation::kRead) {
        // The hook sees only successful reads, and sees them before the read check may change the
        // code.
        if (m_receivedHook && result.code == CloneResult::kOk) m_receivedHook(result);
        if (m_readCheck) {
            m_readCheck(result);
        } else {
            // Without a read check, every read ends as kMissingData.
            result.code = CloneResult::kMissingData;
        }
    }
    // Write results reach this point unchanged; the message comes before the progress window
    // closes and before the completion runs.
    if (m_reportErrors) ReportCloneError(result);
    m_reportErrors = true;
    CloseProgress();
    // The completion is moved out and the member cleared before the call, so the completion can
    // start the next operation and store a new completion without destroying itself.
    Completion completion = std::move(m_completion);
    m_completion = nullptr;
    if (completion) completion(result);
}

bool indCloneMan::Cancel(bool ask) {
    if (!IsBusy()) return false;
    // Only a write asks; a declined question leaves the operation running and returns false.
    if (ask && m_operation == CloneOperation::kWrite &&
        m_host.ShowMessage(
            m_gtex.GetFirstLine(kAppTitleKey), GetMultiLineText(m_gtex, kConfirmCancelWriteKey),
            cmcMessageIcon::Warning, cmcMessageButtons::OkCancel) != cmcMessageAnswer::Ok) {
        return false;
    }
    // The operation may have ended while the question was open.
    if (!IsBusy()) return false;
    m_driver.Cancel();
    // Returns whether the driver accepted the cancel; the kCancelled result itself reaches the
    // completion through OnDriverDone.
    return m_driver.IsCancelling();
}

void indCloneMan::ReportCloneError(const dst_CDrv_Result& result) {
    // Once data frames went out, a failed write leaves the radio's memory part old, part new.
    const bool partlyWritten = result.code != CloneResult::kOk &&
                               result.operation == CloneOperation::kWrite &&
                               m_driver.DataByteCount() > 0;
    const int32_t port = ClonePort(m_settings);
    const std::string text =
        ComposeCloneError(m_gtex, result.code, port, result.portProblem, partlyWritten,
                          DiagnoseCloneFailure(m_gtex, m_facts, port, result));
    // ComposeCloneError gives an empty text for kOk, so success shows no message.
    if (text.empty()) return;
    m_host.ShowMessage(m_gtex.GetFirstLine(kAppTitleKey), text, cmcMessageIcon::Error,
                       cmcMessageButtons::Ok);
}

void indCloneMan::ReportCloneError(CloneResult code) {
    // Only the code is filled in; every other field keeps its default.
    dst_CDrv_Result result;
    result.code = code;
    ReportCloneError(result);
}

void indCloneMan::ShowProgress() {
    m_host.ShowProgress();
    m_progressShown = true;
    m_host.EnableMainWindow(false);
    m_mainWindowDisabled = true;
    // Paints an empty bar at once; the task then repaints it every kProgressRedrawMs (30 ms).
    m_host.PaintProgress(0);
    m_redrawTask->SetInterval(kProgressRedrawMs);
}

void indCloneMan::CloseProgress() {
    // Each flag guards its own undo, so an information exchange without a progress window, or a
    // repeated call, leaves the host consistent.
    if (m_mainWindowDisabled) {
        m_host.EnableMainWindow(true);
        m_mainWindowDisabled = false;
    }
    if (m_progressShown) {
        m_host.CloseProgress();
        m_progressShown = false;
    }
}

void indCloneMan::OnRedraw(cmcTask& task) {
    if (m_progressShown) {
        // m_expectedByteCount can still hold an earlier operation's count when a read was started
        // without a range list.
        m_host.PaintProgress(ProgressFilledSegments(DataByteCount(), m_expectedByteCount));
    }
    // The task stops itself once the driver is idle, so a finished operation needs no explicit
    // stop.
    if (!IsBusy()) task.SetInterval(-1);
}

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/task.h"
#include "clone/clone_driver.h"

class cmcGTex;
class cmcHost;
class cmcPortFacts;
struct datSettings;

// The clone commands' use of the protocol driver: it sets the driver up from the user's port
// settings, shows the progress window while data moves, lets the main controller judge what came
// back, reports a failure in one composed message and then hands the result to the running
// command's next step. A read and a write are two operations in a row (the model information
// first), each started from the previous one's completion; the main window stays disabled while
// each runs, so nothing else can start meanwhile.
class indCloneMan {
public:
    // Judges a result before it is reported; may change its code.
    using Check = std::function<void(dst_CDrv_Result& result)>;
    // The command's next step; runs after the progress window closed and after any message. It
    // may change the result's code.
    using Completion = std::function<void(dst_CDrv_Result& result)>;

    // facts: what the message of a failed clone asks the system about the port.
    indCloneMan(cmcSerialBackend& serial, cmcTimerService& timers, cmcClock& clock, cmcHost& host,
                cmcGTex& gtex, datSettings& settings, cmcPortFacts& facts);
    ~indCloneMan();
    indCloneMan(const indCloneMan&) = delete;
    indCloneMan& operator=(const indCloneMan&) = delete;

    bool IsBusy() const { return m_driver.IsBusy(); }
    void SetModel(int32_t word1, int32_t word2);
    void SetImageSize(int32_t size) { m_driver.SetImageSize(size); }
    // The model check judges information results, the read check read results.
    void SetInfoCheck(Check check) { m_modelCheck = std::move(check); }
    void SetReadCheck(Check check) { m_readCheck = std::move(check); }
    // Sees every image a read received whole, at once, before any check or message.
    void SetReceivedHook(Check hook) { m_receivedHook = std::move(hook); }

    // Each refuses (false) while an operation runs. The information exchange always runs at
    // 9600 baud; a read or write at the speed the settings choose.
    bool BeginInfo(Completion completion);
    // Without report a failure shows no message: the caller says what it means (a verify read).
    bool BeginRead(const AddressRange* ranges, Completion completion, bool report = true);
    // Sends a copy of image.
    bool BeginWrite(const cmcEeprom& image, const AddressRange* ranges, Completion completion);

    // Stops the running operation at its next frame boundary with kCancelled; the port closes
    // and the completion runs as after any failure. With ask, a write is first confirmed with
    // the user, since the radio then holds a partly written memory until the next write; reads
    // stop without asking. Returns whether the operation is being cancelled.
    bool Cancel(bool ask);

    // Shows the message for a failed result, with what the connection check can add: nothing
    // for success.
    void ReportCloneError(const dst_CDrv_Result& result);
    // The same for a code the commands decide themselves.
    void ReportCloneError(CloneResult code);

    CloneOperation Operation() const { return m_operation; }

    // Bytes the running read or write moves, and how many have moved so far.
    int32_t ExpectedByteCount() const { return m_expectedByteCount; }
    int32_t DataByteCount() const { return m_driver.DataByteCount(); }

private:
    void ConfigureSpeed(bool high);
    void Start(CloneOperation operation, Completion completion);
    void OnDriverDone(dst_CDrv_Result& result);
    void ShowProgress();
    void CloseProgress();
    void OnRedraw(cmcTask& task);

    cmcHost& m_host;
    cmcGTex& m_gtex;
    datSettings& m_settings;
    cmcPortFacts& m_facts;
    Check m_modelCheck;
    Check m_readCheck;
    Check m_receivedHook;
    Completion m_completion;
    int32_t m_modelWord1 = 0;
    int32_t m_expectedByteCount = 0;
    CloneOperation m_operation = CloneOperation::kNone;
    bool m_reportErrors = true;
    bool m_progressShown = false;
    bool m_mainWindowDisabled = false;
    cmcCloneDrv m_driver;
    cmcTaskPtr m_redrawTask;
};

// How often the progress window is drawn again.
constexpr int32_t kProgressRedrawMs = 30;

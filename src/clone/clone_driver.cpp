/*
 * Runs one clone operation (info, read or write) as a state machine that a repeating 10 ms task
 * steps. Start makes a fresh result and starts the task, each OnStepTask runs one Step, and Finish
 * closes the port, stops the task and hands the result to the completion. Every byte sent through
 * SendBytes is also queued as expected echo, and Step matches incoming bytes against that queue
 * before the current state may work, so answers are parsed only after the cable has returned what
 * was sent. Each step yields a next state and whether it made progress: progress restarts the
 * time-out, and a step without progress after it has expired moves to the drain. Success, failure
 * and cancel all leave through the drain, which waits for the port's output to leave before
 * Finish.
 */
#include "clone/clone_driver.h"

#include <utility>

#include "clone/clone_frame.h"
#include "clone/hex_text.h"
#include "platform/string_format.h"

namespace {

// Period of the step task while an operation runs; Start sets it, and Finish or the idle state
// stops the task with -1.
constexpr int32_t kStepIntervalMs = 10;
// Up to 8 frames of at most 16 image bytes each per step: a write moves at most 128 image bytes
// per 10 ms step.
constexpr int32_t kDataFramesPerStep = 8;
constexpr int32_t kBytesPerDataFrame = 16;
// While sending data, the driver goes on until this many echo bytes are owed.
constexpr int32_t kEchoBacklogWhileSending = 128;
// Queues holding more than this are compacted after a step.
constexpr int32_t kQueueCompactSize = 4096;
// FlushInput waits 100 ms for stray bytes, then discards at most 65535 of them, so a line that
// never goes quiet cannot hold the step forever.
constexpr uint32_t kFlushWaitMs = 100;
constexpr int32_t kFlushLimit = 65535;
// A frame buffer longer than this while awaiting an answer is garbage.
constexpr int32_t kLongestAnswerFrame = 520;
// ReceiveData ends with a frame error once its buffer reaches this size without an end byte; it is
// also the longest read frame CheckReadFrame accepts.
constexpr int32_t kLongestDataFrame = 522;

// The whole write answer as ExtractFrame keeps a frame, with one start byte and no end byte;
// AwaitWriteAnswer wants an exact match, length included.
constexpr uint8_t kWriteAccepted[] = {0xFE, 0xEF, 0xEE, kCommandWriteAnswer, 0x00};
// Bytes 0 to 2 of the reply are the header, 3 the command and 4 to 7 the two model words; the info
// follows.
constexpr int32_t kModelReplyHeaderLength = 8;

// Both nibbles must be 0 to 9: 0x42 passes, 0x4A fails.
bool IsPackedDecimal(uint8_t byte) {
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}

// A frame shorter than the prefix gives false instead of being read past its end.
bool StartsWith(const cmcBuff& frame, const uint8_t* bytes, int32_t length) {
    if (frame.Size() < length) return false;
    for (int32_t i = 0; i < length; ++i) {
        if (frame.At(i) != bytes[i]) return false;
    }
    return true;
}

}  // namespace

cmcCloneDrv::cmcCloneDrv(cmcSerialBackend& serial, cmcTimerService& timers, cmcClock& clock)
    : m_clock(clock),
      m_port(serial, timers),
      m_timeOut(clock),
      m_stepTask(cmcTask::Create(timers)) {
    // Every tick of the step task lands in OnStepTask, which drives the whole operation.
    m_stepTask->SetCallback([this](cmcTask&) { OnStepTask(); });
}

cmcCloneDrv::~cmcCloneDrv() = default;

void cmcCloneDrv::SetModel(int32_t word1, int32_t word2) {
    m_modelWord1 = word1;
    m_modelWord2 = word2;
}

void cmcCloneDrv::SetPort(int32_t port, const std::string& settings) {
    m_portNumber = port;
    m_lineSettings = settings;
}

// SendData uses m_firstDataPreamble for the first data frame and m_dataPreamble for the rest; this
// sets both to the same count.
void cmcCloneDrv::SetDataPreamble(int32_t count) {
    m_dataPreamble = count;
    m_firstDataPreamble = count;
}

bool cmcCloneDrv::StartInfo(Completion completion) {
    return Start(CloneOperation::kInfo, nullptr, std::move(completion));
}

bool cmcCloneDrv::StartRead(const AddressRange* ranges, Completion completion) {
    return Start(CloneOperation::kRead, ranges, std::move(completion));
}

bool cmcCloneDrv::StartWrite(const cmcEeprom& image, const AddressRange* ranges,
                             Completion completion) {
    // With no ranges a write gets a one-entry list whose first address, 1, is past its last, 0, so
    // it holds no address to send.
    static constexpr AddressRange kNoRanges[] = {{1, 0}};
    if (ranges == nullptr) ranges = kNoRanges;
    // The range cursor and image are set only after Start succeeds: Start replaces m_result, so
    // the image must go into the new result, and a refused start leaves a running operation's
    // cursor untouched.
    if (!Start(CloneOperation::kWrite, ranges, std::move(completion))) return false;
    m_currentRange = ranges;
    m_currentAddress = ranges->first;
    m_result->image.Assign(image);
    return true;
}

// Refuses while busy; otherwise resets the per-operation counters and the cancel flag, makes a
// result carrying the model words and an image of m_imageSize, and starts stepping from kStarted.
bool cmcCloneDrv::Start(CloneOperation operation, const AddressRange* ranges,
                        Completion completion) {
    if (IsBusy()) return false;
    m_frameCount = 0;
    m_dataByteCount = 0;
    m_operation = operation;
    m_cancelRequested = false;
    m_ranges = ranges;
    m_completion = std::move(completion);
    m_result = std::make_unique<dst_CDrv_Result>();
    m_result->operation = operation;
    m_result->modelWord1 = m_modelWord1;
    m_result->modelWord2 = m_modelWord2;
    m_result->image.SetSize(m_imageSize);
    m_state = State::kStarted;
    m_stepTask->SetInterval(kStepIntervalMs);
    return true;
}

// Only sets a flag, which OnStepTask acts on at the next step boundary; ignored once draining or
// finishing, so the code already chosen stays.
void cmcCloneDrv::Cancel() {
    if (IsBusy() && m_state != State::kDrain && m_state != State::kFinish) m_cancelRequested = true;
}

// One tick: act on a pending cancel, run one Step, then check for a failed write, which skips the
// drain and finishes at once; the task stops when the state is idle.
void cmcCloneDrv::OnStepTask() {
    // Between steps nothing is half sent: every step hands whole frames to the port.
    if (m_cancelRequested && m_state != State::kIdle && m_state != State::kDrain &&
        m_state != State::kFinish) {
        SetCode(CloneResult::kCancelled);
        m_state = State::kDrain;
        // The drain gets a fresh time-out of its own.
        m_timeOut.Start(m_normalTimeOutMs);
    }
    if (m_state != State::kIdle) Step();
    // m_result exists only between Start and Finish, so a write failure seen while idle changes
    // nothing.
    if (m_result && m_port.WriteFailed()) {
        SetCode(CloneResult::kWriteFailed);
        m_state = State::kFinish;
    }
    if (m_state == State::kFinish) {
        Finish();
    } else if (m_state == State::kIdle) {
        m_stepTask->SetInterval(-1);
    }
}

void cmcCloneDrv::Finish() {
    // A failure of the line itself (a USB adapter pulled out) is what the message should name.
    if (m_result && m_result->code != CloneResult::kOk &&
        m_result->portProblem.kind == PortProblem::kNone) {
        m_result->portProblem = m_port.LineFault();
    }
    m_port.Close();
    m_state = State::kIdle;
    m_cancelRequested = false;
    m_stepTask->SetInterval(-1);
    // Queues and the partial frame are emptied so the next operation starts with no stale bytes or
    // owed echo.
    m_receiveQueue.Reset();
    m_frame.Reset();
    m_echoQueue.Reset();
    std::unique_ptr<dst_CDrv_Result> result = std::move(m_result);
    Completion completion = std::move(m_completion);
    // A moved-from std::function is only valid but unspecified, so the member is cleared
    // explicitly.
    m_completion = nullptr;
    // The completion may start the next operation, or destroy this driver: nothing of this
    // object is touched after it.
    if (completion) completion(*result);
}

void cmcCloneDrv::Step() {
    const State state = m_state;
    // The default next state is the one whose enum value follows this one, with progress; states
    // that only send rely on this order to advance.
    StepOutcome outcome{static_cast<State>(static_cast<int32_t>(state) + 1), true};
    // Sampled before any work, so a step that makes progress is never ended by the time-out it
    // would have met.
    const bool timedOut = m_timeOut.HasExpired();

    // The echo of what was sent comes first; the state's work waits for it.
    bool echoFailed = false;
    // With echo off nothing is kept to compare against.
    if (!m_echoOn) {
        m_echoQueue.Reset();
    } else if (state != State::kDrain && !m_echoQueue.IsEmpty()) {
        // Bytes beyond the echo stay in the receive queue for the state's own frame parser.
        ReadIntoReceiveQueue();
        outcome.progress = false;
        // Received and echo bytes are matched one for one from the front; each match counts as
        // progress and in echoedBytes, and the first difference ends the operation as an echo
        // failure.
        while (!m_receiveQueue.IsEmpty() && !m_echoQueue.IsEmpty()) {
            if (m_receiveQueue.At(0) != m_echoQueue.At(0)) {
                SetCode(CloneResult::kEcho);
                m_result->echoDiffered = true;
                outcome.next = State::kDrain;
                echoFailed = true;
                break;
            }
            m_receiveQueue.PopFront();
            m_echoQueue.PopFront();
            ++m_result->echoedBytes;
            outcome.progress = true;
        }
        if (m_echoQueue.IsEmpty()) m_echoQueue.Reset();
    }
    if (!echoFailed) {
        // Once the operation has ended, echo still owed is no reason to hold the port: the drain
        // only waits for the output to leave.
        const int32_t owed = state == State::kSendData ? kEchoBacklogWhileSending : 0;
        // While sending data up to 128 echo bytes may be owed and frames keep going; every other
        // state waits for all echo, so AwaitModelReply only parses bytes that came after the
        // command's echo. The drain skips the wait.
        if (state != State::kDrain && m_echoQueue.Size() > owed) {
            outcome.next = state;
        } else {
            RunState(state, outcome);
        }
    }

    // A change of state is progress even when the state itself reported none.
    if (outcome.next != state) outcome.progress = true;
    if (outcome.progress) {
        // The new time-out depends on the state being entered, as TimeOutFor picks it.
        m_timeOut.Start(TimeOutFor(outcome.next));
    } else if (timedOut) {
        outcome.next = State::kDrain;
        // A cancelled operation stays cancelled while its last frame leaves.
        if (m_result->code != CloneResult::kCancelled) {
            // Echo still owed when time runs out means the cable returned less than was sent: an
            // echo failure rather than a time-out.
            SetCode(m_echoOn && !m_echoQueue.IsEmpty() ? CloneResult::kEcho
                                                       : CloneResult::kTimeOut);
        }
    }
    // Both queues are compacted together once either grows past the limit during a long read or
    // write.
    if (m_receiveQueue.Size() > kQueueCompactSize || m_echoQueue.Size() > kQueueCompactSize) {
        m_receiveQueue.Compact();
        m_echoQueue.Compact();
    }
    m_state = outcome.next;
}

// Entering kSpeedChange with script left uses the script time-out, entering kAwaitWriteAnswer the
// write-answer time-out, every other state the normal one.
uint32_t cmcCloneDrv::TimeOutFor(State next) const {
    if (next == State::kSpeedChange && !m_script.empty()) return m_scriptTimeOutMs;
    if (next == State::kAwaitWriteAnswer) return m_writeAnswerTimeOutMs;
    return m_normalTimeOutMs;
}

// Each case keeps the outcome Step preset unless it chooses otherwise: kStarted, the three request
// senders and kSendEndFrame just advance to the following state.
void cmcCloneDrv::RunState(State state, StepOutcome& outcome) {
    switch (state) {
        case State::kIdle:
            outcome.next = State::kIdle;
            break;
        case State::kStarted:
            break;
        case State::kSpeedChange:
            ChangeSpeed(outcome);
            break;
        case State::kOpenPort:
            OpenPort(outcome);
            break;
        case State::kSendModelRequest:
            SendCommand(kCommandModelRequest);
            break;
        case State::kAwaitModelReply:
            AwaitModelReply(outcome);
            break;
        case State::kSendReadRequest:
            SendCommand(kCommandReadRequest);
            break;
        case State::kReceiveData:
            ReceiveData(outcome);
            break;
        case State::kSendWriteRequest:
            SendCommand(kCommandWriteRequest);
            break;
        case State::kSendData:
            SendData(outcome);
            break;
        case State::kSendEndFrame: {
            cmcBuff frame;
            AppendEndFrame(frame, m_frameCount);
            SendBytes(frame);
            break;
        }
        case State::kAwaitWriteAnswer:
            AwaitWriteAnswer(outcome);
            break;
        case State::kDrain:
            Drain(outcome);
            break;
        // Any state not listed ends in idle.
        default:
            outcome.next = State::kIdle;
            break;
    }
}

// m_script mixes hex text and parenthesised line settings, one piece per step: text up to the next
// '(' goes out through HexToBytes, and "(settings)" closes the port and reopens it with those
// settings. For "0102(9600)0304", step one sends "0102", step two reopens with "9600", step three
// sends "0304"; Step's echo wait runs each piece only after the previous piece's echo has
// returned.
void cmcCloneDrv::ChangeSpeed(StepOutcome& outcome) {
    outcome.progress = false;
    if (!m_script.empty()) {
        size_t consumed = 0;
        if (m_script[0] == '(') {
            m_port.Close();
            const size_t close = m_script.find(')');
            const std::string settings =
                m_script.substr(1, close == std::string::npos ? std::string::npos : close - 1);
            consumed = settings.size() + 2;
            if (!OpenAndFlush(settings)) {
                m_result->portProblem = m_port.OpenProblem();
                SetCode(CloneResult::kPortOpen);
                outcome.next = State::kDrain;
                // On a failed reopen the rest of the script is dropped and the operation drains
                // with the port problem.
                m_script.clear();
                consumed = 0;
            }
        } else {
            const std::string text = m_script.substr(0, m_script.find('('));
            consumed = text.size();
            SendBytes(HexToBytes(text));
            outcome.progress = true;
        }
        if (consumed > 0 && m_script.size() >= consumed) {
            m_script.erase(0, consumed);
        } else {
            m_script.clear();
        }
    }
    // The state repeats until the script is used up and no output is pending, so the line settles
    // before the default next state follows.
    if (!m_script.empty() || m_port.PendingOutput() > 0) {
        outcome.next = State::kSpeedChange;
        outcome.progress = true;
    }
}

// Closed first because a speed-change script may have left the port open with other settings.
void cmcCloneDrv::OpenPort(StepOutcome& outcome) {
    m_port.Close();
    if (!OpenAndFlush(m_lineSettings)) {
        m_result->portProblem = m_port.OpenProblem();
        SetCode(CloneResult::kPortOpen);
        outcome.next = State::kDrain;
        return;
    }
    // Info starts with the model request, read and write with their own request command.
    switch (m_operation) {
        case CloneOperation::kRead:
            outcome.next = State::kSendReadRequest;
            break;
        case CloneOperation::kWrite:
            outcome.next = State::kSendWriteRequest;
            break;
        default:
            outcome.next = State::kSendModelRequest;
            break;
    }
}

bool cmcCloneDrv::OpenAndFlush(const std::string& settings) {
    if (!m_port.Open(m_portNumber, settings)) return false;
    // Records the device the opened port names, for the result's device field.
    m_result->device = m_port.OpenProblem().device;
    FlushInput();
    return true;
}

void cmcCloneDrv::FlushInput() {
    // Whatever the radio or the cable sent before the port opened is not an answer.
    cmcTick wait(m_clock);
    wait.Start(kFlushWaitMs);
    // Blocks inside the step callback, so the next step comes at least 100 ms later.
    wait.Wait();
    uint8_t byte = 0;
    for (int32_t discarded = 0; discarded < kFlushLimit && m_port.Read(&byte, 1) > 0;)
        ++discarded;
}

// The frame is the preamble of start bytes, then the hex text with the command and both model
// words masked to 16 bits, four digits each: model word 0x12345 goes out as 2345.
void cmcCloneDrv::SendCommand(uint8_t command) {
    cmcBuff frame;
    frame.AppendFill(kFrameStart, m_commandPreamble);
    frame.Append(HexToBytes(StringPrintf("FEFE EE EF %02X %04X %04X FD", command,
                                         m_modelWord1 & 0xFFFF, m_modelWord2 & 0xFFFF)));
    SendBytes(frame);
    // A partial frame from before is dropped so the answer is assembled from its start.
    m_frame.Reset();
}

// Every byte sent is queued as expected echo, which Step checks back before the next state's work.
void cmcCloneDrv::SendBytes(const cmcBuff& bytes) {
    m_port.Send(bytes.Data(), bytes.Size());
    m_echoQueue.Append(bytes);
}

void cmcCloneDrv::ReadIntoReceiveQueue() {
    // At most kReadChunk bytes per call, so one step takes in a bounded amount.
    const int32_t count = m_port.Read(m_readScratch, kReadChunk);
    if (count > 0) m_receiveQueue.Append(m_readScratch, count);
}

// True when at least one complete frame was found; if one call completes several, found holds the
// last. A start byte always restarts the frame, so a run of preamble start bytes leaves just one.
bool cmcCloneDrv::ExtractFrame(cmcBuff& found) {
    ReadIntoReceiveQueue();
    bool any = false;
    // The frame buffer is emptied, not given a fresh block, between frames: it keeps the room
    // that earlier frames made, and a read assembles over a thousand of them.
    for (int byte = m_receiveQueue.PopFront(); byte >= 0; byte = m_receiveQueue.PopFront()) {
        if (byte == kFrameStart) {
            m_frame.Resize(0);
            m_frame.AppendByte(kFrameStart);
        } else if (m_frame.IsEmpty()) {
            continue;  // noise between frames
        } else if (byte == kFrameEnd) {
            found.Assign(m_frame);
            m_frame.Resize(0);
            any = true;
        } else if (m_frame.Size() > kLongestAnswerFrame) {
            // Garbage: a one-byte frame that fails every check.
            m_frame.Resize(0);
            found.Reset();
            found.AppendByte(0x00);
            return true;
        } else {
            m_frame.AppendByte(static_cast<uint8_t>(byte));
        }
    }
    return any;
}

// Any complete frame ends the operation through the drain; only a reply of at least 8 bytes with
// the header, the model reply command and packed-decimal bytes 4 to 7 is OK.
void cmcCloneDrv::AwaitModelReply(StepOutcome& outcome) {
    outcome.next = State::kAwaitModelReply;
    outcome.progress = false;
    cmcBuff frame;
    if (!ExtractFrame(frame)) return;
    outcome.next = State::kDrain;
    if (frame.Size() < kModelReplyHeaderLength || !StartsWith(frame, kRadioFrameHeader, 3) ||
        frame.At(3) != kCommandModelReply) {
        SetCode(CloneResult::kFrame);
        return;
    }
    for (int32_t i = 4; i < kModelReplyHeaderLength; ++i) {
        if (!IsPackedDecimal(frame.At(i))) {
            SetCode(CloneResult::kFrame);
            return;
        }
    }
    // Bytes 4 to 7 of 0x12 0x34 0x56 0x78 give modelWord1 0x1234 and modelWord2 0x5678.
    m_result->modelWord1 = frame.At(4) << 8 | frame.At(5);
    m_result->modelWord2 = frame.At(6) << 8 | frame.At(7);
    m_result->info.Assign(frame.Data() + kModelReplyHeaderLength,
                          frame.Size() - kModelReplyHeaderLength);
    SetCode(CloneResult::kOk);
    outcome.progress = true;
}

// Parses frames as they complete; each accepted data frame counts and restarts the time-out, while
// bytes that complete no frame are not progress.
void cmcCloneDrv::ReceiveData(StepOutcome& outcome) {
    outcome.next = State::kReceiveData;
    outcome.progress = false;
    ReadIntoReceiveQueue();
    // Emptied between frames as in ExtractFrame.
    for (int byte = m_receiveQueue.PopFront(); byte >= 0; byte = m_receiveQueue.PopFront()) {
        if (byte == kFrameStart) {
            m_frame.Resize(0);
            m_frame.AppendByte(kFrameStart);
        } else if (m_frame.IsEmpty()) {
            continue;
        } else if (byte == kFrameEnd) {
            const auto verdict =
                CheckReadFrame(m_frame, m_frameCount, m_imageSize, *m_result, m_dataByteCount);
            if (!verdict) {
                ++m_frameCount;
                outcome.progress = true;
                m_frame.Resize(0);
                continue;
            }
            // An end frame that passes is OK only when the received addresses match the requested
            // ranges; without ranges it stands as it is.
            if (*verdict == CloneResult::kOk && m_ranges != nullptr) {
                SetCode(CheckCoverage(m_ranges, m_imageSize, m_result->receivedMap));
            } else {
                SetCode(*verdict);
            }
            outcome.next = State::kDrain;
            return;
        } else {
            m_frame.AppendByte(static_cast<uint8_t>(byte));
            // Tested after appending, so this buffer never exceeds 522 bytes.
            if (m_frame.Size() >= kLongestDataFrame) {
                SetCode(CloneResult::kFrame);
                outcome.next = State::kDrain;
                return;
            }
        }
    }
}

// Staging reuses m_frame, which receives nothing during a write. Each of up to 8 passes either
// moves to the next range or appends one frame, and the staging is sent while the port's pending
// output is at most four times its size: a 16-byte frame with no preamble is 46 bytes, so it goes
// out with 184 or fewer pending.
void cmcCloneDrv::SendData(StepOutcome& outcome) {
    outcome.next = State::kSendData;
    outcome.progress = false;
    cmcBuff& staging = m_frame;
    for (int32_t pass = 0; pass < kDataFramesPerStep; ++pass) {
        // The end frame waits until the port has sent everything and no frame is staged.
        if (m_currentRange->IsTerminator()) {
            if (m_port.PendingOutput() == 0 && staging.IsEmpty())
                outcome.next = State::kSendEndFrame;
            break;
        }
        if (m_currentAddress > m_currentRange->last) {
            // This pass builds no frame; with nothing staged, the test below ends the step.
            ++m_currentRange;
            m_currentAddress = m_currentRange->first;
        } else {
            // No frame crosses a 16-byte boundary or the end of its range.
            int32_t length = kBytesPerDataFrame - m_currentAddress % kBytesPerDataFrame;
            if (length > m_currentRange->last - m_currentAddress + 1)
                length = m_currentRange->last - m_currentAddress + 1;
            const int32_t preamble = m_frameCount == 0 ? m_firstDataPreamble : m_dataPreamble;
            AppendDataFrame(staging, m_result->image, m_currentAddress, length, preamble);
            ++m_frameCount;
            m_currentAddress += length;
            m_dataByteCount += length;
        }
        // Frames wait while the port's pending output is large against them.
        if (outcome.next != State::kSendData || staging.IsEmpty() ||
            4 * staging.Size() < m_port.PendingOutput())
            break;
        SendBytes(staging);
        staging.Reset();
        outcome.progress = true;
    }
}

// Any frame ends the write: only an exact match of kWriteAccepted is OK, anything else is a
// rejection.
void cmcCloneDrv::AwaitWriteAnswer(StepOutcome& outcome) {
    outcome.next = State::kAwaitWriteAnswer;
    outcome.progress = false;
    cmcBuff frame;
    if (!ExtractFrame(frame)) return;
    const bool accepted = frame.Size() == static_cast<int32_t>(sizeof kWriteAccepted) &&
                          StartsWith(frame, kWriteAccepted, sizeof kWriteAccepted);
    SetCode(accepted ? CloneResult::kOk : CloneResult::kWriteRejected);
    outcome.next = State::kDrain;
}

// Finish comes only once the port reports no pending output.
void cmcCloneDrv::Drain(StepOutcome& outcome) {
    outcome.progress = false;
    if (m_port.PendingOutput() > 0) {
        outcome.next = State::kDrain;
    } else {
        outcome.next = State::kFinish;
        outcome.progress = true;
    }
}

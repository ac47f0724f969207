/*
 * Keeps the on-disk recovery copy in step with the document. Find and MoveAside deal with a copy
 * an earlier run left, and from Start on each DocumentChanged either arms the single timer for a
 * write or stops it and removes the file. The timer's callback, WriteNow, asks the snapshot
 * function for the copy, tries again every kRetryMs while it gets none, and writes the bytes
 * atomically into a folder it creates first. m_written and m_lastWriteMs set how far off the next
 * write is scheduled, and m_warned allows one warning per run of failed writes. After Stop nothing
 * is scheduled or written again.
 */
#include "app/recovery_keeper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/backups.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/native_path.h"
#include "platform/path_parts.h"
#include "platform/recovery_place.h"
#include "platform/regular_file.h"
#include "platform/timer_service.h"

namespace {

// While a change is still being made the copy waits this long and tries again.
constexpr uint32_t kRetryMs = 200;

}  // namespace

indRecoveryKeeper::indRecoveryKeeper(const cmcRecoveryPlace& place, cmcTimerService& timers,
                                     const cmcClock& clock, clsSnapshot snapshot, clsWarning warn)
    : m_place(place), m_clock(clock), m_snapshot(std::move(snapshot)), m_warn(std::move(warn)) {
    // The timer's callback captures this; the timer is owned through m_timer and goes with the
    // keeper.
    m_timer = timers.CreateTimer([this] { WriteNow(); });
}

indRecoveryKeeper::~indRecoveryKeeper() = default;

std::string indRecoveryKeeper::Folder() const {
    return m_place.Folder();
}

std::string indRecoveryKeeper::Path() const {
    return WithTrailingSeparator(Folder()) + kFileName;
}

datRecoveryFinding indRecoveryKeeper::Find() const {
    datRecoveryFinding finding;
    std::error_code error;
    // symlink_status makes a dangling link count as present; no entry at all, or a status that
    // cannot be taken, answers kind kNone.
    if (!std::filesystem::exists(std::filesystem::symlink_status(NativePath(Path()), error)))
        return finding;
    std::string bytes;
    datFileFault fault;
    // Every return below that is not a good parse leaves the finding kUnusable.
    finding.kind = datRecoveryFinding::Kind::kUnusable;
    const FileReadResult read = ReadRegularFile(Path(), kMaxRecoveryFileSize, bytes, fault);
    if (read != FileReadResult::kOk) {
        // Only an over-size file counts as read (unreadable false, fault kTooLarge); any other
        // read fault is reported as kDamaged with unreadable set.
        finding.fault = fault.kind == datFileFault::Kind::kTooLarge ? RecoveryFileResult::kTooLarge
                                                                    : RecoveryFileResult::kDamaged;
        finding.unreadable = fault.kind != datFileFault::Kind::kTooLarge;
        return finding;
    }
    finding.fault = ReadRecoveryFile(bytes, finding.copy);
    if (finding.fault == RecoveryFileResult::kOk) finding.kind = datRecoveryFinding::Kind::kCopy;
    return finding;
}

std::optional<std::string> indRecoveryKeeper::MoveAside() {
    const std::filesystem::path folder = NativePath(Folder());
    // The names tried are recovery-<stamp>.set-aside.ktvr, then recovery-<stamp>-2.set-aside.ktvr
    // up to -99; a name already present is skipped, and after 99 none is given.
    const std::string stem = "recovery-" + BackupStamp(m_place.NowSeconds());
    std::error_code error;
    for (int n = 1; n < 100; ++n) {
        const std::filesystem::path aside =
            folder / (stem + (n > 1 ? "-" + std::to_string(n) : "") + ".set-aside.ktvr");
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
        // A failed rename answers none at once, without trying the next name.
        std::filesystem::rename(NativePath(Path()), aside, error);
        if (error) return std::nullopt;
        return PathText(aside);
    }
    return std::nullopt;
}

bool indRecoveryKeeper::Remove() {
    std::error_code error;
    // With an error_code, a file that is not there is no error, so Remove answers true for it.
    std::filesystem::remove(NativePath(Path()), error);
    return !error;
}

void indRecoveryKeeper::Start(bool modified) {
    // Set before DocumentChanged, which does nothing until the keeper is started.
    m_started = true;
    DocumentChanged(modified);
}

void indRecoveryKeeper::Stop() {
    m_stopped = true;
    m_timer->Stop();
}

void indRecoveryKeeper::DocumentChanged(bool modified) {
    if (!m_started || m_stopped) return;
    if (!modified) {
        // No unsaved changes: a pending write is dropped before the file is removed, so it cannot
        // bring the copy back.
        m_timer->Stop();
        Remove();
        return;
    }
    if (m_timer->IsActive()) return;  // the copy due soon takes this change too
    // Example: kDelayMs 1000, last write 500 ms ago: since is 500, under kSpacingMs 2000, so the
    // delay is max(1000, 1500) = 1500 ms.
    uint32_t delay = kDelayMs;
    if (m_written) {
        const uint32_t since = m_clock.NowMs() - m_lastWriteMs;
        if (since < kSpacingMs) delay = std::max(delay, kSpacingMs - since);
    }
    Schedule(delay);
}

void indRecoveryKeeper::Schedule(uint32_t delayMs) {
    // A delay of 0 is raised to 1 ms so the timer is still started.
    m_timer->Start(static_cast<int32_t>(std::max<uint32_t>(delayMs, 1)));
}

void indRecoveryKeeper::WriteNow() {
    // Stopped first, so only the Schedule below can arm the timer again.
    m_timer->Stop();
    const std::optional<datRecoveryCopy> copy = m_snapshot();
    if (!copy) {
        // No snapshot while a change is under way: the write is tried again kRetryMs later.
        Schedule(kRetryMs);
        return;
    }
    // The time is recorded before writing, so a failed write also spaces the next one.
    m_written = true;
    m_lastWriteMs = m_clock.NowMs();
    std::error_code error;
    // An error here is not reported itself; it shows as the failed write below.
    std::filesystem::create_directories(NativePath(Folder()), error);
    if (WriteFileAtomically(Path(), RecoveryFileBytes(*copy)) == AtomicWriteResult::kOk) {
        // A success allows the next failure to warn again.
        m_warned = false;
        return;
    }
    if (!m_warned && m_warn) m_warn(Folder());
    m_warned = true;
}

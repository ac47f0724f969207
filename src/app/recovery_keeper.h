#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/recovery_file.h"

class cmcClock;
class cmcRecoveryPlace;
class cmcTimer;
class cmcTimerService;

// What lies in the recovery folder when the program starts.
struct datRecoveryFinding {
    enum class Kind { kNone, kCopy, kUnusable };
    Kind kind = Kind::kNone;
    datRecoveryCopy copy;                                     // kCopy
    RecoveryFileResult fault = RecoveryFileResult::kDamaged;  // kUnusable
    bool unreadable = false;  // kUnusable: the file could not be read at all
};

// The recovery copy of unsaved changes on disk. While the document has unsaved changes the copy
// is written (atomically: a crash while writing leaves the old copy whole) within kDelayMs of a
// change, and at most once every kSpacingMs while changes go on; once nothing is left unsaved it
// is removed. The copy's contents come from the snapshot function, which answers none while the
// document is in the middle of a change.
//
// A failed write shows one warning (the warn function, the status bar's) until a write succeeds
// again: a folder that cannot be written never raises a stream of boxes.
class indRecoveryKeeper {
public:
    // A copy is written this long after the first change that finds none pending.
    static constexpr uint32_t kDelayMs = 1000;
    // And never sooner than this after the one before.
    static constexpr uint32_t kSpacingMs = 2000;
    static constexpr const char* kFileName = "recovery.ktvr";

    using clsSnapshot = std::function<std::optional<datRecoveryCopy>()>;
    using clsWarning = std::function<void(const std::string& folder)>;

    // place and timers must outlive the keeper.
    indRecoveryKeeper(const cmcRecoveryPlace& place, cmcTimerService& timers, const cmcClock& clock,
                      clsSnapshot snapshot, clsWarning warn);
    ~indRecoveryKeeper();
    indRecoveryKeeper(const indRecoveryKeeper&) = delete;
    indRecoveryKeeper& operator=(const indRecoveryKeeper&) = delete;

    std::string Path() const;
    std::string Folder() const;

    // Reads the copy a run before left, if any.
    datRecoveryFinding Find() const;
    // Moves the copy aside under a name of its own, beside it; the new path, or none when it
    // could not be moved.
    std::optional<std::string> MoveAside();
    // Removes the copy; false when it is there and could not be removed.
    bool Remove();

    // From now on the keeper follows the document (until now the copy found at start was left
    // as it was).
    void Start(bool modified);
    // Never writes again: a copy that could not be moved aside stays as it is.
    void Stop();
    // The document changed: with unsaved changes a copy is written soon, else the copy goes.
    void DocumentChanged(bool modified);
    // The changes are given up (the program ends without saving them): the copy goes.
    void Discard() { DocumentChanged(false); }

private:
    void WriteNow();
    void Schedule(uint32_t delayMs);

    const cmcRecoveryPlace& m_place;
    const cmcClock& m_clock;
    clsSnapshot m_snapshot;
    clsWarning m_warn;
    std::unique_ptr<cmcTimer> m_timer;
    bool m_started = false;
    bool m_stopped = false;
    bool m_written = false;  // a copy was written since the start
    uint32_t m_lastWriteMs = 0;
    bool m_warned = false;
};

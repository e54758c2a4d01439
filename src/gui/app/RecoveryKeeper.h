#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "recovery/RecoveryCopyWriter.h"
#include "recovery/RecoveryFiles.h"

/// Keeps the recovery copy of a neighborhood with unsaved changes up to date: a timer
/// falls due every few seconds and the copy is taken then, but only from the idle
/// main window. While any modal dialog is open (or a nested loop yields) a dialog may
/// have applied half of its edit to the neighborhood, so a copy that falls due then is
/// taken once the window is idle again. The window only takes the copy's text; the
/// writing is done on a thread of its own, and its outcome is handed back to the
/// window when it is next idle.
class RecoveryKeeper {
public:
    /// `writeCopy` takes the copy when there are unsaved changes (see Submit);
    /// `written` hears on the window's thread how each copy written in the
    /// background went.
    using Outcome = std::function<void(bool written, const std::string& error)>;
    RecoveryKeeper(std::string dir, std::function<void()> writeCopy, Outcome written = {});
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    /// The copies' files. A copy still being written is finished first, so that
    /// whatever the caller does with the copy (remove it, keep it aside) follows it.
    RecoveryFiles& Files() {
        writer_.Wait();
        return files_;
    }

    /// Writes a copy away from the window's thread: its bytes, or those `makeBytes`
    /// makes in a snapshot of the process (see RecoveryCopyWriter).
    void Submit(RecoveryCopyJob job) { writer_.Submit(std::move(job)); }
    void SubmitSnapshot(RecoveryCopyJob job, const std::function<std::string()>& makeBytes) {
        writer_.SubmitSnapshot(std::move(job), makeBytes);
    }
    /// A copy is being written.
    bool Writing() { return writer_.Busy(); }
    /// Returns once no copy is being written, with its outcome handed on.
    void WaitForCopy();

    /// Falls due every `seconds` seconds; 0 keeps the timer off.
    void Start(int seconds);
    void Stop();
    /// The interval the timer runs at, 0 when it is off.
    int IntervalSeconds() const { return timer_.IsRunning() ? timer_.GetInterval() / 1000 : 0; }

    /// The timer fell due: writes the copy now when that is safe, else once it is.
    void Due();
    /// The main window is idle: writes a copy that fell due while it was not safe.
    void Idle();
    /// True while a copy is waiting for a safe moment.
    bool Pending() const { return pending_; }
    /// No modal dialog is open and no nested loop is running pending events.
    bool SafeToWrite();

private:
    // Notes which modal dialogs are open. A dialog that another hook answered without
    // showing it may be noted without its end; it counts only while it exists.
    class DialogWatcher : public wxModalDialogHook {
    public:
        bool AnyOpen();

    protected:
        int Enter(wxDialog* dialog) override;
        void Exit(wxDialog* dialog) override;

    private:
        std::vector<wxWeakRef<wxDialog>> open_;
    };

    void Write();
    // Hands the outcomes of copies written since to `written_`.
    void HandOnOutcomes();

    RecoveryFiles files_;
    std::function<void()> writeCopy_;
    Outcome written_;
    wxTimer timer_;
    DialogWatcher watcher_;
    bool pending_ = false;
    std::mutex outcomesMutex_;
    std::vector<std::pair<bool, std::string>> outcomes_;
    RecoveryCopyWriter writer_;  // last: its thread stops before the rest goes
};

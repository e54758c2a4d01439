/*
 * Keeps recovery copies on a timer without taking one mid-edit. Each tick calls Due, which writes
 * at once when SafeToWrite finds no noted modal dialog and no yielding loop; otherwise it sets
 * pending_, and the window's Idle retries. The writer's callback runs on its own thread, queues
 * each outcome under outcomesMutex_ and wakes the idle loop. Idle and WaitForCopy then hand the
 * queued outcomes to written_ on the window's thread.
 */
#include "app/RecoveryKeeper.h"

#include <algorithm>

#include <wx/dialog.h>
#include <wx/app.h>
#include <wx/evtloop.h>

// writer_ is built last in member order, so the mutex and queue its callback uses already exist.
RecoveryKeeper::RecoveryKeeper(std::string dir, std::function<void()> writeCopy, Outcome written)
    : files_(std::move(dir)),
      writeCopy_(std::move(writeCopy)),
      written_(std::move(written)),
      writer_([this](const std::string&, bool ok, const std::string& error) {
          // On the writer's thread: noted here, handed on by the window when idle.
          {
              std::lock_guard<std::mutex> lock(outcomesMutex_);
              outcomes_.emplace_back(ok, error);
          }
          // This forces an idle event even without user input, so Idle runs and hands the outcome
          // on.
          wxWakeUpIdle();
      }) {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Due(); });
    watcher_.Register();
}

RecoveryKeeper::~RecoveryKeeper() {
    timer_.Stop();
    watcher_.Unregister();
}

void RecoveryKeeper::Start(int seconds) {
    timer_.Stop();
    // The interval is in milliseconds, so 30 seconds becomes 30000 ms; zero or a negative value
    // leaves the timer stopped.
    if (seconds > 0) timer_.Start(seconds * 1000);
}

void RecoveryKeeper::Stop() {
    timer_.Stop();
    pending_ = false;
}

void RecoveryKeeper::Due() {
    if (SafeToWrite())
        Write();
    else
        pending_ = true;
}

void RecoveryKeeper::Idle() {
    HandOnOutcomes();
    if (pending_ && SafeToWrite()) Write();
}

void RecoveryKeeper::WaitForCopy() {
    writer_.Wait();
    HandOnOutcomes();
}

void RecoveryKeeper::HandOnOutcomes() {
    std::vector<std::pair<bool, std::string>> outcomes;
    {
        std::lock_guard<std::mutex> lock(outcomesMutex_);
        // The queue is swapped out under the lock and written_ is called outside it, so a slow
        // handler never blocks the writer thread. Outcomes are dropped when written_ is empty.
        outcomes.swap(outcomes_);
    }
    if (!written_) return;
    for (const auto& [ok, error] : outcomes) written_(ok, error);
}

bool RecoveryKeeper::SafeToWrite() {
    if (watcher_.AnyOpen()) return false;
    // wxYield inside a command handler runs timers in the middle of that command.
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // With no active loop, such as before the main loop runs, writing counts as safe.
    return loop == nullptr || !loop->IsYielding();
}

void RecoveryKeeper::Write() {
    pending_ = false;
    if (writeCopy_) writeCopy_();
}

bool RecoveryKeeper::DialogWatcher::AnyOpen() {
    // Entries whose dialog was destroyed are pruned, so a dialog entered without a matching Exit
    // stops counting once it is gone.
    open_.erase(std::remove_if(open_.begin(), open_.end(), [](const wxWeakRef<wxDialog>& d) { return !d; }),
                open_.end());
    return !open_.empty();
}

int RecoveryKeeper::DialogWatcher::Enter(wxDialog* dialog) {
    open_.emplace_back(dialog);
    return wxID_NONE;  // the dialog is shown as usual
}

void RecoveryKeeper::DialogWatcher::Exit(wxDialog* dialog) {
    auto it = std::find_if(open_.begin(), open_.end(), [dialog](const wxWeakRef<wxDialog>& d) { return d == dialog; });
    // Only the first matching entry is removed.
    if (it != open_.end()) open_.erase(it);
}

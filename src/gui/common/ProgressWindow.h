#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <wx/stopwatch.h>
#include <wx/string.h>

#include "base/Progress.h"

class wxEventLoopGuarantor;
class wxGenericProgressDialog;
class wxWindow;

/// The progress every long file command shows: nothing for work that is over
/// quickly, and an application-modal progress dialog once the work has taken
/// more than about 0.3 s (made at the first report after that). The dialog
/// repaints the program while the work goes on, hides itself at the end, and
/// offers Cancel only for reads (a write is finished or not begun).
///
/// The core reports through Fn(); the window lives as long as the command does.
class ProgressWindow {
public:
    ProgressWindow(wxWindow* parent, const wxString& title, const wxString& message, bool canCancel);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    /// The receiver to hand to the core; valid while this window lives.
    ProgressFn Fn();
    /// One report: false once the user pressed Cancel.
    bool Update(uint64_t done, uint64_t total);
    /// Whether the user pressed Cancel.
    bool Cancelled() const { return cancelled_; }
    /// Whether the dialog was shown at all.
    bool Shown() const { return dialog_ != nullptr; }

    /// How long work runs before the dialog appears, in milliseconds.
    static constexpr long kDefaultDelayMs = 300;

    /// Window tests: the delay (a negative value restores the default), and a
    /// watcher told of every report with the dialog when there is one; it may
    /// ask to cancel by answering false. Not for production use.
    static void SetDelayForTests(long ms);
    using Watcher = std::function<bool(uint64_t done, uint64_t total, wxGenericProgressDialog* dialog)>;
    static void SetWatcherForTests(Watcher watcher);

private:
    static constexpr int kRange = 1000;

    wxWindow* parent_;
    wxString title_;
    wxString message_;
    bool canCancel_;
    bool cancelled_ = false;
    wxStopWatch clock_;
    std::unique_ptr<wxEventLoopGuarantor> loop_;
    std::unique_ptr<wxGenericProgressDialog> dialog_;
};

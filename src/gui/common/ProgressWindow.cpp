#include "common/ProgressWindow.h"

#include <algorithm>

#include <wx/evtloop.h>
#include <wx/progdlg.h>

namespace {

long g_delayMs = ProgressWindow::kDefaultDelayMs;
ProgressWindow::Watcher g_watcher;

}  // namespace

ProgressWindow::ProgressWindow(wxWindow* parent, const wxString& title, const wxString& message, bool canCancel)
    : parent_(parent), title_(title), message_(message), canCancel_(canCancel) {
    clock_.Start();
}

ProgressWindow::~ProgressWindow() {
    // The dialog goes first: it gives the other windows back before the loop it
    // may have needed is dropped.
    dialog_.reset();
    loop_.reset();
}

ProgressFn ProgressWindow::Fn() {
    return [this](uint64_t done, uint64_t total) { return Update(done, total); };
}

bool ProgressWindow::Update(uint64_t done, uint64_t total) {
    if (cancelled_) return false;
    const bool end = done >= total;
    if (!dialog_ && !end && clock_.Time() >= g_delayMs) {
        // The dialog's updates let the toolkit repaint, which needs an event loop;
        // at start-up (or in a test) none may be running yet.
        loop_ = std::make_unique<wxEventLoopGuarantor>();
        long style = wxPD_APP_MODAL | wxPD_AUTO_HIDE;
        if (canCancel_) style |= wxPD_CAN_ABORT;
        dialog_ = std::make_unique<wxProgressDialog>(title_, message_, kRange, parent_, style);
    }
    bool goOn = true;
    if (dialog_) {
        const int value = total == 0 ? kRange : static_cast<int>(done * kRange / total);
        // The end hides the dialog (wxPD_AUTO_HIDE); only the end reaches the range.
        goOn = dialog_->Update(end ? kRange : std::min(value, kRange - 1));
    }
    if (g_watcher && !g_watcher(done, total, dialog_.get())) goOn = false;
    if (!goOn && canCancel_) cancelled_ = true;
    if (end || cancelled_) {
        dialog_.reset();
        loop_.reset();
    }
    return !cancelled_;
}

void ProgressWindow::SetDelayForTests(long ms) { g_delayMs = ms < 0 ? kDefaultDelayMs : ms; }

void ProgressWindow::SetWatcherForTests(Watcher watcher) { g_watcher = std::move(watcher); }

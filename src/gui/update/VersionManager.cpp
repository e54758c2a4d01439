/*
 * Runs the about box and the update check for the main window. CheckForUpdate starts an
 * UpdateRequest whose answer is posted back through events_ with CallAfter to Finish, which shows
 * the outcome. A one-shot timer opens the progress window only if the check outlasts
 * kProgressDelayMs. checkNumber_ ties each answer to the check that asked for it, so CancelCheck
 * and a newer check make stale answers drop.
 */
#include "update/VersionManager.h"

#include <algorithm>

#include <wx/event.h>
#include <wx/timer.h>

#include "app/ConfigStore.h"
#include "common/MessageBox.h"
#include "common/WxString.h"
#include "update/AboutDialog.h"
#include "update/UpdateAvailableDialog.h"
#include "update/UpdateCheck.h"
#include "update/UpdateProgressDialog.h"
#include "update/UpdateRequest.h"

namespace {
// A quick answer shows no progress window at all.
constexpr int kProgressDelayMs = 300;
}  // namespace

VersionManager::VersionManager(wxWindow* mainWindow)
    : mainWindow_(mainWindow), events_(std::make_unique<wxEvtHandler>()) {
    progressTimer_ = std::make_unique<wxTimer>(events_.get());
    // The timer ticks and the answer callbacks both go to events_, a handler owned here, not to
    // the main window.
    events_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowProgress(); });
}

VersionManager::~VersionManager() {
    // The request's thread is stopped and joined before the handler its answer is
    // queued on goes away (which drops an answer already queued).
    request_.reset();
    progressTimer_.reset();
}

// Out-of-range values are clamped: 0 becomes 1 and 30 becomes 10.
void VersionManager::SetTimeoutSeconds(int seconds) { timeoutSeconds_ = std::clamp(seconds, 1, 10); }

void VersionManager::ShowAbout() {
    AboutDialog dialog(mainWindow_, ToWx(displayName_), ToWx(linkLabel_), ToWx(linkUrl_));
    dialog.SetYear(ToWx(year_));
    dialog.SetVersion(ToWx(version_));
    dialog.CentreOnParent(wxBOTH);
    dialog.ShowModal();
}

void VersionManager::ShowUpdateAvailable() {
    UpdateAvailableDialog dialog(mainWindow_, ToWx(latestVersion_), ToWx(version_), ToWx(linkLabel_), ToWx(linkUrl_));
    dialog.ShowModal();
}

void VersionManager::CheckForUpdate() {
    // Without a program key, no check is made and nothing is shown.
    if (programKey_.empty()) return;
    if (IsChecking()) {
        ShowProgress();
        return;
    }
    UpdateServer server{kDefaultUpdateHost, kHttpsPort};
    const std::string configured = ReadConfigText(ConfigKey::UpdateHost);
    // An empty configured host keeps the default server; a value that does not parse ends the
    // check with an error box before any request starts.
    if (!configured.empty() && !ParseUpdateServer(configured, server)) {
        ShowMessageBox(wxString::Format(_("The update server address \"%s\" is not a host or host:port."),
                                        ToWx(configured)),
                       _(Caption::Error), wxOK, mainWindow_);
        return;
    }
    serverText_ = UpdateServerText(server);

    UpdateRequest::Limits limits;
    limits.totalMilliseconds = timeoutSeconds_ * 1000;
    limits.certificatesFile = ReadConfigText(ConfigKey::UpdateCertificates);
    // The callback captures this check's number, and Finish compares it with checkNumber_ when the
    // answer is delivered.
    const unsigned check = ++checkNumber_;
    wxEvtHandler* events = events_.get();
    // The answer comes on the request's thread; CallAfter hands it to the window's.
    request_ = std::make_unique<UpdateRequest>(
        UpdateUrl(server, kUpdatePath), UpdateRequestBody(programKey_), limits,
        [events, this, check](UpdateReply reply) { events->CallAfter([this, check, reply] { Finish(check, reply); }); });
    // If the answer arrives within the delay, Finish's HideProgress stops the timer and no window
    // appears.
    progressTimer_->StartOnce(kProgressDelayMs);
}

void VersionManager::CancelCheck() {
    ++checkNumber_;  // an answer already on its way is dropped
    // Destroying the request cancels it and joins its thread before the progress window goes.
    request_.reset();
    HideProgress();
}

void VersionManager::ShowProgress() {
    // A timer tick that comes after the check has ended shows nothing.
    if (!IsChecking()) return;
    if (!progress_) {
        progress_ = new UpdateProgressDialog(mainWindow_, [this] { CancelCheck(); });
        progress_->CentreOnParent(wxBOTH);
    }
    progress_->Show();
    progress_->Raise();
}

void VersionManager::HideProgress() {
    progressTimer_->Stop();
    if (progress_) {
        UpdateProgressDialog* window = progress_;
        // progress_ is cleared before hiding and destroying, so a call that reaches HideProgress
        // again meanwhile finds no window to destroy a second time.
        progress_ = nullptr;
        window->Hide();
        window->Destroy();
    }
}

void VersionManager::Finish(unsigned check, const UpdateReply& reply) {
    // A stale number, or a check that is no longer running, drops the answer.
    if (check != checkNumber_ || !IsChecking()) return;
    request_.reset();  // its thread has handed over the answer and is ending
    HideProgress();
    const UpdateOutcome outcome = JudgeUpdateReply(reply, version_, serverText_, timeoutSeconds_);
    switch (outcome.verdict) {
        case UpdateVerdict::Silent:
            return;
        case UpdateVerdict::Newer:
            // latestVersion_ is stored before the dialog is shown, because ShowUpdateAvailable
            // reads it.
            latestVersion_ = outcome.serverVersion;
            ShowUpdateAvailable();
            return;
        case UpdateVerdict::NoUpdate:
            ShowMessageBox(_("No update needed at this time."), _(Caption::NoUpdate), wxOK, mainWindow_);
            return;
        case UpdateVerdict::Error:
            ShowMessageBox(ToWx(outcome.errorText), _(Caption::Error), wxOK, mainWindow_);
            return;
    }
}

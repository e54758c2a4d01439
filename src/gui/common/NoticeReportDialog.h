#pragma once
#include <wx/dialog.h>

class NoticeGatherer;
class wxTextCtrl;

/// Several notices of one read or write shown at once: how many there are with the
/// first few quoted above, and every one of them in a list below that the user can
/// scroll, select and copy. OK (Enter) and Escape close it.
class NoticeReportDialog : public wxDialog {
public:
    NoticeReportDialog(wxWindow* parent, const NoticeGatherer& notices);

    /// The list of every notice, one a line.
    wxTextCtrl* List() const { return list_; }

private:
    wxTextCtrl* list_ = nullptr;
};

/// Shows what `notices` gathered: nothing when there is none, a plain message box for
/// one, the report for several.
void ShowGatheredNotices(const NoticeGatherer& notices, wxWindow* parent);

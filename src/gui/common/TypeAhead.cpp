/*
 * Binds a character handler to a list window that gathers typed letters into one folded search
 * string and moves the selection through callbacks supplied by the caller. The generic overload
 * holds all of the matching logic. The list-box and report-list overloads only say how to count
 * rows, read a row's text and select a row. The search state sits in a shared object captured by
 * the handler, so it lasts as long as the binding, and each keystroke scans the rows again from
 * the top.
 */
#include "common/TypeAhead.h"

#include <memory>
#include <string>

#include <wx/event.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/time.h>
#include <wx/window.h>

#include "base/SearchFold.h"
#include "common/ListExport.h"
#include "common/WxString.h"

namespace {
// Letters typed further apart than this start a new search.
constexpr long long kTypingPauseMs = 1000;

// Search state for one list: the folded letters typed so far and the time of the last key, in
// milliseconds.
struct Typed {
    std::string folded;
    long long lastKeyAt = 0;
};
}  // namespace

void AcceptTypeAhead(wxWindow* list, std::function<long()> count, std::function<wxString(long)> text,
                     std::function<void(long)> select) {
    // Held by a shared pointer so the lambda copied into the event table keeps the same state from
    // one keystroke to the next.
    auto typed = std::make_shared<Typed>();
    list->Bind(wxEVT_CHAR, [=](wxKeyEvent& event) {
        const wxChar c = event.GetUnicodeKey();
        if (c == WXK_NONE || c <= 32 || event.HasModifiers()) {
            event.Skip();  // arrows, Enter, Space and shortcuts keep their meaning
            return;
        }
        const long long now = wxGetLocalTimeMillis().GetValue();
        // Example: keys at 0 ms and 700 ms build a two-letter search; a key at 1800 ms comes 1100
        // ms after the last one, which is over 1000, so the search restarts with that letter
        // alone.
        if (now - typed->lastKeyAt > kTypingPauseMs) typed->folded.clear();
        typed->lastKeyAt = now;
        // Each letter is folded on its own before it is appended, so it compares like the folded
        // row text.
        typed->folded += FoldForSearch(ToStd(wxString(c)));
        const long rows = count();
        // The scan always starts at row 0, so the first matching row wins, not the next match
        // after the current selection.
        for (long row = 0; row < rows; ++row) {
            if (HasWordStartingWith(FoldForSearch(ToStd(text(row))), typed->folded)) {
                select(row);
                return;
            }
        }
        // Nothing begins so: the selection stays where it is.
    });
}

void AcceptTypeAhead(wxListBox* list) {
    AcceptTypeAhead(
        list, [list] { return static_cast<long>(list->GetCount()); },
        [list](long row) { return list->GetString(static_cast<unsigned>(row)); },
        [list](long row) {
            list->SetSelection(static_cast<int>(row));
            list->EnsureVisible(static_cast<int>(row));
            // SetSelection does not send the list-box event, so one is built and processed here
            // for the list's own handlers.
            wxCommandEvent chosen(wxEVT_LISTBOX, list->GetId());
            chosen.SetEventObject(list);
            chosen.SetInt(static_cast<int>(row));
            chosen.SetString(list->GetString(static_cast<unsigned>(row)));
            list->GetEventHandler()->ProcessEvent(chosen);
        });
}

void AcceptTypeAheadAndExport(wxListCtrl* list) {
    AcceptListExport(list);
    AcceptTypeAhead(
        list, [list] { return static_cast<long>(list->GetItemCount()); },
        [list](long row) { return list->GetItemText(row, 0); },
        [list](long row) {
            // Every other selected row is cleared first, so even a multi-selection list ends with
            // just the found row selected and focused.
            for (long at = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); at != -1;
                 at = list->GetNextItem(at, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
                if (at != row) list->SetItemState(at, 0, wxLIST_STATE_SELECTED);
            list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            list->EnsureVisible(row);
        });
}

#pragma once
#include <functional>

#include <wx/string.h>

class wxListBox;
class wxListCtrl;
class wxWindow;

/// Type-ahead for a list: the letters typed within about a second are gathered, and
/// the selection moves to the first row that has a word beginning with them (the
/// first name, or the family name after it), letter case and accents aside.
/// `count` and `text` read the rows as shown; `select` moves the selection as a
/// player's click would. Other keys keep their meaning.
void AcceptTypeAhead(wxWindow* list, std::function<long()> count, std::function<wxString(long)> text,
                     std::function<void(long)> select);

/// Type-ahead for a list box: a row found is selected as a click selects it (the
/// list's selection event follows).
void AcceptTypeAhead(wxListBox* list);

/// Type-ahead for a report list, by the text of its first column; with Copy, Save
/// as CSV and Print as for every list (AcceptListExport).
void AcceptTypeAheadAndExport(wxListCtrl* list);

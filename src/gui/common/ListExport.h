#pragma once

#include <wx/string.h>

class wxListCtrl;

/// Lets a report list leave the program: Ctrl+C copies the selected rows (all rows when
/// none is selected) with a header line as tab-separated text, and the list's context
/// menu offers "Copy" and "Save as CSV..." (UTF-8, the names as shown).
void AcceptListExport(wxListCtrl* list);

/// The rows Ctrl+C copies, as tab-separated text with the header line.
wxString ListAsTabSeparated(const wxListCtrl* list);

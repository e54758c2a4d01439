#pragma once

#include <string>

#include <wx/string.h>

class wxListCtrl;
class wxPrintPreview;

/// Lets a report list leave the program: Ctrl+C copies the selected rows (all rows when
/// none is selected) with a header line as tab-separated text, and the list's context
/// menu offers "Copy", "Save as CSV..." (UTF-8, the names as shown), "Print..." and
/// "Print Preview..." (every row, titled with the window's title).
void AcceptListExport(wxListCtrl* list);

/// Writes every row of the list, with the header line, to a CSV file (RFC 4180, UTF-8),
/// replacing the file only once the whole text is written. False with a reason in
/// `error` when it cannot.
bool SaveListAsCsv(const wxListCtrl* list, const wxString& path, std::string* error);

/// Shows every row of the list in a print preview window; nullptr (after saying
/// so) when no printing is set up.
wxPrintPreview* PreviewList(wxListCtrl* list);

/// The rows Ctrl+C copies, as tab-separated text with the header line.
wxString ListAsTabSeparated(const wxListCtrl* list);

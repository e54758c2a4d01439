/*
 * Turns a list control's rows into a table of headings and cells, then sends it out by clipboard,
 * CSV file, printer or print preview. RowsOf reads the control. The copy takes only the selected
 * rows when any are selected. Saving, printing and previewing always take every row.
 * AcceptListExport binds Ctrl+C and Ctrl+Insert to the copy, and builds a context menu whose
 * command ids lead to these actions.
 */
#include "common/ListExport.h"

#include <algorithm>
#include <string>

#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/toplevel.h>

#include "base/FileIO.h"
#include "base/TableText.h"
#include "common/MessageBox.h"
#include "common/TablePrintout.h"
#include "common/WxString.h"

namespace {

// Menu command ids, placed well above wxID_HIGHEST so they do not meet the toolkit's own ids.
enum { ID_COPY_ROWS = wxID_HIGHEST + 801, ID_SAVE_CSV, ID_PRINT_ROWS, ID_PREVIEW_ROWS };

// The selected rows, or every row when none is selected; a list without columns
// (a list box look-alike) gives its one column without a heading line of its own.
TableText RowsOf(const wxListCtrl* list, bool allRows) {
    TableText table;
    // At least one column is read, so a list with no columns still gives its item text as column
    // 0, under an empty heading.
    const int columns = std::max(1, list->GetColumnCount());
    for (int c = 0; c < columns; ++c) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        if (list->GetColumnCount() > 0) list->GetColumn(c, column);
        table.header.push_back(ToStd(column.GetText()));
    }
    // A list without headings (a list box look-alike) has no header line.
    bool anyHeading = false;
    for (const std::string& heading : table.header) anyHeading = anyHeading || !heading.empty();
    if (!anyHeading) table.header.clear();
    auto addRow = [&](long row) {
        std::vector<std::string> cells;
        for (int c = 0; c < columns; ++c) cells.push_back(ToStd(list->GetItemText(row, c)));
        table.rows.push_back(std::move(cells));
    };
    const long first = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // With allRows the whole list is taken. With no selection the whole list is taken too: 0
    // selected of 5 gives all 5 rows.
    if (first == -1 || allRows) {
        for (long row = 0; row < list->GetItemCount(); ++row) addRow(row);
    } else {
        // Visits only the selected rows, in list order, by asking for the next selected item after
        // each one.
        for (long row = first; row != -1; row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            addRow(row);
    }
    return table;
}

void CopyRows(const wxListCtrl* list) {
    wxClipboardLocker locker;
    if (!locker) return;
    wxTheClipboard->SetData(new wxTextDataObject(ListAsTabSeparated(list)));
    wxTheClipboard->Flush();  // the text stays after the program ends
}

void SaveCsv(wxListCtrl* list) {
    // Every row, whatever is selected: a file is the whole list.
    wxFileDialog ask(list, _("Save as CSV"), wxEmptyString, wxEmptyString, _("CSV files (*.csv)|*.csv"),
                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (ask.ShowModal() != wxID_OK) return;
    wxString path = ask.GetPath();
    // The extension is checked case-insensitively and added only when missing: "list" becomes
    // "list.csv", while "List.CSV" stays as typed.
    if (!path.Lower().EndsWith(".csv")) path += ".csv";
    std::string error;
    if (!SaveListAsCsv(list, path, &error))
        ShowNotice(wxString::Format(_("Could not save %s: %s"), path, ToWx(error)), _("Error"), list);
}

// The printed title: the window's, which names the list ("Townies", "Matchmaker").
wxString PrintTitle(const wxListCtrl* list) {
    const wxWindow* top = wxGetTopLevelParent(const_cast<wxListCtrl*>(list));
    return top ? top->GetLabel() : wxString();
}

void PrintList(wxListCtrl* list) {
    wxPrintDialogData data;
    wxPrinter printer(&data);
    TablePrintout printout(PrintTitle(list), RowsOf(list, true));
    // Print answers false both when the user cancels and when printing fails. Only wxPRINTER_ERROR
    // is reported, so a cancel stays silent.
    if (!printer.Print(list, &printout, true) && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        ShowNotice(_("The list could not be printed."), _("Error"), list);
}

}  // namespace

bool SaveListAsCsv(const wxListCtrl* list, const wxString& path, std::string* error) {
    return WriteFileAtomically(ToStd(path), CommaSeparated(RowsOf(list, true)), error);
}

wxPrintPreview* PreviewList(wxListCtrl* list) {
    const wxString title = PrintTitle(list);
    const TableText rows = RowsOf(list, true);
    // The preview takes two printouts: one to show and one to print from the preview window. Each
    // has its own copy of the rows.
    auto* preview = new wxPrintPreview(new TablePrintout(title, rows), new TablePrintout(title, rows));
    if (!preview->IsOk()) {
        // The preview owns both printouts, so deleting it frees them too.
        delete preview;
        ShowNotice(_("The print preview could not be shown: is a printer set up?"), _("Error"), list);
        return nullptr;
    }
    auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(list), _("Print Preview"), wxPoint(80, 80),
                                     wxSize(800, 700));
    frame->Initialize();
    frame->Show();
    return preview;
}

wxString ListAsTabSeparated(const wxListCtrl* list) { return ToWx(TabSeparated(RowsOf(list, false))); }

void AcceptListExport(wxListCtrl* list) {
    list->Bind(wxEVT_KEY_DOWN, [list](wxKeyEvent& event) {
        // Only Ctrl alone counts, so Ctrl+Shift+C passes on. Every other key is skipped on to the
        // list's own handling.
        if (event.GetModifiers() == wxMOD_CONTROL && (event.GetKeyCode() == 'C' || event.GetKeyCode() == WXK_INSERT)) {
            CopyRows(list);
            return;
        }
        event.Skip();
    });
    list->Bind(wxEVT_CONTEXT_MENU, [list](wxContextMenuEvent&) {
        wxMenu menu;
        menu.Append(ID_COPY_ROWS, _("&Copy\tCtrl+C"));
        menu.Append(ID_SAVE_CSV, _("Save as &CSV..."));
        menu.AppendSeparator();
        menu.Append(ID_PRINT_ROWS, _("&Print..."));
        menu.Append(ID_PREVIEW_ROWS, _("Print Pre&view..."));
        // Shows the menu and waits, then answers the chosen id. A dismissed menu answers
        // wxID_NONE, which falls to default.
        switch (list->GetPopupMenuSelectionFromUser(menu)) {
            case ID_COPY_ROWS: CopyRows(list); break;
            case ID_SAVE_CSV: SaveCsv(list); break;
            case ID_PRINT_ROWS: PrintList(list); break;
            case ID_PREVIEW_ROWS: PreviewList(list); break;
            default: break;
        }
    });
}

/*
 * A virtual report list whose rows are IdListRow values held in rows_, each carrying an id, column
 * texts, an image index and a colour index. The toolkit asks for each shown cell through
 * OnGetItemText, OnGetItemImage and OnGetItemAttr. Callers replace the whole row set with SetRows
 * and pick rows by id. Selections made from code run with fromCode_ set, so PassUserChoice keeps
 * their events from the owner's handlers, while clicks and typed letters pass on.
 */
#include "app/IdListCtrl.h"

#include "common/ListExport.h"
#include "common/TypeAhead.h"

// The report and virtual styles are always added to the caller's style, since every row's content
// is served from rows_.
IdListCtrl::IdListCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style)
    : wxListCtrl(parent, id, wxDefaultPosition, size, style | wxLC_REPORT | wxLC_VIRTUAL) {
    Bind(wxEVT_LIST_ITEM_SELECTED, &IdListCtrl::PassUserChoice, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &IdListCtrl::PassUserChoice, this);
    Bind(wxEVT_LIST_ITEM_FOCUSED, &IdListCtrl::PassUserChoice, this);
    AcceptListExport(this);
    // Typed letters choose a row by the name in its first column, as a click would.
    AcceptTypeAhead(
        this, [this] { return static_cast<long>(rows_.size()); },
        [this](long row) {
            const IdListRow& shown = rows_[static_cast<size_t>(row)];
            return shown.texts.empty() ? wxString() : shown.texts[0];
        },
        [this](long row) {
            // The old selection is dropped quietly, then the new row is set without the flag, so
            // the owner hears this pick as a user's choice.
            SelectRowQuietly(-1);
            SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            EnsureVisible(row);
        });
}

// The base list's own destructor still sends deselect and focus events, when this
// object's members are already gone: the handlers leave first.
IdListCtrl::~IdListCtrl() {
    Unbind(wxEVT_LIST_ITEM_SELECTED, &IdListCtrl::PassUserChoice, this);
    Unbind(wxEVT_LIST_ITEM_DESELECTED, &IdListCtrl::PassUserChoice, this);
    Unbind(wxEVT_LIST_ITEM_FOCUSED, &IdListCtrl::PassUserChoice, this);
}

// Selections made from code are no user's choice: their events stop here.
void IdListCtrl::PassUserChoice(wxListEvent& event) { event.Skip(!fromCode_); }

// Selection follows the id, not the row number: if id 42 sat at row 3 and the new rows put it at
// row 0, row 0 is selected. An id that is gone leaves nothing selected. Clearing first keeps the
// control from holding a selected row past the end of a shorter list.
void IdListCtrl::SetRows(std::vector<IdListRow> rows) {
    const int32_t selected = SelectedId();
    SelectRowQuietly(-1);
    rows_ = std::move(rows);
    SetItemCount(static_cast<long>(rows_.size()));
    if (selected != -1) SelectId(selected);
    Refresh();
}

// A row's colour is an index into this list; only the text colour is set, with the background and
// font left as they are.
void IdListCtrl::SetTextColours(const std::vector<wxColour>& colours) {
    attrs_.clear();
    for (const wxColour& colour : colours) attrs_.emplace_back(colour, wxNullColour, wxNullFont);
    Refresh();
}

// Null for -1 or any row outside rows_, so callers can pass the result of GetNextItem unchecked.
const IdListRow* IdListCtrl::Row(long row) const {
    return row >= 0 && static_cast<size_t>(row) < rows_.size() ? &rows_[static_cast<size_t>(row)] : nullptr;
}

int32_t IdListCtrl::IdAt(long row) const {
    const IdListRow* r = Row(row);
    return r != nullptr ? r->id : -1;
}

// A linear search; with duplicate ids the first row wins, and -1 means none.
long IdListCtrl::RowOf(int32_t id) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id) return static_cast<long>(i);
    return -1;
}

long IdListCtrl::SelectedRow() const { return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

int32_t IdListCtrl::SelectedId() const { return IdAt(SelectedRow()); }

void IdListCtrl::SelectId(int32_t id) { SelectRowQuietly(id == -1 ? -1 : RowOf(id)); }

// The flag is restored rather than cleared, so a call nested inside another quiet call keeps the
// outer one quiet. Every other selected row is deselected; a row out of range, such as -1, only
// clears the selection.
void IdListCtrl::SelectRowQuietly(long row) {
    const bool wasFromCode = fromCode_;
    fromCode_ = true;
    for (long item = SelectedRow(); item != -1; item = GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (item != row) SetItemState(item, 0, wxLIST_STATE_SELECTED);
    if (Row(row) != nullptr) {
        SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        EnsureVisible(row);
    }
    fromCode_ = wasFromCode;
}

// Only the text with the most characters is measured, the first such row on a tie. The column only
// ever grows; an empty list or column leaves it as it is.
void IdListCtrl::WidenColumnToTexts(int column, int margin) {
    if (column < 0 || column >= GetColumnCount() || rows_.empty()) return;
    const auto col = static_cast<size_t>(column);
    size_t longest = 0, longestLength = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const size_t length = col < rows_[i].texts.size() ? rows_[i].texts[col].length() : 0;
        if (length > longestLength) {
            longest = i;
            longestLength = length;
        }
    }
    if (longestLength == 0) return;
    const int wanted = GetTextExtent(rows_[longest].texts[col]).x + margin;
    if (wanted > GetColumnWidth(column)) SetColumnWidth(column, wanted);
}

wxString IdListCtrl::OnGetItemText(long item, long column) const {
    const IdListRow* row = Row(item);
    if (row == nullptr || column < 0 || static_cast<size_t>(column) >= row->texts.size()) return wxString();
    return row->texts[static_cast<size_t>(column)];
}

int IdListCtrl::OnGetItemImage(long item) const {
    const IdListRow* row = Row(item);
    return row != nullptr ? row->image : -1;
}

// A colour index below zero or past attrs_ gives null, and the toolkit's default look.
wxItemAttr* IdListCtrl::OnGetItemAttr(long item) const {
    const IdListRow* row = Row(item);
    if (row == nullptr || row->colour < 0 || static_cast<size_t>(row->colour) >= attrs_.size()) return nullptr;
    // The toolkit asks through a const method but wants a changeable attribute.
    return const_cast<wxItemAttr*>(&attrs_[static_cast<size_t>(row->colour)]);
}

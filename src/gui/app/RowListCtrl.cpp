/*
 * Presents a virtual report-mode wxListCtrl as a list box. labels_ holds the text that
 * OnGetItemText serves on demand, and ids_ optionally holds one id per row. SetSortedRows orders
 * the rows and passes them to SetRows. SetRows remembers the selected id, refills through
 * SetLabels and reselects that id. While settingFromCode_ is set, selection changes are not
 * forwarded; a user's selection or activation reaches SendListBoxEvent as a list box event.
 * contentWidth_ and FitColumn keep the single column at least as wide as the control.
 */
#include "app/RowListCtrl.h"

#include <algorithm>
#include <numeric>

#include "common/ListExport.h"
#include "common/TypeAhead.h"


// The border is drawn by the control itself: the theme's sunken one does not show on
// every desktop, and a list without one melts into the panel.
RowListCtrl::RowListCtrl(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxListCtrl(parent, id, wxDefaultPosition, size,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SIMPLE) {
    // This is only a starting width of at least 20 px; FitColumn resizes the column on every size
    // event.
    AppendColumn(wxEmptyString, wxLIST_FORMAT_LEFT, std::max(size.x, 20));
    Bind(wxEVT_LIST_ITEM_SELECTED, &RowListCtrl::OnItemSelected, this);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &RowListCtrl::OnItemActivated, this);
    Bind(wxEVT_SIZE, &RowListCtrl::OnSize, this);
    AcceptListExport(this);
    // The chooser sends wxEVT_LISTBOX itself, because SetSelection sends nothing.
    AcceptTypeAhead(
        this, [this] { return static_cast<long>(labels_.size()); },
        [this](long row) { return labels_[static_cast<size_t>(row)]; },
        [this](long row) {
            SetSelection(static_cast<int>(row));
            SendListBoxEvent(wxEVT_LISTBOX, row);
        });
}

void RowListCtrl::SetLabels(std::vector<wxString> labels) {
    // The flag keeps the deselection below silent; SetSelection restores whatever value it finds.
    settingFromCode_ = true;
    SetSelection(wxNOT_FOUND);
    // Rows shown through SetLabels alone have no ids; SetRows fills ids_ afterwards.
    ids_.clear();
    labels_ = std::move(labels);
    // Measuring every row would cost as much as the list box did; the row with the
    // most characters stands for the widest one, with room to spare.
    size_t longest = 0;
    // Index 0 is the first candidate, and ties keep the earlier row. For "ab", "abcd", "wxyz" the
    // longest row stays at 1.
    for (size_t i = 1; i < labels_.size(); ++i)
        if (labels_[i].length() > labels_[longest].length()) longest = i;
    contentWidth_ = labels_.empty() ? 0 : GetTextExtent(labels_[longest] + "MM").x;
    SetItemCount(static_cast<long>(labels_.size()));
    FitColumn();
    Refresh();
    settingFromCode_ = false;
}

void RowListCtrl::SetRows(std::vector<wxString> labels, std::vector<int32_t> ids) {
    // The id must be read before SetLabels clears both the selection and ids_.
    const int32_t selected = SelectedId();
    // This pads with -1 or truncates to one id per label. For 3 labels and 1 id the result is {id,
    // -1, -1}.
    ids.resize(labels.size(), -1);
    SetLabels(std::move(labels));
    ids_ = std::move(ids);
    // SelectId goes through SetSelection, so the reselection sends no event.
    if (selected != -1) SelectId(selected);
}

void RowListCtrl::SetSortedRows(std::vector<wxString> labels, std::vector<int32_t> ids) {
    ids.resize(labels.size(), -1);
    std::vector<size_t> order(labels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Indices are sorted rather than the strings, so ids follow their labels. For "b", "B", "a":
    // "a" sorts first ignoring case, then the case-sensitive Cmp puts "B" before "b".
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int noCase = labels[a].CmpNoCase(labels[b]);
        return noCase != 0 ? noCase < 0 : labels[a].Cmp(labels[b]) < 0;
    });
    std::vector<wxString> sortedLabels;
    std::vector<int32_t> sortedIds;
    sortedLabels.reserve(order.size());
    sortedIds.reserve(order.size());
    for (size_t i : order) {
        // Each index occurs once in order, so each label is moved exactly once.
        sortedLabels.push_back(std::move(labels[i]));
        sortedIds.push_back(ids[i]);
    }
    SetRows(std::move(sortedLabels), std::move(sortedIds));
}

// This also returns -1 for every row when ids_ is empty.
int32_t RowListCtrl::IdAt(unsigned row) const { return row < ids_.size() ? ids_[row] : -1; }

int32_t RowListCtrl::SelectedId() const {
    const int row = GetSelection();
    return row == wxNOT_FOUND ? -1 : IdAt(static_cast<unsigned>(row));
}

void RowListCtrl::SelectId(int32_t id) {
    // An id of -1 is never searched for, so SelectId(-1) clears the selection rather than picking
    // a padded row.
    const auto at = id == -1 ? ids_.end() : std::find(ids_.begin(), ids_.end(), id);
    SetSelection(at == ids_.end() ? wxNOT_FOUND : static_cast<int>(at - ids_.begin()));
}

int RowListCtrl::FindString(const wxString& text, bool caseSensitive) const {
    for (size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i].IsSameAs(text, caseSensitive)) return static_cast<int>(i);
    return wxNOT_FOUND;
}

bool RowListCtrl::SetStringSelection(const wxString& text) {
    // An exact match first, then one that differs only in case, as a list box finds it.
    int row = FindString(text, true);
    if (row == wxNOT_FOUND) row = FindString(text, false);
    if (row != wxNOT_FOUND) SetSelection(row);
    return row != wxNOT_FOUND;
}

wxString RowListCtrl::GetString(unsigned row) const { return row < labels_.size() ? labels_[row] : wxString(); }

void RowListCtrl::SetString(unsigned row, const wxString& label) {
    if (row >= labels_.size()) return;
    labels_[row] = label;
    // contentWidth_ only grows here; shortening a row leaves it wide.
    const int width = GetTextExtent(label + "MM").x;
    if (width > contentWidth_) {
        contentWidth_ = width;
        FitColumn();
    }
    RefreshItem(static_cast<long>(row));
}

int RowListCtrl::GetSelection() const {
    // Searching from -1 returns the first selected item, or -1 when there is none.
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? wxNOT_FOUND : static_cast<int>(row);
}

void RowListCtrl::SetSelection(int row) {
    // The saved value matters for nested calls from SetLabels, whose flag must still be set
    // afterwards.
    const bool wasFromCode = settingFromCode_;
    settingFromCode_ = true;
    const int current = GetSelection();
    // The old row is deselected explicitly, and only when it differs from the new row.
    if (current != wxNOT_FOUND && current != row) SetItemState(current, 0, wxLIST_STATE_SELECTED);
    if (row >= 0 && static_cast<size_t>(row) < labels_.size()) {
        // Focus moves with the selection so that arrow keys continue from this row.
        SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        EnsureVisible(row);
    }
    settingFromCode_ = wasFromCode;
}

wxString RowListCtrl::OnGetItemText(long item, long) const {
    return item >= 0 && static_cast<size_t>(item) < labels_.size() ? labels_[static_cast<size_t>(item)]
                                                                   : wxString();
}

void RowListCtrl::OnItemSelected(wxListEvent& event) {
    if (!settingFromCode_) SendListBoxEvent(wxEVT_LISTBOX, event.GetIndex());
}

void RowListCtrl::OnItemActivated(wxListEvent& event) {
    if (!settingFromCode_) SendListBoxEvent(wxEVT_LISTBOX_DCLICK, event.GetIndex());
}

void RowListCtrl::SendListBoxEvent(wxEventType type, long row) {
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetInt(static_cast<int>(row));
    // Rows outside the list carry their index in the event but no text.
    if (row >= 0 && static_cast<size_t>(row) < labels_.size()) event.SetString(labels_[static_cast<size_t>(row)]);
    // Handlers run synchronously, before this method returns.
    GetEventHandler()->ProcessEvent(event);
}

void RowListCtrl::OnSize(wxSizeEvent& event) {
    FitColumn();
    // Skip lets the default size handling still run.
    event.Skip();
}

void RowListCtrl::FitColumn() {
    // A row's highlight spans the control, as a list box's does; the scroll bars here
    // lie over the rows, so they take no room from the column.
    const int width = std::max({GetClientSize().x, contentWidth_, 20});
    // The width is set only when it changes, to avoid a needless relayout.
    if (GetColumnWidth(0) != width) SetColumnWidth(0, width);
}

/*
 * Shows rows of Sims in a virtual report list: the control keeps no items of its own and asks
 * OnGetItemText and OnGetItemAttr for each visible row, which answer from rows_. SetRows replaces
 * every row at once. It also builds a small palette of distinct text and background colour pairs
 * in attrs_, with an index per row in attrOfRow_, so rows that look alike share one wxItemAttr.
 * Type-ahead matches typed text against the first column and selects only the row it finds.
 */
#include "app/DisplayListCtrl.h"

#include <wx/intl.h>

#include "common/FontScale.h"
#include "common/ListExport.h"
#include "common/TypeAhead.h"
#include "common/WxColour.h"
#include "common/WxString.h"

DisplayListCtrl::DisplayListCtrl(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxListCtrl(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SIMPLE) {
    // Column widths laid out for the reference font, scaled to the one in use.
    AppendColumn(_("Name and Sign"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 154));
    AppendColumn(_("F?"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 33));
    AppendColumn(_("A?"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 33));
    AppendColumn(_("Hours"), wxLIST_FORMAT_LEFT, FontScaledWidth(this, 60));
    AcceptListExport(this);
    AcceptTypeAhead(
        this, [this] { return static_cast<long>(rows_.size()); },
        [this](long row) { return wxString::FromUTF8(rows_[static_cast<size_t>(row)].nameAndSign); },
        [this](long row) {
            // The type-ahead jump clears every current selection first, so the matched row ends up
            // the only one selected and focused.
            for (long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
                 item = GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
                SetItemState(item, 0, wxLIST_STATE_SELECTED);
            SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            EnsureVisible(row);
        });
}

void DisplayListCtrl::SetRows(std::vector<DisplayRow> rows) {
    // The new rows stand for other Sims: a selection kept from the old ones would
    // mark a row the user never chose (and hide its colours).
    for (long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        SetItemState(item, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // The new rows must be in place before the palette is rebuilt, because the loop below reads
    // their colours.
    rows_ = std::move(rows);
    attrs_.clear();
    attrOfRow_.clear();
    attrOfRow_.reserve(rows_.size());
    for (const DisplayRow& row : rows_) {
        const wxColour text = ToWxColour(row.textColor);
        const wxColour back = ToWxColour(row.backgroundColor);
        // A linear search for a palette entry that already has this exact pair. For example, three
        // rows coloured red/white, black/white and red/white give two entries, and the indices 0,
        // 1, 0.
        size_t a = 0;
        while (a < attrs_.size() &&
               !(attrs_[a].GetTextColour() == text && attrs_[a].GetBackgroundColour() == back))
            ++a;
        if (a == attrs_.size()) attrs_.emplace_back(text, back, wxNullFont);
        // The index is kept as uint16_t, one per row, to keep the table small.
        attrOfRow_.push_back(static_cast<uint16_t>(a));
    }
    // A virtual list learns its row count only from this call; without it, the control would keep
    // asking for the old count of rows.
    SetItemCount(static_cast<long>(rows_.size()));
    Refresh();
}

void DisplayListCtrl::ClearRows() { SetRows({}); }

int32_t DisplayListCtrl::SimIdAt(long row) const {
    // A row outside the list gives -1 instead of reading past rows_.
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return -1;
    return rows_[static_cast<size_t>(row)].simId;
}

wxString DisplayListCtrl::OnGetItemText(long item, long column) const {
    if (item < 0 || static_cast<size_t>(item) >= rows_.size()) return wxString();
    const DisplayRow& row = rows_[static_cast<size_t>(item)];
    switch (column) {
        case 0:
            return ToWx(row.nameAndSign);
        case 1:
            return ToWx(row.friendText);
        case 2:
            return ToWx(row.availableText);
        case 3:
            return ToWx(row.hours);
        default:
            return wxString();
    }
}

wxItemAttr* DisplayListCtrl::OnGetItemAttr(long item) const {
    // Returning nullptr lets the control draw that row in its default colours.
    if (item < 0 || static_cast<size_t>(item) >= attrOfRow_.size()) return nullptr;
    // The toolkit asks through a const method but wants a changeable attribute.
    return const_cast<wxItemAttr*>(&attrs_[attrOfRow_[static_cast<size_t>(item)]]);
}

/*
 * A modal list of texts with a heading and a total. The constructor builds the controls and calls
 * Fill. Each row carries its entry's position in entries_ instead of the entry's id. Because of
 * that, SelectedId maps a selection back to an id the same way whether the rows were sorted or
 * not. The constructor for plain texts delegates to the main one with entries whose id is -1.
 */
#include "reports/TextListDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/DialogKeys.h"
#include "common/FontScale.h"
#include "common/WxString.h"
#include "reports/SimCard.h"

namespace {
// Every entry gets id -1, so SelectedId gives -1 for any row of such a list.
std::vector<TextListEntry> PlainEntries(const std::vector<std::string>& texts) {
    std::vector<TextListEntry> entries;
    entries.reserve(texts.size());
    for (const std::string& text : texts) entries.push_back({text, -1});
    return entries;
}
}  // namespace

TextListDialog::TextListDialog(wxWindow* parent, const wxString& title, const wxString& heading,
                       std::vector<TextListEntry> entries, long listStyle)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      title_(title), sorted_((listStyle & wxLB_SORT) != 0), entries_(std::move(entries)) {
    list_ = new RowListCtrl(this, wxID_ANY, FontScaled(this, wxSize(120, 170)));
    total_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(10);
    sizer->Add(new wxStaticText(this, wxID_ANY, heading), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 10);
    sizer->AddSpacer(10);
    sizer->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->AddSpacer(5);
    sizer->Add(total_, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 10);
    sizer->AddSpacer(5);
    sizer->Add(new wxButton(this, wxID_OK, _("&Ok")), 0, wxALIGN_CENTER | wxBOTTOM, 10);
    SetSizer(sizer);
    UseStandardKeys(this);
    Fill();
}

TextListDialog::TextListDialog(wxWindow* parent, const wxString& title, const wxString& heading,
                       const std::vector<std::string>& texts, long listStyle)
    : TextListDialog(parent, title, heading, PlainEntries(texts), listStyle) {}

void TextListDialog::Fill() {
    // Each row keeps the position of its entry in entries_, also when sorted.
    std::vector<wxString> texts;
    std::vector<int32_t> positions;
    texts.reserve(entries_.size());
    positions.reserve(entries_.size());
    // Position i is the entry's index, which the list returns when its row is selected.
    for (size_t i = 0; i < entries_.size(); ++i) {
        texts.push_back(ToWx(entries_[i].text));
        positions.push_back(static_cast<int32_t>(i));
    }
    if (sorted_)
        list_->SetSortedRows(std::move(texts), std::move(positions));
    else
        list_->SetRows(std::move(texts), std::move(positions));
    // The longest text widens the list (up to a sensible width; the list scrolls
    // sideways beyond it) rather than being cut off.
    const wxSize design = FontScaled(this, wxSize(120, 170));
    // The width is the content plus 24 scaled units, kept between the design width and 480 scaled
    // units. Content 300 gives 324; content 600 gives 480, and the list scrolls sideways.
    list_->SetMinSize(wxSize(std::clamp(list_->ContentWidth() + FontScaledWidth(this, 24), design.x,
                                        FontScaledWidth(this, 480)),
                             design.y));
    total_->SetLabel(ToWx(ListTotalText(entries_.size())));
    SetTitle(title_);
    Layout();
    // SetSizeHints grows the dialog to the list's new minimum size.
    GetSizer()->SetSizeHints(this);
}

int TextListDialog::ShowModal() {
    SetTitle(title_);
    return wxDialog::ShowModal();
}

// Negative or out-of-range positions give -1, as do entries without an id.
int32_t TextListDialog::SelectedId() const {
    const int32_t position = list_->SelectedId();
    return position >= 0 && static_cast<size_t>(position) < entries_.size() ? entries_[static_cast<size_t>(position)].id
                                                                             : -1;
}

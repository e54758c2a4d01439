/*
 * Shows how two Sims are related. Both pickers complete typed text from every Sim's full name. A
 * text change, a list choice or Enter in either picker runs UpdateRelation. That call looks both
 * names up and writes either a hint or the relation sentences into the read-only text. It hands
 * the nearest blood path to the chart panel and grows the dialog when the chart needs more room.
 * Swap and the initial name use ChangeValue, which raises no text event, so each is followed by
 * exactly one explicit update.
 */
#include "kinship/RelationshipDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/Text.h"
#include "common/FontScale.h"
#include "common/WxString.h"
#include "kinship/RelationPathPanel.h"
#include "kinship/RelationText.h"
#include "model/NameLookup.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"

namespace {
enum { ID_FIRST = 1, ID_SECOND, ID_SWAP, ID_COPY };
// Above this many Sims the drop-down lists stay empty, while completion still offers every name.
constexpr size_t kMaxListedSims = 5000;
}  // namespace

RelationshipDialog::RelationshipDialog(wxWindow* parent, const SimRegistry& registry, int32_t firstSimId)
    : wxDialog(parent, wxID_ANY, _("Relationship"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      registry_(registry) {
    // Every Sim by its full name, sorted as lists sort names; the pickers
    // complete what is typed from the same names.
    std::vector<std::string> names;
    names.reserve(registry.allSims.Count());
    for (const Sim* sim : registry.allSims) names.push_back(sim->ShownFullName());
    // Case-insensitive through CompareNoCase, so "ann" sorts before "Bob".
    std::sort(names.begin(), names.end(),
              [](const std::string& x, const std::string& y) { return CompareNoCase(x, y) < 0; });
    wxArrayString choices;
    choices.Alloc(names.size());
    for (const std::string& name : names) choices.Add(ToWx(name));

    // A drop-down list of a whole large neighborhood would take seconds to build
    // and is no use to scroll; there the typed name and its completion serve.
    const wxArrayString listed = choices.size() <= kMaxListedSims ? choices : wxArrayString();
    const wxSize pickerSize = FontScaled(this, wxSize(220, -1));
    first_ = new wxComboBox(this, ID_FIRST, wxEmptyString, wxDefaultPosition, pickerSize, listed, wxTE_PROCESS_ENTER);
    second_ = new wxComboBox(this, ID_SECOND, wxEmptyString, wxDefaultPosition, pickerSize, listed, wxTE_PROCESS_ENTER);
    first_->AutoComplete(choices);
    second_->AutoComplete(choices);
    // An id that names no Sim leaves the first picker empty; focus then goes to it instead of the
    // second.
    if (const Sim* start = registry.FindSim(firstSimId)) first_->ChangeValue(ToWx(start->ShownFullName()));

    text_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, FontScaled(this, wxSize(420, 120)),
                           wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);

    path_ = new RelationPathPanel(this, registry);

    auto* pickers = new wxFlexGridSizer(2, 6, 8);
    pickers->AddGrowableCol(1);
    pickers->Add(new wxStaticText(this, wxID_ANY, _("&First Sim:")), 0, wxALIGN_CENTER_VERTICAL);
    pickers->Add(first_, 1, wxEXPAND);
    pickers->Add(new wxStaticText(this, wxID_ANY, _("&Second Sim:")), 0, wxALIGN_CENTER_VERTICAL);
    pickers->Add(second_, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_SWAP, _("S&wap")), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, ID_COPY, _("&Copy")), 0, wxRIGHT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Close")));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(pickers, 0, wxEXPAND | wxALL, 10);
    sizer->Add(text_, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(path_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
    SetEscapeId(wxID_CANCEL);

    // One handler for all three events of both pickers, so typing, choosing and Enter all refresh
    // the result.
    auto update = [this](wxCommandEvent&) { UpdateRelation(); };
    for (int id : {ID_FIRST, ID_SECOND}) {
        Bind(wxEVT_TEXT, update, id);
        Bind(wxEVT_COMBOBOX, update, id);
        Bind(wxEVT_TEXT_ENTER, update, id);
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Swap(); }, ID_SWAP);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopyText(); }, ID_COPY);
    UpdateRelation();
    (first_->GetValue().empty() ? first_ : second_)->SetFocus();
}

void RelationshipDialog::UpdateRelation() {
    // Surrounding spaces are stripped before lookup; an empty name is never looked up.
    const std::string firstName = ToStd(first_->GetValue().Strip(wxString::both));
    const std::string secondName = ToStd(second_->GetValue().Strip(wxString::both));
    const Sim* a = firstName.empty() ? nullptr : FindSimByTypedName(registry_, firstName);
    const Sim* b = secondName.empty() ? nullptr : FindSimByTypedName(registry_, secondName);
    wxString shown;
    std::optional<RelationPath> path;
    // Checks run in order: a missing name, then an unknown one (the first picker's is named when
    // both are unknown), then the same Sim twice. Only two different known Sims get sentences and
    // a path.
    if (firstName.empty() || secondName.empty()) {
        shown = _("Choose two Sims to see how they are related.");
    } else if (a == nullptr || b == nullptr) {
        shown = wxString::Format(_("No Sim named \"%s\"."), ToWx(a == nullptr ? firstName : secondName));
    } else if (a == b) {
        shown = _("Choose two different Sims.");
    } else {
        // Sentences are joined by newlines, with none after the last.
        for (const std::string& line : RelationSentences(registry_, *a, *b)) {
            if (!shown.empty()) shown += "\n";
            shown += ToWx(line);
        }
        path = ClosestBloodPath(registry_, *a, *b);
    }
    text_->ChangeValue(shown);
    // Every case except two different known Sims passes an empty optional, which clears the chart.
    path_->ShowPath(path);
    // Room for a longer line of descent than the last.
    if (GetSizer() != nullptr) {
        // The dialog only grows: each side takes the larger of the sizer's minimum and the current
        // size. For example, a minimum of 500 by 300 against a current 460 by 320 gives 500 by
        // 320. A shorter path never shrinks it.
        const wxSize best = GetSizer()->GetMinSize();
        wxSize now = GetClientSize();
        if (best.x > now.x || best.y > now.y) SetClientSize(wxSize(std::max(best.x, now.x), std::max(best.y, now.y)));
        Layout();
    }
}

void RelationshipDialog::Swap() {
    const wxString first = first_->GetValue();
    first_->ChangeValue(second_->GetValue());
    second_->ChangeValue(first);
    UpdateRelation();
}

bool RelationshipDialog::CopyText() {
    // When the clipboard cannot be opened, nothing is copied; otherwise the clipboard takes
    // ownership of the new data object.
    if (!wxTheClipboard->Open()) return false;
    wxTheClipboard->SetData(new wxTextDataObject(text_->GetValue()));
    wxTheClipboard->Close();
    return true;
}

wxString RelationshipDialog::RelationText() const { return text_->GetValue(); }

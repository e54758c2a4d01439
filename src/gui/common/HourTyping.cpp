/*
 * Lets an hour box follow typed text: printable keys gather in a buffer shared with the bound
 * handler, the parser reads the gathered text as an hour, and a match selects that entry and sends
 * the box's own selection event, as if the hour had been picked from the list.
 */
#include "common/HourTyping.h"

#include <memory>

#include <wx/combobox.h>
#include <wx/time.h>

#include "common/WxString.h"
#include "model/Vocabulary.h"

namespace {
// Letters typed further apart than this start a new hour.
constexpr long long kTypingPauseMs = 1200;

struct TypedHour {
    wxString text;
    long long lastKeyAt = 0;
};
}  // namespace

void AcceptTypedHours(wxComboBox* hourBox) {
    auto typed = std::make_shared<TypedHour>();
    hourBox->Bind(wxEVT_CHAR, [hourBox, typed](wxKeyEvent& event) {
        const wxChar c = event.GetUnicodeKey();
        if (c == WXK_NONE || c < 32 || event.HasModifiers()) {
            event.Skip();  // arrows, Enter, Tab and shortcuts keep their usual meaning
            return;
        }
        const long long now = wxGetLocalTimeMillis().GetValue();
        // A key more than 1200 ms after the previous one begins a new text.
        if (now - typed->lastKeyAt > kTypingPauseMs) typed->text.clear();
        typed->lastKeyAt = now;
        typed->text += c;
        const int hour = ParseTypedHour(ToStd(typed->text));
        // Zero means the text names no hour: the choice stays, and the text is kept for the next
        // key.
        if (hour == 0) return;
        const int entry = HourIndexForValue(hour);
        if (entry == hourBox->GetSelection()) return;
        hourBox->SetSelection(entry);
        wxCommandEvent chosen(wxEVT_COMBOBOX, hourBox->GetId());
        chosen.SetEventObject(hourBox);
        chosen.SetInt(entry);
        hourBox->GetEventHandler()->ProcessEvent(chosen);
    });
}

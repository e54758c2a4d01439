#include "common/DialogKeys.h"

#include <wx/button.h>
#include <wx/dialog.h>

void UseStandardKeys(wxDialog* dialog) {
    if (dialog->GetDefaultItem() == nullptr)
        if (auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(dialog->GetAffirmativeId()))) ok->SetDefault();
    // The toolkit's Escape presses Cancel, else the affirmative button; a dialog whose
    // only way out is OK is closed by Escape through that.
}

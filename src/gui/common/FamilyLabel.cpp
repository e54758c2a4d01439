/*
 * Gives a family's name for the pickers, or a placeholder while it is unnamed.
 */
#include "common/FamilyLabel.h"

#include <wx/intl.h>

#include "common/WxString.h"
#include "model/Family.h"

wxString FamilyLabel(const Family& family) {
    if (family.name.empty()) return _("(new family)");
    return ToWx(family.name);
}

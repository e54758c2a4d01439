#pragma once
#include <wx/string.h>

class Family;

/// A family's name as the pickers list it. A family being added has no name
/// until the player types one, yet its new members can already be chosen.
wxString FamilyLabel(const Family& family);

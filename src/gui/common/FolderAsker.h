#pragma once
#include <functional>

#include <wx/string.h>

class wxWindow;

/// What the program asks the user when it needs a folder to write into.
struct FolderRequest {
    wxWindow* parent = nullptr;
    wxString message;      // the dialog's title
    wxString defaultPath;  // the folder proposed
};

using FolderAsker = std::function<wxString(const FolderRequest&)>;

/// Every folder the program asks for goes through here: the full path chosen (a folder
/// that may not exist yet), or an empty text when the user cancelled. Shows the
/// toolkit's folder selector unless a replacement is installed.
wxString AskFolder(const FolderRequest& request);

/// Window tests answer folder questions themselves; an empty function restores the
/// real selector. Returns the previous replacement.
FolderAsker SetFolderAsker(FolderAsker asker);

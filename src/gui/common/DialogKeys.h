#pragma once

class wxDialog;

/// The keys every dialog answers as players expect: Enter presses OK (unless the
/// dialog made another button its default), and Escape answers like Cancel, or like
/// OK in a dialog that only shows information. Call once the buttons exist.
void UseStandardKeys(wxDialog* dialog);

#pragma once

class wxComboBox;

/// Lets a player type an hour into a read-only hour box ("6pm", "18", "noon"):
/// the letters typed within a second or so are read together, and the box moves to
/// that hour as if it had been chosen from the list. Letters that name no hour
/// leave the choice alone.
void AcceptTypedHours(wxComboBox* hourBox);

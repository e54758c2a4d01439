#pragma once
#include <string>

// The tool's own words (its help and its messages) follow the user's language, as
// the windows do; the rows of reports, the data and the headings scripts read stay as
// they are, so that scripts keep working under any language.

/// Looks for the program's catalogue in the user's preferred language (as the desktop
/// program does) and uses it for CliText from here on. Nothing changes under English,
/// "C" or a language without a catalogue.
void SetUpCliTranslations(const char* argv0);

/// The text in the user's language, or as given when it has no translation.
const char* CliText(const char* text);

/// The language CliText speaks ("de"), or "en" when it leaves the texts as they are.
std::string CliLanguage();

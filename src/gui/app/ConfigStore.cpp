/*
 * Keeps the program's choices in the per-user wxWidgets configuration store as text. Every read
 * goes through ReadConfigText, which turns off environment-variable expansion for that one read.
 * Numbers are written as decimal text with "%d", and flags as "1" or "0". They are read back with
 * AtoiLike and range checks, and fall back on defaults when a value is missing or out of range.
 * File names pass between the store and NeighborhoodFile. Only StoreFileNames flushes the store at
 * once; the other writers leave writing out to the store.
 */
#include "app/ConfigStore.h"

#include <wx/config.h>

#include "base/Text.h"
#include "common/WxString.h"
#include "storage/NeighborhoodFile.h"

namespace {

// The size used for each matchmaker side when the stored one is missing, empty or too small.
constexpr int kDefaultMatchmakerSide = 300;
// Smaller than this, the window would show hardly any of its lists.
constexpr int kLeastMatchmakerSide = 200;

}  // namespace

// The store is shared by the whole program, so the earlier expansion setting is put back after the
// read.
std::string ReadConfigText(const char* key) {
    wxConfigBase* config = wxConfigBase::Get();
    // File names are stored as they are: a '$' in a folder name is not a variable.
    const bool expanding = config->IsExpandingEnvVars();
    config->SetExpandEnvVars(false);
    wxString value;
    // A key that is not stored gives the empty text, which the readers below treat as "use the
    // default".
    const bool found = config->Read(key, &value);
    config->SetExpandEnvVars(expanding);
    return found ? ToStd(value) : std::string();
}

void LoadConfiguredFileNames(NeighborhoodFile& file) {
    file.SetConfiguredFileNames(ReadConfigText(ConfigKey::SimFile), ReadConfigText(ConfigKey::BackupFile));
}

void StoreFileNames(const NeighborhoodFile& file) {
    wxConfigBase* config = wxConfigBase::Get();
    // Writes each key and value pair the file object hands over, so only the names it chooses to
    // give are touched.
    for (const auto& [key, value] : file.StoreFileNames()) config->Write(ToWx(key), ToWx(value));
    // Written now rather than at the program's exit, so that a later crash cannot
    // make the next start forget which file was in use.
    config->Flush();
}

int MatchmakerDimensionFromText(const std::string& text) {
    // Worked examples: "" gives 300, "150" gives 150 and then 300 because it is below 200, and
    // "640" gives 640.
    if (text.empty()) return kDefaultMatchmakerSide;
    const int value = AtoiLike(text);
    return value >= kLeastMatchmakerSide ? value : kDefaultMatchmakerSide;
}

wxSize ReadMatchmakerSize() {
    return wxSize(MatchmakerDimensionFromText(ReadConfigText(ConfigKey::MatchWidth)),
                  MatchmakerDimensionFromText(ReadConfigText(ConfigKey::MatchHeight)));
}

void WriteMatchmakerSize(const wxSize& size) {
    wxConfigBase* config = wxConfigBase::Get();
    config->Write(ConfigKey::MatchWidth, wxString::Format("%d", size.x));
    config->Write(ConfigKey::MatchHeight, wxString::Format("%d", size.y));
}

ChemMatchOptions ReadChemMatchOptions() {
    ChemMatchOptions options;
    const std::string age = ReadConfigText(ConfigKey::ChemMatchAge);
    if (!age.empty()) {
        const int stage = AtoiLike(age);
        // Any other number leaves the lifeStage that ChemMatchOptions starts with.
        if (stage >= 0 && stage <= 2) options.lifeStage = stage;
    }
    // Only a value that AtoiLike reads as 1 sets an option; any other text leaves it clear.
    auto flag = [](const char* key) { return AtoiLike(ReadConfigText(key)) == 1; };
    options.townies = flag(ConfigKey::ChemMatchTownies);
    options.differentAges = flag(ConfigKey::ChemMatchDifferentAges);
    options.matchedUp = flag(ConfigKey::ChemMatchMatchedUp);
    options.married = flag(ConfigKey::ChemMatchMarried);
    options.bestPairs = flag(ConfigKey::ChemMatchBestPairs);
    options.leaveOutRelatives = flag(ConfigKey::ChemMatchLeaveOutRelatives);
    return options;
}

void WriteChemMatchOptions(const ChemMatchOptions& options) {
    wxConfigBase* config = wxConfigBase::Get();
    // Stored as a plain number so that ReadChemMatchOptions can range-check it against 0..2.
    config->Write(ConfigKey::ChemMatchAge, wxString::Format("%d", static_cast<int>(options.lifeStage)));
    config->Write(ConfigKey::ChemMatchTownies, options.townies ? "1" : "0");
    config->Write(ConfigKey::ChemMatchDifferentAges, options.differentAges ? "1" : "0");
    config->Write(ConfigKey::ChemMatchMatchedUp, options.matchedUp ? "1" : "0");
    config->Write(ConfigKey::ChemMatchMarried, options.married ? "1" : "0");
    config->Write(ConfigKey::ChemMatchBestPairs, options.bestPairs ? "1" : "0");
    config->Write(ConfigKey::ChemMatchLeaveOutRelatives, options.leaveOutRelatives ? "1" : "0");
}

bool ReadConfigFlag(const char* key) { return AtoiLike(ReadConfigText(key)) == 1; }

void WriteConfigFlag(const char* key, bool set) { wxConfigBase::Get()->Write(key, set ? "1" : "0"); }

/*
 * Turns the small integer codes stored for a Sim into translated display texts, and some texts
 * back into codes. Each category is a fixed array of untranslated strings marked with N_(), and
 * tr() is applied only when a text is looked up. Lookups check the code against the array size
 * first and answer an empty string when it is outside. Signs use one-bit codes (1 << index) over a
 * row table that also carries likes and dislikes texts and a likes mask. Chemistry types, hours of
 * the day and legacy career numbers also get conversions for values read from outside.
 */
#include "model/Vocabulary.h"

#include <cctype>
#include <limits>

#include "base/Translate.h"
#include "model/TextFormat.h"

namespace {

// One sign's row. likesMask is returned by LikesMaskForCode exactly as stored and is never derived
// from the likes text, so a change to one must be matched in the other.
struct SignRow {
    const char* name;
    const char* likes;
    int32_t likesMask;
    const char* dislikes;
};

// "Libra" comes before "Leo" and "Saggitarius" keeps its double g: this is the
// order and spelling the program has always stored and listed.
constexpr SignRow kSigns[kSignCount] = {
    {N_("Aquarius"), N_("Capricorn, Saggitarius"), 264, N_("Scorpio, Virgo")},
    {N_("Aries"), N_("Gemini, Taurus"), 1040, N_("Cancer, Libra")},
    {N_("Cancer"), N_("Taurus, Scorpio"), 1536, N_("Gemini, Aries")},
    {N_("Capricorn"), N_("Aquarius, Taurus"), 1025, N_("Leo, Gemini")},
    {N_("Gemini"), N_("Pisces, Virgo"), 2176, N_("Capricorn, Aries")},
    {N_("Libra"), N_("Virgo, Cancer"), 2052, N_("Pisces, Scorpio")},
    {N_("Leo"), N_("Saggitarius, Cancer"), 260, N_("Capricorn, Gemini")},
    {N_("Pisces"), N_("Scorpio, Gemini"), 528, N_("Leo, Aries")},
    {N_("Saggitarius"), N_("Pisces, Capricorn"), 136, N_("Libra, Scorpio")},
    {N_("Scorpio"), N_("Pisces, Leo"), 192, N_("Libra, Aquarius")},
    {N_("Taurus"), N_("Aries, Libra"), 34, N_("Virgo, Cancer")},
    {N_("Virgo"), N_("Aquarius, Saggitarius"), 257, N_("Leo, Taurus")},
};

constexpr const char* kStatuses[kStatusCount] = {N_("None"), N_("Married"), N_("Committed"), N_("Single"),
                                                 N_("Matched up")};
constexpr const char* kLifeStages[kLifeStageCount] = {N_("Elder"), N_("Adult"), N_("Teen"), N_("Child")};
constexpr const char* kGenders[kGenderCount] = {N_("Male"), N_("Female")};
constexpr const char* kAspirations[kAspirationCount] = {
    N_("None"), N_("Knowledge"), N_("Family"), N_("Romance"), N_("Pleasure"), N_("Money"), N_("Popularity")};
constexpr const char* kMajors[kMajorCount] = {
    N_("Undeclared"), N_("Art"),        N_("Biology"), N_("Drama"),      N_("Economics"),         N_("History"),
    N_("Literature"), N_("Math"),       N_("Philosophy"), N_("Physics"), N_("Political Science"), N_("Psychology")};
constexpr const char* kSkills[kSkillCount] = {N_("None"),  N_("Cooking"), N_("Mechanical"), N_("Charisma"),
                                              N_("Body"),  N_("Logic"),   N_("Creativity"), N_("Cleaning")};
constexpr const char* kChemistryTypes[kChemistryTypeCount] = {N_("Medium"), N_("High"), N_("Crush or Love")};
constexpr const char* kLegacyCareers[kLegacyCareerCount] = {
    N_("Athletic"), N_("Business"), N_("Criminal"), N_("Culinary"), N_("Law Enforcement"), N_("Medical"),
    N_("Military"), N_("Politics"), N_("Science"),  N_("Slacker"),  N_("School"),          N_("Unemployed")};

// The check runs in int64_t so that negative codes and any int32_t compare with N without
// narrowing. For example, -1 or 5 on the five-entry status table gives an empty string instead of
// an out-of-range read.
template <size_t N>
std::string TableText(const char* const (&table)[N], int64_t code) {
    if (code < 0 || code >= static_cast<int64_t>(N)) return std::string();
    return tr(table[code]);
}

// Entries come out in array order, so a position in the result equals its code and a choice
// control's selection can be stored as the code.
template <size_t N>
std::vector<std::string> TableTexts(const char* const (&table)[N]) {
    std::vector<std::string> out;
    out.reserve(N);
    for (const char* text : table) out.push_back(tr(text));
    return out;
}

bool ValidSignIndex(int index) { return index >= 0 && index < kSignCount; }

}  // namespace

// Index 3 gives code 8; an index of -1 or 12 gives 0, the no-sign code, instead of an undefined
// shift.
int32_t SignCodeAt(int index) { return ValidSignIndex(index) ? int32_t(1) << index : 0; }

// Only an exact one-bit code matches. Code 0, or a value with two bits set such as a likes mask,
// gives -1.
int SignIndexForCode(int32_t code) {
    for (int i = 0; i < kSignCount; ++i)
        if (code == (int32_t(1) << i)) return i;
    return -1;
}

// The -1 that SignIndexForCode returns for an unknown code lands here and yields the empty text,
// which is how SignTextForCode answers empty for 0.
std::string SignText(int index) {
    return ValidSignIndex(index) ? tr(kSigns[index].name) : std::string();
}
std::string SignLikesText(int index) {
    return ValidSignIndex(index) ? tr(kSigns[index].likes) : std::string();
}
std::string SignDislikesText(int index) {
    return ValidSignIndex(index) ? tr(kSigns[index].dislikes) : std::string();
}
int32_t LikesMaskForCode(int32_t code) {
    int index = SignIndexForCode(code);
    return index < 0 ? 0 : kSigns[index].likesMask;
}
std::string SignTextForCode(int32_t code) { return SignText(SignIndexForCode(code)); }
// Sign rows hold more than a name, so TableTexts cannot be used here; the order is still the table
// order, index i standing for code 1 << i.
std::vector<std::string> SignTexts() {
    std::vector<std::string> out;
    for (const SignRow& row : kSigns) out.push_back(tr(row.name));
    return out;
}

std::string StatusText(int32_t code) { return TableText(kStatuses, code); }
std::vector<std::string> StatusTexts() { return TableTexts(kStatuses); }

std::string LifeStageText(int32_t code) { return TableText(kLifeStages, code); }
std::vector<std::string> LifeStageTexts() { return TableTexts(kLifeStages); }

std::string GenderText(int index) { return TableText(kGenders, index); }
// Male maps to entry 0, any other value to entry 1.
std::string GenderTextForMale(bool male) { return GenderText(male ? 0 : 1); }
std::vector<std::string> GenderTexts() { return TableTexts(kGenders); }

std::string AspirationText(int32_t code) { return TableText(kAspirations, code); }
std::vector<std::string> AspirationTexts() { return TableTexts(kAspirations); }

std::string MajorText(int32_t code) { return TableText(kMajors, code); }
std::vector<std::string> MajorTexts() { return TableTexts(kMajors); }

std::string SkillText(int32_t code) { return TableText(kSkills, code); }
std::vector<std::string> SkillTexts() { return TableTexts(kSkills); }

// 3 shares the text of 2. Every other value, including kChemistryNone, falls through to "None",
// which is translated directly because it is not in the table.
std::string ChemistryTypeText(int32_t type) {
    if (type >= 0 && type < kChemistryTypeCount) return tr(kChemistryTypes[type]);
    if (type == 3) return tr(kChemistryTypes[kChemistryCrush]);
    return tr("None");
}
std::vector<std::string> ChemistryTypeTexts() { return TableTexts(kChemistryTypes); }

// This follows the same mapping as ChemistryTypeText, so a normalized value shows the text its raw
// value showed. For example, 3 becomes 2 and 7 becomes -1.
int32_t NormalizeChemistryType(int32_t type) {
    if (type >= kChemistryNone && type < kChemistryTypeCount) return type;
    if (type == 3) return kChemistryCrush;
    return kChemistryNone;
}

std::string YesText() { return tr("Yes"); }
std::string NoText() { return tr("No"); }
std::string YesNoText(bool yes) { return yes ? YesText() : NoText(); }

// Index 5 is hour 12 (noon) and index 17 is hour 24 (midnight). Index 10 is hour 17, shown as " 5
// PM", and index 18 is hour 1, shown as " 1 AM". Every entry keeps a leading space.
std::string HourEntryText(int index) {
    if (index < 0 || index >= kHourEntryCount) return std::string();
    int hour = HourValueForIndex(index);
    if (hour == 12) return tr(" 12 PM (Noon)");
    if (hour == 24) return tr(" 12 AM (Midnight)");
    if (hour < 12) return FormatText(" %d %s", hour, tr(" AM").c_str());
    return FormatText(" %d %s", hour - 12, tr(" PM").c_str());
}

// This is the inverse of HourValueForIndex: hours 7..24 map to 0..17, and hours 1..6 to hour - 1 +
// 18, so hour 3 gives entry 20.
int HourIndexForValue(int hour) {
    if (!IsDayHour(hour)) return 0;
    return hour >= kFirstHour ? hour - kFirstHour : hour - 1 + (kHourEntryCount - kNightEntries);
}

// Spaces, tabs and dots are dropped and letters lowered first, so "6 P.M." is read as "6pm".
int ParseTypedHour(std::string_view text) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '.') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "noon") return 12;
    if (t == "midnight") return 24;
    size_t digits = 0;
    int hour = 0;
    // At most two digits are taken, so "123" reads hour 12 with the rest "3", which matches no
    // suffix and gives 0.
    while (digits < t.size() && digits < 2 && std::isdigit(static_cast<unsigned char>(t[digits])))
        hour = hour * 10 + (t[digits++] - '0');
    if (digits == 0) return 0;
    std::string_view rest = std::string_view(t).substr(digits);
    if (rest.substr(0, 3) == ":00") rest.remove_prefix(3);
    // A bare number is a 24-hour value, with 0 standing for midnight (24). For example, "18:00"
    // loses ":00" and gives 18.
    if (rest.empty()) return hour == 0 ? 24 : (IsDayHour(hour) ? hour : 0);
    const bool am = rest == "am" || rest == "a", pm = rest == "pm" || rest == "p";
    // With a suffix only 1..12 are accepted: "12am" gives 24, "12pm" gives 12, "6pm" gives 18, and
    // "13pm" gives 0.
    if ((!am && !pm) || hour < 1 || hour > 12) return 0;
    if (am) return hour == 12 ? 24 : hour;
    return hour == 12 ? 12 : hour + 12;
}

std::vector<std::string> HourEntryTexts() {
    std::vector<std::string> out;
    for (int i = 0; i < kHourEntryCount; ++i) out.push_back(HourEntryText(i));
    return out;
}

std::string LegacyCareerText(int32_t code) { return TableText(kLegacyCareers, code); }

// 5 becomes 6, 12 becomes 0, 10 becomes -1 and -1 becomes 0.
int32_t RenumberLegacyCareer(int32_t code) {
    switch (code) {
        case 10: return -1;
        case 11: return -2;
        case 12: return 0;
        default:
            // Returning the maximum unchanged avoids a signed overflow, which would be undefined
            // behaviour.
            if (code == std::numeric_limits<int32_t>::max()) return code;
            return code + 1;
    }
}

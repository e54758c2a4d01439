/*
 * Tests for the lookup tables that turn codes into display texts and back. They cover sign names
 * with their likes and dislikes, status, life stage, aspiration, major, skill, gender and
 * chemistry types, along with the 24 hour entries of the choice lists, typed hours and the
 * renumbering of legacy career codes. Out-of-range codes must give an empty text or zero rather
 * than read past a table.
 */
#include <gtest/gtest.h>

#include "model/Vocabulary.h"

TEST(Vocabulary, LikesMaskIsTheOrOfTheSignsItsTextNames) {
    // Parse every likes text and check the mask against the named signs, so a
    // mistyped mask or text in the table cannot slip through.
    for (int i = 0; i < kSignCount; ++i) {
        // Each likes text names two signs separated by ", ". The expected mask is the OR of the
        // codes of the signs whose text matches either name, so a name that matches no sign leaves
        // a bit out and the comparison fails.
        std::string likes = SignLikesText(i);
        size_t comma = likes.find(", ");
        ASSERT_NE(comma, std::string::npos) << likes;
        std::string a = likes.substr(0, comma), b = likes.substr(comma + 2);
        int32_t expected = 0;
        for (int j = 0; j < kSignCount; ++j)
            if (SignText(j) == a || SignText(j) == b) expected |= SignCodeAt(j);
        EXPECT_EQ(LikesMaskForCode(SignCodeAt(i)), expected) << SignText(i);
        // No sign may list itself among its likes.
        EXPECT_EQ(expected & SignCodeAt(i), 0) << SignText(i) << " likes itself";
        EXPECT_NE(SignDislikesText(i).find(", "), std::string::npos);
    }
}

TEST(Vocabulary, SignOrderAndSpelling) {
    EXPECT_EQ(SignText(5), "Libra");
    EXPECT_EQ(SignText(6), "Leo");
    // The spelling is pinned exactly, because likes texts are matched to sign texts character by
    // character.
    EXPECT_EQ(SignText(8), "Saggitarius");
    EXPECT_EQ(SignCodeAt(5), 32);
    // Libra, at index 5 with code 32, has the mask of the two signs its likes text names, Virgo
    // and Cancer.
    EXPECT_EQ(LikesMaskForCode(32), 2052);
    EXPECT_EQ(SignLikesText(5), "Virgo, Cancer");
    EXPECT_EQ(SignDislikesText(1), "Cancer, Libra");
    EXPECT_EQ(SignLikesText(11), "Aquarius, Saggitarius");
    EXPECT_EQ(LikesMaskForCode(2048), 257);
}

TEST(Vocabulary, CodesOutsideTheTablesGiveEmptyTextOrZero) {
    EXPECT_EQ(LikesMaskForCode(0), 0);
    // Only single-bit sign codes name a sign; 0, 3, 4096 and -1 all give a mask of 0.
    EXPECT_EQ(LikesMaskForCode(3), 0);  // two bits: not a sign
    EXPECT_EQ(LikesMaskForCode(4096), 0);
    EXPECT_EQ(LikesMaskForCode(-1), 0);
    EXPECT_EQ(SignTextForCode(0), "");
    EXPECT_EQ(SignText(12), "");
    EXPECT_EQ(SignText(-1), "");
    EXPECT_EQ(SignCodeAt(40), 0);
    EXPECT_EQ(StatusText(4), "Matched up");
    EXPECT_EQ(StatusText(5), "");
    EXPECT_EQ(StatusText(-1), "");
    EXPECT_EQ(LifeStageText(3), "Child");
    EXPECT_EQ(LifeStageText(4), "");
    EXPECT_EQ(AspirationText(6), "Popularity");
    EXPECT_EQ(AspirationText(7), "");
    EXPECT_EQ(MajorText(10), "Political Science");
    EXPECT_EQ(MajorText(12), "");
    EXPECT_EQ(SkillText(7), "Cleaning");
    EXPECT_EQ(SkillText(8), "");
    EXPECT_EQ(GenderText(2), "");
    EXPECT_EQ(LegacyCareerText(12), "");
    EXPECT_EQ(HourEntryText(24), "");
    EXPECT_EQ(HourEntryText(-1), "");
}

TEST(Vocabulary, GenderTextFollowsTheMaleFlag) {
    EXPECT_EQ(GenderTextForMale(true), "Male");
    EXPECT_EQ(GenderTextForMale(false), "Female");
}

TEST(Vocabulary, ChemistryTypeTexts) {
    struct Case {
        int32_t type;
        const char* text;
    } cases[] = {{0, "Medium"}, {1, "High"}, {2, "Crush or Love"}, {3, "Crush or Love"},
                 {-1, "None"},  {4, "None"}, {-7, "None"},          {INT32_MAX, "None"}};
    // Types 2 and 3 share one text, and every other value, including -1, reads "None".
    for (const Case& c : cases) EXPECT_EQ(ChemistryTypeText(c.type), c.text) << c.type;
}

TEST(Vocabulary, ChemistryTypesFromOutsideAreBroughtIntoRange) {
    EXPECT_EQ(NormalizeChemistryType(0), 0);
    EXPECT_EQ(NormalizeChemistryType(2), 2);
    EXPECT_EQ(NormalizeChemistryType(-1), -1);
    // 3 folds into 2, and any other value outside -1..2 becomes -1.
    EXPECT_EQ(NormalizeChemistryType(3), 2);
    EXPECT_EQ(NormalizeChemistryType(9), -1);
    EXPECT_EQ(NormalizeChemistryType(-5), -1);
    EXPECT_EQ(NormalizeChemistryType(INT32_MIN), -1);
}

TEST(Vocabulary, HourEntries) {
    EXPECT_EQ(HourEntryText(0), " 7  AM");
    EXPECT_EQ(HourEntryText(4), " 11  AM");
    EXPECT_EQ(HourEntryText(5), " 12 PM (Noon)");
    EXPECT_EQ(HourEntryText(6), " 1  PM");
    EXPECT_EQ(HourEntryText(16), " 11  PM");
    EXPECT_EQ(HourEntryText(17), " 12 AM (Midnight)");
    // The night hours follow midnight, so entries 0..17 keep their hours.
    EXPECT_EQ(HourEntryText(18), " 1  AM");
    EXPECT_EQ(HourEntryText(23), " 6  AM");
    EXPECT_EQ(HourEntryTexts().size(), 24u);
    EXPECT_EQ(HourValueForIndex(0), 7);
    EXPECT_EQ(HourValueForIndex(17), 24);
    EXPECT_EQ(HourValueForIndex(18), 1);
    EXPECT_EQ(HourValueForIndex(23), 6);
    // Every index survives the round trip through its hour value.
    for (int index = 0; index < kHourEntryCount; ++index)
        EXPECT_EQ(HourIndexForValue(HourValueForIndex(index)), index) << index;
    // Entries 0 to 17 stand for hours 7 through 24 and entries 18 to 23 for 1 through 6, so 13
    // maps to index 6 and 3 maps to index 20.
    EXPECT_EQ(HourIndexForValue(13), 6);
    EXPECT_EQ(HourIndexForValue(3), 20);
    // Values outside 1..24 fall back to index 0.
    EXPECT_EQ(HourIndexForValue(25), 0);
    EXPECT_EQ(HourIndexForValue(0), 0);
}

TEST(Vocabulary, TypedHours) {
    const std::pair<const char*, int> cases[] = {
        {"6pm", 18},  {"6 PM", 18},   {"6p.m.", 18},     {"18", 18},   {"18:00", 18}, {"7", 7},
        {"12 am", 24}, {"12pm", 12},  {"midnight", 24},  {"Noon", 12}, {"0", 24},     {"3am", 3},
        {"", 0},      {"pm", 0},      {"25", 0},         {"13pm", 0},  {"6 o'clock", 0}, {"6:30pm", 0},
    };
    // Accepted forms are an hour with am or pm (dots and spaces allowed), a 24-hour number with or
    // without ":00", noon and midnight. "0", "12 am" and midnight all give 24, while anything
    // unreadable or out of range gives 0.
    for (auto [text, hour] : cases) EXPECT_EQ(ParseTypedHour(text), hour) << text;
}

TEST(Vocabulary, LegacyCareerRenumbering) {
    EXPECT_EQ(LegacyCareerText(9), "Slacker");
    // Codes 0 and 9 move up by one; 10, 11 and 12 map to -1, -2 and 0; -2 becomes -1; and the
    // largest int comes back unchanged.
    EXPECT_EQ(RenumberLegacyCareer(9), 10);
    EXPECT_EQ(RenumberLegacyCareer(0), 1);
    EXPECT_EQ(RenumberLegacyCareer(10), -1);
    EXPECT_EQ(RenumberLegacyCareer(11), -2);
    EXPECT_EQ(RenumberLegacyCareer(12), 0);
    EXPECT_EQ(RenumberLegacyCareer(-2), -1);
    EXPECT_EQ(RenumberLegacyCareer(INT32_MAX), INT32_MAX);  // no overflow
}

TEST(Vocabulary, TablesForChoiceControls) {
    // These sizes pin how many entries each choice control gets.
    EXPECT_EQ(SignTexts().size(), 12u);
    EXPECT_EQ(StatusTexts().size(), 5u);
    EXPECT_EQ(LifeStageTexts().front(), "Elder");
    EXPECT_EQ(AspirationTexts().size(), 7u);
    EXPECT_EQ(MajorTexts().size(), 12u);
    EXPECT_EQ(SkillTexts().size(), 8u);
    EXPECT_EQ(ChemistryTypeTexts().size(), 3u);
    EXPECT_EQ(GenderTexts().front(), "Male");
    EXPECT_EQ(YesNoText(true), "Yes");
    EXPECT_EQ(YesNoText(false), "No");
}

/*
 * Checks the career placement a Sim carries: its defaults, how SetCareer stores a level for each
 * life stage, how out-of-range levels are kept from the position and hours slots, and how
 * CareerTable and CareerNameForCode tie a career code to a definition or a name. The placement
 * rebuilds its careerText from code, stage, level and attached definition, so the tests read that
 * text as well as the fields.
 */
#include <gtest/gtest.h>

#include "careers/CareerFixture.h"
#include "careers/CareerTable.h"
#include "careers/SimCareerData.h"

TEST(SimCareerData, NewPlacementIsAnUnemployedAdult) {
    SimCareerData data;
    EXPECT_EQ(data.careerCode, -2);
    EXPECT_EQ(data.lifeStage, 1);
    EXPECT_EQ(data.level, 0);
    EXPECT_EQ(data.definition, nullptr);
    EXPECT_EQ(data.GetHours(), "None");
    EXPECT_EQ(data.careerText, "Age Level: Adult\nCareer: Unemployed\nFriends Needed: 0\nSalary: 0\nHours: None");
}

// Worked cases: a Teen level 2 is stored as 12, and a Teen 0 or -3 as 10, while 11 to 13 stay as
// given; Teen 10 or 14 and Adult 15 come back as 3, and Adult -1 as 0.
TEST(SimCareerData, SetCareerLevelRules) {
    auto def = MakeCareer("Business", 4);
    struct Case {
        int32_t stage;
        int32_t level;
        int16_t stored;
    } cases[] = {
        {2, 2, 12},  {2, 0, 10},  {2, -3, 10}, {2, 10, 3},  {2, 11, 11}, {2, 13, 13},
        {1, 15, 3},  {1, 13, 13}, {1, -1, 0},  {0, 12, 12}, {1, 5, 5},   {2, 14, 3},
    };
    for (const Case& c : cases) {
        SimCareerData data;
        data.SetCareer(def.get(), c.stage, c.level, false);
        EXPECT_EQ(data.level, c.stored) << "stage " << c.stage << " level " << c.level;
        EXPECT_EQ(data.careerCode, 4);
        EXPECT_EQ(data.lifeStage, c.stage);
    }
}

TEST(SimCareerData, SetCareerWithoutADefinition) {
    SimCareerData data;
    // With no definition the last argument and the stage pick the career: true gives an Adult code
    // 0 (Employee, 9a-5p), while with false a Child or Teen goes to School (-1) and an Elder to
    // Unemployed (-2).
    data.SetCareer(nullptr, 1, 0, true);
    EXPECT_EQ(data.careerCode, 0);
    EXPECT_EQ(data.GetHours(), "9a-5p");
    data.SetCareer(nullptr, 3, 0, false);
    EXPECT_EQ(data.careerCode, -1);
    EXPECT_EQ(data.GetHours(), "9a-3p");
    data.SetCareer(nullptr, 2, 0, false);
    EXPECT_EQ(data.careerCode, -1);
    EXPECT_EQ(data.level, 10);
    EXPECT_EQ(data.GetHours(), "9a-1p");
    data.SetCareer(nullptr, 0, 0, false);
    EXPECT_EQ(data.careerCode, -2);
    EXPECT_EQ(data.GetHours(), "None");
    // An Adult at School (as a file can hold it) has no fixed hours.
    SimCareerData school(1, -1, 0);
    EXPECT_EQ(school.GetHours(), "None");
}

TEST(SimCareerData, PositionAndHoursStayInsideTheSlots) {
    auto def = MakeCareer("Business", 4);
    SimCareerData data(1, 4, 0);
    data.AttachDefinition(def.get());
    EXPECT_EQ(data.GetPositionName(), "");
    EXPECT_EQ(data.GetHours(), "None");
    EXPECT_EQ(data.GetCareerName(), "Business");
    // Levels before the first slot or past the last, down to the int16_t extremes, give no
    // position and no hours, and RebuildText and IsPromotable must cope with them; level 13
    // reaches the last slot, P12, and level 3 the third, Clerk.
    for (int16_t level : {int16_t(14), int16_t(-4), int16_t(32767), int16_t(-32768)}) {
        data.level = level;
        EXPECT_EQ(data.GetPositionName(), "") << level;
        EXPECT_EQ(data.GetHours(), "None") << level;
        data.RebuildText();
        EXPECT_FALSE(data.IsPromotable());
    }
    data.level = 13;
    EXPECT_EQ(data.GetPositionName(), "P12");
    data.level = 3;
    EXPECT_EQ(data.GetPositionName(), "Clerk");
    EXPECT_EQ(data.GetHours(), "9a-4p");
    SimCareerData none;
    EXPECT_EQ(none.GetPositionName(), "");
    EXPECT_EQ(none.GetCareerName(), "");
}

TEST(CareerTable, FindCareerAttachesTheFirstCareerOfTheCode) {
    CareerTable info;
    SimCareerData data(1, 4, 3);
    info.FindCareer(data);  // empty table: nothing
    EXPECT_EQ(data.definition, nullptr);
    const CareerDefinition* first = info.careers.Append(MakeCareer("Business", 4));
    info.careers.Append(MakeCareer("Other Business", 4));
    const CareerDefinition* noEnum = info.careers.Append(MakeCareer("NoEnum", -1));
    info.FindCareer(data);
    EXPECT_EQ(data.definition, first);
    EXPECT_NE(data.careerText.find("Career: Business\n"), std::string::npos);
    // An unknown code keeps the definition it had.
    data.careerCode = 99;
    info.FindCareer(data);
    EXPECT_EQ(data.definition, first);
    // A career without a number (-1) is found for every Sim at School.
    SimCareerData pupil(3, -1, 0);
    info.FindCareer(pupil);
    EXPECT_EQ(pupil.definition, noEnum);
}

TEST(CareerTable, CareerNameForCode) {
    CareerList list;
    list.Append(MakeCareer("Business", 4));
    EXPECT_EQ(CareerNameForCode(&list, -2), "Unemployed");
    EXPECT_EQ(CareerNameForCode(&list, -1), "School");
    EXPECT_EQ(CareerNameForCode(&list, 0), "Employee");
    EXPECT_EQ(CareerNameForCode(&list, 4), "Business");
    // Codes past the list give an empty name, and with no list even the fixed School name is
    // empty.
    EXPECT_EQ(CareerNameForCode(&list, 5), "");
    EXPECT_EQ(CareerNameForCode(nullptr, -1), "");
    EXPECT_EQ(list.At(1), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.Append(nullptr), nullptr);
}

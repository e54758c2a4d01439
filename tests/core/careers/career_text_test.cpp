/*
 * Checks the career text shown for a Sim and the promotion rules. BuildCareerText turns a
 * definition, code, life stage and level into labelled lines, adding Level Name, Friends, Salary
 * and Hours only when the level lands on a position slot. Promotion runs through SimCareerData's
 * IsPromotable and Promote, then PromoteSim, which reports through a prompter and, when the level
 * needs more friends than the Sim has, first asks a yes-or-no question and promotes only on yes.
 */
#include <gtest/gtest.h>

#include "careers/CareerFixture.h"
#include "careers/CareerText.h"
#include "careers/Promotion.h"
#include "careers/SimCareerData.h"
#include "model/Sim.h"
#include "model/Vocabulary.h"
#include "support/RecordingPrompter.h"

TEST(CareerText, AdultExample) {
    auto def = MakeCareer("Business", 4);
    // Adult level 3 reads the third slot of the fixture career: Clerk, 1 friend, salary 300,
    // 9a-4p.
    EXPECT_EQ(BuildCareerText(def.get(), 4, 1, 3),
              "Age Level: Adult\nCareer: Business\nLevel: 3\nLevel Name: Clerk\n"
              "Friends for promotion: 1\nSalary: 300\nHours: 9a-4p");
}

TEST(CareerText, LevelLinesOfTheTracks) {
    auto def = MakeCareer("Business", 4);
    struct Case {
        int32_t stage;
        int32_t level;
        const char* levelLine;
        const char* position;  // nullptr: no detail lines at all
    } cases[] = {
        {2, 10, "Level: Teen 10\n", nullptr},  // t becomes 19, past the slots
        {2, 0, "Level: Teen 0\n", "P9"},
        {2, 11, "Level: Teen 1\n", "P10"},
        {2, 13, "Level: Teen 3\n", "P12"},
        {0, 12, "Level: Elder 2\n", "P11"},
        {0, 5, "Level: 5\n", "P4"},
        {1, 0, "Level: 0\n", nullptr},
        {1, 13, "Level: 13\n", "P12"},
        {1, 14, "Level: 14\n", nullptr},
        {1, -40, "Level: -40\n", nullptr},
    };
    // A Teen at 11 to 13 shows as Teen 1 to 3 with slots P10 to P12, and an Elder at 12 as Elder
    // 2; levels with no slot, such as Adult 0, 14 or -40, keep their number but lose every detail
    // line.
    for (const Case& c : cases) {
        std::string text = BuildCareerText(def.get(), 4, c.stage, c.level);
        SCOPED_TRACE(text);
        EXPECT_NE(text.find(c.levelLine), std::string::npos);
        if (c.position) {
            EXPECT_NE(text.find(std::string("Level Name: ") + c.position + "\n"), std::string::npos);
            EXPECT_NE(text.find("Hours: "), std::string::npos);
        } else {
            EXPECT_EQ(text.find("Level Name"), std::string::npos);
            EXPECT_EQ(text.find("Friends"), std::string::npos);
            EXPECT_EQ(text.find("Salary"), std::string::npos);
            EXPECT_EQ(text.find("Hours"), std::string::npos);
        }
    }
}

TEST(CareerText, WithoutADefinition) {
    // Without a definition no Level line is written, friends and salary read 0, and the hours come
    // from the code and stage alone.
    EXPECT_EQ(BuildCareerText(nullptr, 0, 1, 0),
              "Age Level: Adult\nCareer: Employee\nFriends Needed: 0\nSalary: 0\nHours: 9a-5p");
    EXPECT_EQ(BuildCareerText(nullptr, -1, 2, 10),
              "Age Level: Teen\nCareer: School\nFriends Needed: 0\nSalary: 0\nHours: 9a-1p");
    // An Adult at School shows the child's school hours.
    EXPECT_EQ(BuildCareerText(nullptr, -1, 1, 0),
              "Age Level: Adult\nCareer: School\nFriends Needed: 0\nSalary: 0\nHours: 9a-3p");
    // An Elder with a code the table lacks gets no Career and no Hours line, and its text ends
    // with a newline after Salary.
    EXPECT_EQ(BuildCareerText(nullptr, 17, 0, 3), "Age Level: Elder\nFriends Needed: 0\nSalary: 0\n");
    // Children and Teens with a career the table lacks are at school.
    EXPECT_EQ(BuildCareerText(nullptr, 17, 3, 0),
              "Age Level: Child\nCareer: School\nFriends Needed: 0\nSalary: 0\nHours: 9a-3p");
    EXPECT_EQ(BuildCareerText(nullptr, 17, 2, 0),
              "Age Level: Teen\nCareer: School\nFriends Needed: 0\nSalary: 0\nHours: 9a-1p");
    // Stage 9 names no age, so the Age Level line is left empty.
    EXPECT_EQ(BuildCareerText(nullptr, -2, 9, 0),
              "Age Level: \nCareer: Unemployed\nFriends Needed: 0\nSalary: 0\nHours: None");
}

TEST(Promotion, PromotableRules) {
    auto def = MakeCareer("Business", 4);
    struct Case {
        const CareerDefinition* def;
        int32_t code;
        int32_t stage;
        int16_t level;
        bool promotable;
    } cases[] = {
        {def.get(), 4, 1, 9, true},   {def.get(), 4, 1, 10, false}, {def.get(), 4, 2, 12, true},
        {def.get(), 4, 2, 13, false}, {def.get(), 4, 1, 0, false},  {nullptr, 0, 1, 3, false},
        {nullptr, -1, 2, 11, false},  {nullptr, -2, 1, 3, false},   {nullptr, 4, 1, 3, false},
    };
    // A Sim is promotable only with a definition and below the top of its track: Adult 1 to 9 and
    // Teen up to 12; level 0 and every case without a definition are refused.
    for (const Case& c : cases) {
        SimCareerData data(c.stage, c.code, c.level);
        data.AttachDefinition(c.def);
        EXPECT_EQ(data.IsPromotable(), c.promotable)
            << "code " << c.code << " stage " << c.stage << " level " << c.level;
    }
}

TEST(Promotion, PromoteStopsAtTheTopsAndForChildren) {
    auto def = MakeCareer("Business", 4);
    SimCareerData data;
    data.SetCareer(def.get(), 1, 9, false);
    data.Promote();
    EXPECT_EQ(data.level, 10);
    EXPECT_FALSE(data.IsPromotable());
    // Level 10 ends the Adult track, so a second Promote changes nothing, as for the Teen at 13
    // and a Child at any level.
    data.Promote();
    EXPECT_EQ(data.level, 10);
    SimCareerData teen;
    teen.SetCareer(def.get(), 2, 3, false);  // level 13
    teen.Promote();
    EXPECT_EQ(teen.level, 13);
    SimCareerData child(3, 4, 4);
    child.Promote();
    EXPECT_EQ(child.level, 4);
    SimCareerData adult(1, 4, 4);
    adult.AttachDefinition(def.get());
    adult.Promote();
    EXPECT_EQ(adult.level, 5);
    // Promote also rebuilds careerText, so the new level shows at once.
    EXPECT_NE(adult.careerText.find("Level: 5\n"), std::string::npos);
}

TEST(Promotion, PromoteSimTellsTheUser) {
    auto def = MakeCareer("Business", 4);
    RecordingPrompter prompter;
    Sim sim("Ann", "Lee", 64, 1, false);
    sim.career.SetCareer(def.get(), 2, 1, false);  // Teen, level 11: slot 10 needs 10 friends
    sim.friendIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Ten friends meet the slot-10 need, so no question is asked and the only message is the
    // promotion notice.
    EXPECT_TRUE(PromoteSim(sim, prompter));
    EXPECT_EQ(sim.career.level, 12);
    ASSERT_EQ(prompter.messages.size(), 1u);
    // The level reads as everywhere else: the second level of the part-time track.
    EXPECT_EQ(prompter.messages[0].text, "Ann Lee was promoted in the field of Business to P11! (Level Teen 2)");
    EXPECT_EQ(prompter.messages[0].caption, "Promotion!");
    EXPECT_FALSE(prompter.messages[0].question);

    Sim idle("Bo", "Lee", 64, 2, true);
    // A default placement is unemployed, so the Sim is refused with a plain message and its level
    // stays 0.
    EXPECT_FALSE(PromoteSim(idle, prompter));
    EXPECT_EQ(prompter.messages.back().text, "Bo Lee is NOT promotable.");
    EXPECT_EQ(prompter.messages.back().caption, "Message");
    EXPECT_EQ(idle.career.level, 0);

    // A Child is never reported as promoted (Promote would leave it alone).
    Sim kid("Cy", "Lee", 64, 3, true);
    kid.career = SimCareerData(3, 4, 4);
    kid.career.AttachDefinition(def.get());
    EXPECT_FALSE(PromoteSim(kid, prompter));
    EXPECT_EQ(kid.career.level, 4);
}

TEST(Promotion, ALevelNeedingMoreFriendsIsPromotedOnlyAfterAskingAndAYes) {
    auto def = MakeCareer("Business", 4);
    def->positions[8] = "Vice President";
    def->friendsPerLevel[8] = 8;
    Sim harry("Harry", "Lee", 64, 1, true);
    harry.career.SetCareer(def.get(), 1, 9, false);  // Adult, level 9
    harry.friendIds = {7, 8};
    const std::string question =
        "Harry Lee is Vice President and needs 8 friends for a promotion, but has 2.\n\nPromote anyway?";
    EXPECT_EQ(PromotionFriendsQuestion(harry, harry.career), question);

    RecordingPrompter prompter;
    // Answers are used in order: no to the first question, yes to the second.
    prompter.answers = {false, true};
    // Harry has 2 friends where the Vice President slot asks 8, so the question comes first and
    // the no leaves him at level 9.
    EXPECT_FALSE(PromoteSim(harry, prompter));
    EXPECT_EQ(harry.career.level, 9);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].question);
    EXPECT_EQ(prompter.messages[0].text, question);

    // The second question is answered yes, so the level reaches 10 and the list holds both
    // questions followed by the notice.
    EXPECT_TRUE(PromoteSim(harry, prompter));
    EXPECT_EQ(harry.career.level, 10);
    ASSERT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(prompter.messages[2].caption, "Promotion!");

    // Enough friends, or a career without a table: nothing to ask.
    harry.career.level = 9;
    // resize(8, 1) pads the list to eight entries, enough for the slot, so no question is built.
    harry.friendIds.resize(8, 1);
    EXPECT_EQ(PromotionFriendsQuestion(harry, harry.career), "");
    SimCareerData school(2, kCareerSchool, 0);
    // A School placement with no definition has no friends table, so there is nothing to ask.
    EXPECT_EQ(PromotionFriendsQuestion(harry, school), "");
}

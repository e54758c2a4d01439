/*
 * Checks the family dialog's rules against a fixture holding the Smith and Jones families, each
 * with one member (Ann and Joe). The tests cover the order in which CheckFamilyOk reports problems
 * with a family name, and how removing a member keeps an empty family until DropFamilyIfEmpty
 * takes it away. They also check the rows FamilyMemberRows builds, and that renamed families and
 * Sims come back from NeighborhoodFile text with their friendships intact.
 */
#include <gtest/gtest.h>

#include "editing/FamilyEditRules.h"
#include "model/ModelFixture.h"
#include "model/Vocabulary.h"
#include "storage/NeighborhoodFile.h"

namespace {
class FamilyEditTest : public ModelTest {
protected:
    // Set by SetUp before every test and null until then; they point at the fixture registry's own
    // families and Sims.
    Family* smith = nullptr;
    Family* jones = nullptr;
    Sim* ann = nullptr;
    Sim* joe = nullptr;
    void SetUp() override {
        smith = MakeFamily("Smith");
        jones = MakeFamily("Jones");
        ann = MakeSim(smith, "Ann");
        joe = MakeSim(jones, "Joe");
    }
};
}  // namespace

// Each case runs alone against Smith, so the first rule that fails is the one reported: a blank
// name is reported even when rows is 0, before the missing member.
TEST_F(FamilyEditTest, OkChecksInOrder) {
    struct Case {
        std::string name;
        int rows;
        std::string expected;
    } cases[] = {
        {"", 0, "Please enter a family name!"},
        {"   ", 1, "Please enter a family name!"},
        {"Brown", 0, "Please add at least one member to the family!"},
        {"Jones", 1, "This last name is already taken."},
        {"jones", 1, "This last name is already taken."},  // letter case aside
        {"Smith", 1, ""},  // its own name
        {"SMITH", 1, ""},  // its own name in other letters
        {"Bro]wn", 1, "A family name cannot hold the character ']'."},
        {"Bro\nwn", 1, "A family name cannot hold a line break."},
    };
    // The loop binds Case& rather than a const reference because the name is taken by reference
    // and may be trimmed in place.
    for (Case& c : cases) EXPECT_EQ(CheckFamilyOk(reg, *smith, c.name, c.rows), c.expected) << c.name;
    // A valid name comes back trimmed in the caller's string: "  Brown " becomes "Brown" and the
    // check still returns empty.
    std::string padded = "  Brown ";
    EXPECT_EQ(CheckFamilyOk(reg, *smith, padded, 1), "");
    EXPECT_EQ(padded, "Brown");
}

// The family outlives its last member while the dialog is open; only DropFamilyIfEmpty takes it
// away, and it refuses while any member remains.
TEST_F(FamilyEditTest, FamilyStaysWhileEditedAndGoesWhenLeftEmpty) {
    ASSERT_TRUE(RemoveMemberKeepingFamily(reg, *ann));
    EXPECT_TRUE(reg.families.Contains(smith));
    // The count drops to zero and the name lookup forgets Ann, yet the family object stays
    // registered.
    EXPECT_EQ(smith->memberCount, 0);
    EXPECT_EQ(reg.FindSimByName("Ann Smith"), nullptr);
    // A new member joins the family that stayed.
    MakeSim(smith, "Kid");
    EXPECT_EQ(smith->memberCount, 1);
    EXPECT_FALSE(DropFamilyIfEmpty(reg, smith));

    // Cancel after the last member went: the family goes too.
    ASSERT_TRUE(RemoveMemberKeepingFamily(reg, *joe));
    EXPECT_TRUE(reg.families.Contains(jones));
    EXPECT_TRUE(DropFamilyIfEmpty(reg, jones));
    EXPECT_FALSE(reg.families.Contains(jones));
}

// Rows follow the family's members, Ann then Kid, each with the full name, the life-stage text and
// the partner's full name, which is blank for a Sim without a partner.
TEST_F(FamilyEditTest, MemberRowsShowNameAgeAndMatch) {
    Sim* kid = MakeSim(smith, "Kid");
    // Kid becomes a teen, which the row shows as "Teen".
    kid->career.SetCareer(nullptr, kLifeStageTeen, 0, false);
    // The match column names the partner even across families: Ann's partner Joe is a Jones.
    ann->SetPartner(reg, kStatusMarried, joe->id);
    const auto rows = FamilyMemberRows(reg, *smith);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Ann Smith");
    EXPECT_EQ(rows[0].match, "Joe Jones");
    EXPECT_EQ(rows[1].name, "Kid Smith");
    EXPECT_EQ(rows[1].age, "Teen");
    EXPECT_EQ(rows[1].match, "");
}

// Renames go through the registry so FindSimByName follows the new full names; renaming a family
// alone changes every member's full name, as Joe Johnson shows.
TEST_F(FamilyEditTest, RenamedFamilyAndMemberSurviveSaveAndLoad) {
    ann->AddFriend(reg, joe->id, true);
    reg.RenameFamily(*jones, "Johnson");
    reg.RenameSim(*ann, "Anna");
    EXPECT_EQ(reg.FindSimByName("Joe Johnson"), joe);

    NeighborhoodFile file;
    file.SetRegistry(&reg);
    const std::string text = file.WriteToText();
    ASSERT_FALSE(text.empty());

    // A second registry with its own id counters, so the friendship must come back on both sides
    // from the text alone.
    IdCounters counters2;
    SimRegistry loaded(counters2, prompter);
    NeighborhoodFile reader;
    reader.SetRegistry(&loaded);
    ASSERT_TRUE(reader.ReadFromText(text));
    Sim* anna = loaded.FindSimByName("Anna Smith");
    Sim* joe2 = loaded.FindSimByName("Joe Johnson");
    ASSERT_NE(anna, nullptr);
    ASSERT_NE(joe2, nullptr);
    EXPECT_TRUE(anna->HasFriend(joe2->id));
    EXPECT_TRUE(joe2->HasFriend(anna->id));
}

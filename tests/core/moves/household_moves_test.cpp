// Homeless rows, move out and transfer: the rules the household dialogs apply.
#include "model/ModelFixture.h"
#include "moves/HouseholdMoves.h"

namespace {

class MovesTest : public ModelTest {};

// Four families are made in the order A, Housed, B, C, and only A, B and C are marked homeless.
// The rows come back as C, B, A, so the list is walked from its end and housed families are
// skipped. Members are joined with ", " in the order they were added, and a family with no members
// gives an empty string.
TEST_F(MovesTest, HomelessRowsComeInReverseListOrderWithMembers) {
    Family* a = MakeFamily("A");
    MakeSim(a, "Ann");
    MakeSim(a, "Bob");
    MakeFamily("Housed");
    Family* b = MakeFamily("B");
    Family* c = MakeFamily("C");
    MakeSim(c, "Cy");
    for (Family* f : {a, b, c}) reg.SetHomeless(f, true);
    const std::vector<HomelessRow> rows = HomelessRows(reg.families);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "C");
    EXPECT_EQ(rows[1].name, "B");
    EXPECT_EQ(rows[2].name, "A");
    EXPECT_EQ(rows[2].memberCount, 2);
    EXPECT_EQ(rows[2].members, "Ann, Bob");
    EXPECT_EQ(rows[1].members, "");
    EXPECT_EQ(rows[0].familyId, c->id);
}

// FamilyNameProblem returns an empty string for a name it accepts and otherwise the message the
// dialog shows. Blanks around a name are trimmed before any check, which is why "   " counts as
// empty and "\t Lee" counts as taken. The taken check compares whole names ignoring letter case,
// so "Leer" is still free.
TEST_F(MovesTest, FamilyNamesThatCannotBeStoredOrAreTakenAreRefused) {
    MakeFamily("Lee");
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {"", "Please enter a name for the new family."},
        {"   ", "Please enter a name for the new family."},
        {"Le]e", "A family name cannot contain ']' or a line break."},
        {"Le\ne", "A family name cannot contain ']' or a line break."},
        {"Le\re", "A family name cannot contain ']' or a line break."},
        {"Lee", "The new name is already taken."},
        {"Lee ", "The new name is already taken."},
        {"\t Lee", "The new name is already taken."},
        {"lee", "The new name is already taken."},  // letter case alone tells no family apart
        {"LEE", "The new name is already taken."},
        {"Leer", ""},
        {"Park", ""},
    };
    // Streaming the name labels whichever case fails.
    for (const Case& c : cases) EXPECT_EQ(FamilyNameProblem(reg, c.name), c.expected) << c.name;
}

// With "Lee" taken, the first suggestion is "Lee 2". Once "lee 2" and "Lee 3" exist, the
// case-blind check skips both and the suggestion becomes "Lee 4", the first free number counting
// up from 2.
TEST_F(MovesTest, TheSuggestedNameForAMoveOutIsFree) {
    MakeFamily("Lee");
    EXPECT_EQ(SuggestedFamilyName(reg, "Lee"), "Lee 2");
    MakeFamily("lee 2");
    MakeFamily("Lee 3");
    EXPECT_EQ(SuggestedFamilyName(reg, "Lee"), "Lee 4");
    // The suggestion passes the same check the dialog applies, so it can be offered unchanged.
    EXPECT_EQ(FamilyNameProblem(reg, SuggestedFamilyName(reg, "Lee")), "");
}

TEST_F(MovesTest, MoveOutSplitsChosenMembersIntoANewHomelessFamily) {
    Family* lee = MakeFamily("Lee");
    Sim* ann = MakeSim(lee, "Ann");
    Sim* bob = MakeSim(lee, "Bob");
    Sim* cy = MakeSim(lee, "Cy");
    MakeFamily("Other");
    std::string problem;
    // MoveOut takes the source family, the ids to move, the new name and an out-parameter for the
    // refusal message, and returns the new family or nullptr. Here Ann and Cy leave and Bob stays,
    // which gives counts of 2 and 1.
    Family* moved = MoveOut(reg, *lee, {ann->id, cy->id}, "Park", &problem);
    ASSERT_NE(moved, nullptr) << problem;
    EXPECT_TRUE(moved->homeless);
    EXPECT_EQ(moved->memberCount, 2);
    EXPECT_EQ(lee->memberCount, 1);
    EXPECT_EQ(ann->family, moved);
    EXPECT_EQ(bob->family, lee);
    // Appended at the end of the family list, found under the new full names.
    Family* last = nullptr;
    // The family list is only iterated here, so the last entry is found by walking all of it.
    for (Family* f : reg.families) last = f;
    EXPECT_EQ(last, moved);
    // A sim is found by its first name plus its family's name, so moving it changes the key it is
    // found under.
    EXPECT_EQ(reg.FindSimByName("Ann Park"), ann);
    EXPECT_EQ(reg.FindSimByName("Ann Lee"), nullptr);

    // The blanks around a name go, as in the family dialog.
    Family* kim = MoveOut(reg, *lee, {bob->id}, "  Kim\t", &problem);
    ASSERT_EQ(kim, nullptr);  // Bob is Lee's last member: moving him is an eviction
    Sim* dee = MakeSim(lee, "Dee");
    // Dee is added so that Lee has two members and moving one of them is allowed.
    kim = MoveOut(reg, *lee, {dee->id}, "  Kim\t", &problem);
    ASSERT_NE(kim, nullptr) << problem;
    EXPECT_EQ(kim->name, "Kim");
    EXPECT_EQ(reg.FindSimByName("Dee Kim"), dee);
}

TEST_F(MovesTest, MoveOutRefusalsChangeNothing) {
    Family* lee = MakeFamily("Lee");
    Sim* ann = MakeSim(lee, "Ann");
    Sim* bob = MakeSim(lee, "Bob");
    // The count is taken before any case runs, so every refusal can be checked against it.
    const size_t families = reg.families.Count();
    struct Case {
        std::vector<int32_t> ids;
        std::string name;
        std::string expected;
    } cases[] = {
        {{ann->id, bob->id}, "Park", "If you would like to move out all sims, use the Evict menu option instead."},
        {{}, "Park", "Please select one or more sims to move out."},
        {{ann->id}, "Lee", "The new name is already taken."},
        {{ann->id}, " Lee ", "The new name is already taken."},
        {{ann->id}, "", "Please enter a name for the new family."},
        {{ann->id}, "P]ark", "A family name cannot contain ']' or a line break."},
    };
    // The same fixture is reused for every case, so a refusal that changed anything would also
    // break the cases after it.
    for (const Case& c : cases) {
        std::string problem;
        // Choosing both of Lee's members counts as moving the whole family, and that is refused
        // with the eviction message.
        EXPECT_EQ(MoveOut(reg, *lee, c.ids, c.name, &problem), nullptr);
        EXPECT_EQ(problem, c.expected);
        EXPECT_EQ(reg.families.Count(), families);
        EXPECT_EQ(lee->memberCount, 2);
        EXPECT_EQ(ann->family, lee);
    }
}

TEST_F(MovesTest, TransferMovesTheSimAndRecountsBothFamilies) {
    Family* lee = MakeFamily("Lee");
    Sim* ann = MakeSim(lee, "Ann");
    Sim* bob = MakeSim(lee, "Bob");
    Family* park = MakeFamily("Park");
    Sim* pat = MakeSim(park, "Pat");
    // Ann and Bob both befriend Pat, so RecountFriends gives Lee a count of 2 for Pat.
    ann->AddFriend(reg, pat->id, true);
    bob->AddFriend(reg, pat->id, true);
    lee->RecountFriends(reg);
    ASSERT_EQ(lee->FriendCountOf(pat->id), 2);
    // TransferSim recounts both families itself, because the test does not call RecountFriends
    // again.
    ASSERT_TRUE(TransferSim(reg, *ann, *park));
    EXPECT_EQ(ann->family, park);
    EXPECT_EQ(lee->memberCount, 1);
    EXPECT_EQ(park->memberCount, 2);
    // Only Bob is left in Lee, so Pat's count there drops from 2 to 1.
    EXPECT_EQ(lee->FriendCountOf(pat->id), 1);
    // Pat is now a member of Ann's family, so no family friend of it.
    EXPECT_EQ(park->FriendCountOf(pat->id), 0);
    EXPECT_EQ(reg.FindSimByName("Ann Park"), ann);
}

TEST_F(MovesTest, TransferOfTheLastMemberRemovesTheFamily) {
    Family* lee = MakeFamily("Lee");
    Sim* ann = MakeSim(lee, "Ann");
    Family* park = MakeFamily("Park");
    // Ann is Lee's only member, so transferring her empties Lee and takes it off the list, leaving
    // only Park.
    ASSERT_TRUE(TransferSim(reg, *ann, *park));
    EXPECT_EQ(reg.families.Count(), 1u);
    EXPECT_EQ(reg.families.Front(), park);
    EXPECT_EQ(ann->family, park);
}

// Ann moving into Park would share the full name "Ann Park" with the member already there, so the
// move is refused.
TEST_F(MovesTest, TransferIntoAFamilyWithTheSameFirstNameIsRefusedAndNothingMoves) {
    Family* lee = MakeFamily("Lee");
    Sim* ann = MakeSim(lee, "Ann");
    Family* park = MakeFamily("Park");
    MakeSim(park, "Ann");
    std::string problem;
    // The problem out-parameter is optional, since the earlier calls leave it out; when it is
    // given, the message names the family and the first name.
    EXPECT_FALSE(TransferSim(reg, *ann, *park, &problem));
    EXPECT_EQ(problem, "The family Park already has a member called Ann.");
    EXPECT_EQ(ann->family, lee);
    EXPECT_TRUE(lee->members.Contains(ann));
    EXPECT_EQ(lee->memberCount, 1);
    EXPECT_EQ(park->memberCount, 1);
    // The name lookup still finds Ann under her old family, so nothing was changed before the
    // clash was found.
    EXPECT_EQ(reg.FindSimByName("Ann Lee"), ann);
}

}  // namespace

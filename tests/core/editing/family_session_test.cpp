/*
 * Exercises FamilyEditSession, which copies the whole neighborhood into a working registry under
 * the same ids so a family dialog can change Sims freely. Finish then turns the differences into a
 * FamilyEdit, which ApplyFamilyEdit replays on the real registry. The fixture marries Yan and Zoe
 * of the Jones family and makes Bob of the Smiths Yan's friend, so edits of the Smiths reach Sims
 * of another family. The tests follow the order a dialog uses: open a session, make blank members
 * and add or discard them, change the copy, then Finish with the family name. Nothing reaches the
 * real registry until the edit is applied, and a cancelled session is simply destroyed.
 */
#include <gtest/gtest.h>

#include "careers/Promotion.h"
#include "editing/FamilyEditSession.h"
#include "editing/LoveRules.h"
#include "history/RecordImage.h"
#include "model/ModelFixture.h"
#include "model/Vocabulary.h"

namespace {
// Yan and Zoe are married; Ann and Bob are the Smiths, Bob a friend of Yan.
class FamilySessionTest : public ModelTest {
protected:
    // Pointers to the real Sims and families; their copies in the session are reached through
    // Work() and FindSim or FindSimByName.
    Family* smith = nullptr;
    Family* jones = nullptr;
    Sim* ann = nullptr;
    Sim* bob = nullptr;
    Sim* yan = nullptr;
    Sim* zoe = nullptr;
    void SetUp() override {
        smith = MakeFamily("Smith");
        jones = MakeFamily("Jones");
        ann = MakeSim(smith, "Ann");
        bob = MakeSim(smith, "Bob", 64, true);
        yan = MakeSim(jones, "Yan", 64, true);
        zoe = MakeSim(jones, "Zoe");
        // SetPartner gets the registry so both sides are linked; the cancel test reads
        // zoe->partnerId back as Yan's id.
        yan->SetPartner(reg, kStatusMarried, zoe->id);
        bob->AddFriend(reg, yan->id, true);
        // Friend counts are recounted after the friendship is made, so each family's friendCount
        // starts in step with the links that later tests compare.
        smith->RecountFriends(reg);
        jones->RecountFriends(reg);
    }

    // A new Sim as the family dialog makes it: named in its first edit, then joining.
    static Sim* NewMember(FamilyEditSession& session, const char* firstName) {
        // MakeBlankMember hands the Sim to the caller; it only becomes a member when AddMember
        // takes it back, and AddMember returns null when it refuses, as for a first name the
        // family already has.
        std::unique_ptr<Sim> sim = session.MakeBlankMember();
        sim->firstName = firstName;
        return session.AddMember(std::move(sim));
    }

    // Every change a family dialog can make, in its working copy: a new member
    // married to Yan, Bob removed, Ann promoted and made a vampire, a new name.
    FamilyEdit EditEverything(FamilyEditSession& session) {
        // Every change is made in work, the session's copy; the real Sims held in the fixture
        // fields stay as they were until the returned edit is applied.
        SimRegistry& work = session.Work();
        Sim* kid = NewMember(session, "Kia");
        // Marrying Kia to Yan takes Yan away from Zoe in the copy, which is why Zoe shows up among
        // the changed Sims.
        ApplyMatch(work, *kid, kStatusMarried, yan->id);
        // Bob is looked up by name in the copy, since the fixture's bob points at the real Sim.
        EXPECT_TRUE(session.RemoveMember(*work.FindSimByName("Bob Smith")));
        Sim* workAnn = work.FindSimByName("Ann Smith");
        // Ann's career and vampire flag are changed so that Ann appears in edit.changed.
        workAnn->career = SimCareerData(kLifeStageAdult, 0, 3);
        workAnn->vampire = true;
        // Finishing with a new name makes the edit carry the rename from Smith to Smythe.
        return session.Finish("Smythe");
    }
};
}  // namespace

// The copy holds both families, and every Sim under its real id as a separate object with matching
// data and full name.
TEST_F(FamilySessionTest, TheWorkingCopyHoldsTheNeighborhoodUnderTheSameIds) {
    FamilyEditSession session(reg, *smith);
    SimRegistry& work = session.Work();
    EXPECT_EQ(work.families.Count(), 2u);
    EXPECT_EQ(session.WorkFamily().id, smith->id);
    for (const Sim* sim : reg.allSims) {
        const Sim* copy = work.FindSim(sim->id);
        ASSERT_NE(copy, nullptr) << sim->FullName();
        // A distinct object, so changing the copy cannot reach the real Sim through the same
        // pointer.
        EXPECT_NE(copy, sim);
        EXPECT_TRUE(SameSimData(*sim, *copy)) << sim->FullName();
        EXPECT_EQ(copy->FullName(), sim->FullName());
    }
    EXPECT_EQ(session.WorkFamily().friendCount, smith->friendCount);
    // Finishing with the unchanged name after no edits gives an empty edit.
    EXPECT_TRUE(session.Finish("Smith").IsEmpty());
}

TEST_F(FamilySessionTest, CancelLeavesEveryoneAsTheyWere) {
    const SimImage annBefore = SimImage::Of(*ann);
    const SimImage bobBefore = SimImage::Of(*bob);
    const SimImage yanBefore = SimImage::Of(*yan);
    // Read before the session to show below that the id handed out during it is not given back.
    const int32_t simCounter = counters.simCounter;
    {
        FamilyEditSession session(reg, *smith);
        Sim* kid = NewMember(session, "Kia");
        ApplyMatch(session.Work(), *kid, kStatusMarried, yan->id);
        session.RemoveMember(*session.Work().FindSimByName("Bob Smith"));
        // PromoteSim is given its own RecordingPrompter, so any message it shows stays out of the
        // fixture's prompter.
        RecordingPrompter quiet;
        Sim* workAnn = session.Work().FindSimByName("Ann Smith");
        workAnn->career = SimCareerData(kLifeStageAdult, 0, 3);
        PromoteSim(*workAnn, quiet);
    }  // the dialog is cancelled
    EXPECT_EQ(yan->partnerId, zoe->id);
    EXPECT_EQ(zoe->partnerId, yan->id);
    EXPECT_EQ(zoe->status, kStatusMarried);
    EXPECT_EQ(reg.FindSimByName("Bob Smith"), bob);
    EXPECT_TRUE(yan->HasFriend(bob->id));
    // Ann was promoted, Bob removed and Yan remarried in the copy only.
    EXPECT_TRUE(SimImage::Of(*ann) == annBefore);
    EXPECT_TRUE(SimImage::Of(*bob) == bobBefore);
    EXPECT_TRUE(SimImage::Of(*yan) == yanBefore);
    EXPECT_EQ(smith->memberCount, 2);
    // Kia never reaches the real neighborhood, yet the counter stays past the id Kia was given.
    EXPECT_GT(counters.simCounter, simCounter);  // the new member's id stays used
}

// Finish reports only what differs: Bob removed, Kia added, and changed records for Ann, Yan and
// Zoe.
TEST_F(FamilySessionTest, OkHandsBackJustWhatChangedAndApplyingItMatchesTheCopy) {
    FamilyEditSession session(reg, *smith);
    const FamilyEdit edit = EditEverything(session);
    EXPECT_EQ(edit.familyId, smith->id);
    EXPECT_EQ(edit.nameBefore, "Smith");
    EXPECT_EQ(edit.nameAfter, "Smythe");
    ASSERT_EQ(edit.removed.size(), 1u);
    EXPECT_EQ(edit.removed[0].id, bob->id);
    ASSERT_EQ(edit.added.size(), 1u);
    EXPECT_EQ(edit.added[0].firstName, "Kia");
    std::vector<int32_t> changedIds;
    // Each change holds the Sim as it is after the edit; the ids are sorted so the comparison does
    // not depend on the order of edit.changed.
    for (const auto& change : edit.changed) changedIds.push_back(change.after.id);
    std::sort(changedIds.begin(), changedIds.end());
    std::vector<int32_t> expected{ann->id, yan->id, zoe->id};  // Yan also lost Bob as a friend
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changedIds, expected);

    // Nothing reached the neighborhood before the edit is applied.
    EXPECT_EQ(yan->partnerId, zoe->id);
    EXPECT_EQ(smith->name, "Smith");

    // Kept before applying, because the edit removes Bob from the registry and the bob pointer is
    // not used again afterwards.
    const int32_t bobId = bob->id;
    ASSERT_TRUE(ApplyFamilyEdit(reg, edit));
    // Kia joins under the new family name and keeps the id the session gave it.
    Sim* kia = reg.FindSimByName("Kia Smythe");
    ASSERT_NE(kia, nullptr);
    EXPECT_EQ(kia->id, edit.added[0].id);
    EXPECT_EQ(kia->partnerId, yan->id);
    EXPECT_EQ(yan->partnerId, kia->id);
    // Zoe, left by Yan, ends single with partner id -1.
    EXPECT_EQ(zoe->partnerId, -1);
    EXPECT_EQ(zoe->status, kStatusSingle);
    EXPECT_EQ(reg.FindSim(bobId), nullptr);
    EXPECT_FALSE(yan->HasFriend(bobId));
    EXPECT_TRUE(ann->vampire);
    EXPECT_EQ(reg.FindSimByName("Ann Smythe"), ann);
    // Bob went and Kia came, so the count stays at two; the Jones family loses its only
    // friendship, Yan's with Bob.
    EXPECT_EQ(smith->memberCount, 2);
    EXPECT_EQ(jones->friendCount, 0);
    // After applying, the real registry matches the working copy Sim for Sim.
    for (const Sim* sim : reg.allSims) {
        const Sim* copy = session.Work().FindSim(sim->id);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(SameSimData(*sim, *copy)) << sim->FullName();
    }
}

// A family from NewFamily is not registered; the session still puts it in its copy, giving three
// families, but the real registry gains it only through AddFamily.
TEST_F(FamilySessionTest, ANewFamilyJoinsTheNeighborhoodOnlyThroughTheEdit) {
    std::unique_ptr<Family> fresh = reg.NewFamily("");
    FamilyEdit edit;
    {
        FamilyEditSession session(reg, *fresh);
        EXPECT_EQ(session.Work().families.Count(), 3u);
        Sim* kid = NewMember(session, "Lu");
        // The friendship with Ann is made in the copy; the real Ann stays without friends until
        // the edit is applied.
        kid->AddFriend(session.Work(), ann->id, true);
        edit = session.Finish("Brown");
    }
    EXPECT_EQ(reg.families.Count(), 2u);
    EXPECT_TRUE(ann->friendIds.empty());
    // AddFamily comes before ApplyFamilyEdit, since an edit whose family is not in the registry
    // applies nothing, as the next test shows.
    Family* brown = reg.AddFamily(std::move(fresh));
    ASSERT_TRUE(ApplyFamilyEdit(reg, edit));
    EXPECT_EQ(brown->name, "Brown");
    Sim* lu = reg.FindSimByName("Lu Brown");
    ASSERT_NE(lu, nullptr);
    EXPECT_TRUE(ann->HasFriend(lu->id));
    EXPECT_EQ(brown->friendCount, 1);
    EXPECT_EQ(smith->friendCount, 2);  // Yan and Lu
}

// ApplyFamilyEdit returns false and leaves every Sim alone, even Yan of another family, when the
// edited family was removed meanwhile.
TEST_F(FamilySessionTest, AnEditOfAFamilyThatIsGoneChangesNothing) {
    FamilyEditSession session(reg, *smith);
    const FamilyEdit edit = EditEverything(session);
    reg.RemoveFamilyWithMembers(smith);
    EXPECT_FALSE(ApplyFamilyEdit(reg, edit));
    EXPECT_EQ(yan->partnerId, zoe->id);
}

// New members are in the copy's registry as soon as AddMember returns, so matches, friendships and
// parent links can point at one another before any of them exists in the real neighborhood.
TEST_F(FamilySessionTest, NewMembersCanBeLinkedToEachOtherBeforeTheFamilyIsSaved) {
    std::unique_ptr<Family> fresh = reg.NewFamily("");
    FamilyEdit edit;
    {
        FamilyEditSession session(reg, *fresh);
        Sim* lu = NewMember(session, "Lu");
        Sim* max = NewMember(session, "Max");
        Sim* kid = NewMember(session, "Kid");
        ASSERT_NE(kid, nullptr);
        // Make Match, the pickers and the parents find new members like any other Sim.
        const std::vector<const Sim*> listed = MatchCandidates(session.WorkFamily(), *lu, MatchFilter{true, false, false});
        // Two candidates are listed for Lu, so the other new members are found like any other Sim.
        EXPECT_EQ(listed.size(), 2u);
        ApplyMatch(session.Work(), *lu, kStatusMarried, max->id);
        lu->AddFriend(session.Work(), max->id, true);
        // Parents are set by id; after applying, those ids resolve in the real registry to the
        // same Sims.
        kid->mom.SetSim(lu->id);
        kid->dad.SetSim(max->id);
        edit = session.Finish("Brown");
    }
    Family* brown = reg.AddFamily(std::move(fresh));
    ASSERT_TRUE(ApplyFamilyEdit(reg, edit));
    Sim* lu = reg.FindSimByName("Lu Brown");
    Sim* max = reg.FindSimByName("Max Brown");
    Sim* kid = reg.FindSimByName("Kid Brown");
    ASSERT_TRUE(lu && max && kid);
    EXPECT_EQ(lu->partnerId, max->id);
    EXPECT_EQ(max->partnerId, lu->id);
    EXPECT_EQ(max->status, kStatusMarried);
    EXPECT_TRUE(max->HasFriend(lu->id));
    EXPECT_EQ(kid->mom.Sim(reg), lu);
    EXPECT_EQ(kid->dad.Sim(reg), max);
    EXPECT_EQ(brown->memberCount, 3);
}

// Covers three ways a new member can leave the session: discarded while blank, removed after
// joining, and refused on joining; each time the links it made to Yan in the copy are taken back.
TEST_F(FamilySessionTest, ANewMemberThatGoesTakesEveryLinkWithIt) {
    FamilyEditSession session(reg, *smith);
    SimRegistry& work = session.Work();
    Sim* workYan = work.FindSim(yan->id);
    // Cancelled in its first edit: links that edit made go with the blank Sim.
    std::unique_ptr<Sim> blank = session.MakeBlankMember();
    blank->firstName = "Kid";
    blank->AddFriend(work, yan->id, true);
    blank->AddChemistry(work, yan->id, 1, true);
    ApplyMatch(work, *blank, kStatusMarried, yan->id);
    ASSERT_EQ(workYan->partnerId, blank->id);
    const int32_t blankId = blank->id;
    // DiscardBlank takes the blank Sim back and undoes the friendship, chemistry and marriage on
    // Yan's side.
    session.DiscardBlank(std::move(blank));
    EXPECT_FALSE(workYan->HasFriend(blankId));
    EXPECT_EQ(workYan->chemistry.Count(), 0);
    EXPECT_EQ(workYan->partnerId, -1);
    EXPECT_EQ(workYan->status, kStatusSingle);

    // Removed after joining: its partner is single again, a child keeps it as a typed-in mother.
    Sim* nanny = NewMember(session, "Nanny");
    Sim* baby = NewMember(session, "Baby");
    ApplyMatch(work, *nanny, kStatusMarried, yan->id);
    baby->mom.SetSim(nanny->id);
    // Removing a joined member leaves Yan single, and Baby's mother becomes a typed-in name
    // holding Nanny's full name.
    ASSERT_TRUE(session.RemoveMember(*nanny));
    EXPECT_EQ(workYan->partnerId, -1);
    EXPECT_FALSE(baby->mom.isSim);
    EXPECT_EQ(baby->mom.name, "Nanny Smith");

    // A first name the family has is refused when it would join, its links taken away.
    std::unique_ptr<Sim> second = session.MakeBlankMember();
    second->firstName = "Ann";
    second->AddFriend(work, yan->id, true);
    const int32_t secondId = second->id;
    // Refused because Ann is taken; the friend link made before joining is removed from Yan too.
    EXPECT_EQ(session.AddMember(std::move(second)), nullptr);
    EXPECT_FALSE(workYan->HasFriend(secondId));

    // Only Baby remains as added: Kid was discarded, Nanny removed and the second blank refused.
    const FamilyEdit edit = session.Finish("Smith");
    ASSERT_EQ(edit.added.size(), 1u);
    EXPECT_EQ(edit.added[0].firstName, "Baby");
}

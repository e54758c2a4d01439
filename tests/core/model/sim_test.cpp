/*
 * Unit tests for the Sim record: a new Sim's defaults, the sign texts ApplySign fills in, names
 * and list labels, and the partner, friend and chemistry links that are kept on both sides through
 * the registry. Most tests build Sims through the ModelTest fixture so that ids resolve with
 * FindSim. The SimRecord tests use bare Sim objects, whose constructor takes first name, last
 * name, sign code, id and a flag. The availability tests first drive IsAvailableWithHours with
 * hour texts directly, then IsAvailableAt through a Sim's career and family.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/ModelFixture.h"
#include "model/Sim.h"

TEST(SimRecord, NewSimDefaults) {
    // Sign code 64 and id 7; no registry is involved, so nothing here depends on ids resolving.
    Sim sim("Ann", "Lee", 64, 7, false);
    EXPECT_EQ(sim.StatusName(), "Single");
    EXPECT_EQ(sim.partnerId, -1);
    EXPECT_TRUE(sim.mom.name.empty());
    EXPECT_EQ(sim.mom.simId, -1);
    EXPECT_FALSE(sim.dad.isSim);
    EXPECT_TRUE(sim.friendIds.empty());
    EXPECT_TRUE(sim.chemistry.IsEmpty());
    EXPECT_EQ(sim.career.careerCode, -2);
    EXPECT_EQ(sim.LifeStage(), 1);
    EXPECT_EQ(sim.aspiration, 0);
    EXPECT_EQ(sim.degree, 0);
    EXPECT_FALSE(sim.townie || sim.vampire || sim.atCollege);
    // The constructor leaves the sign texts to ApplySign.
    EXPECT_EQ(sim.signName, "");
    EXPECT_EQ(sim.likes, 0);
    // ApplySign looks up the sign code and fills both the name and the likes mask: 64 gives "Leo"
    // and 260.
    sim.ApplySign();
    EXPECT_EQ(sim.signName, "Leo");
    EXPECT_EQ(sim.likes, 260);
}

TEST(SimRecord, ApplySignIgnoresCodesThatAreNoSign) {
    Sim sim("Ann", "Lee", 32, 1, false);
    sim.ApplySign();
    // Once Libra has been applied, a sign code of 0 leaves the earlier name and mask in place
    // instead of clearing them. A Sim that starts with code 0 keeps an empty name and a zero mask.
    sim.sign = 0;
    sim.ApplySign();
    EXPECT_EQ(sim.signName, "Libra");
    // 2052 is the mask LikesMaskForCode gives for code 32 in the vocabulary tests.
    EXPECT_EQ(sim.likes, 2052);
    Sim noSign("Bo", "Lee", 0, 2, true);
    noSign.ApplySign();
    EXPECT_EQ(noSign.signName, "");
    EXPECT_EQ(noSign.likes, 0);
}

TEST_F(ModelTest, NamesAndLabels) {
    Family* lee = MakeFamily("Lee");
    Sim* ann = MakeSim(lee, "Ann", 64);
    Sim* b = MakeSim(lee, "Bea");
    Sim* c = MakeSim(lee, "Cy");
    ann->AddFriend(reg, b->id, true);
    ann->AddFriend(reg, c->id, true);
    EXPECT_EQ(ann->FullName(), "Ann Lee");
    EXPECT_EQ(ann->ListLabel(), "Ann Lee (Leo)");
    // The "(2)" counts the two friends added above and follows the sign part directly.
    EXPECT_EQ(ann->ListLabelWithFriends(), "Ann Lee (Leo)(2)");
    EXPECT_EQ(ann->SortName(), "Lee, Ann");
    // A Sim without a sign shows no empty brackets.
    ann->signName.clear();
    EXPECT_EQ(ann->ListLabel(), "Ann Lee");
    EXPECT_EQ(ann->ListLabelWithFriends(), "Ann Lee(2)");
}

TEST(SimRecord, ResolvedLastNameFollowsTheFamily) {
    Sim sim("Ann", "Old", 64, 1, false);
    EXPECT_EQ(sim.FullName(), "Ann Old");
    Family lee("Lee", 1);
    // Once a family is set, FullName takes the family's name, while lastName keeps what the
    // constructor was given.
    sim.family = &lee;
    EXPECT_EQ(sim.FullName(), "Ann Lee");
    EXPECT_EQ(sim.lastName, "Old");
}

TEST_F(ModelTest, SetPartnerLeavesTheFormerPartnerSingle) {
    Family* f = MakeFamily("F");
    Sim* a = MakeSim(f, "A");
    Sim* b = MakeSim(f, "B");
    Sim* c = MakeSim(f, "C");
    a->SetPartner(reg, 2, c->id);
    ASSERT_EQ(c->partnerId, a->id);
    // When a moves to b, c (a's former partner) is set back to status 3 with no partner id, and
    // the call returns the new partner found by id.
    Sim* got = a->SetPartner(reg, 1, b->id);
    EXPECT_EQ(got, b);
    EXPECT_EQ(c->status, 3);
    EXPECT_EQ(c->partnerId, -1);
    EXPECT_EQ(a->status, 1);
    EXPECT_EQ(b->status, 1);
    EXPECT_EQ(a->partnerId, b->id);
    EXPECT_EQ(b->partnerId, a->id);
}

TEST_F(ModelTest, SetPartnerDoesNotResetTheNewPartnersFormerPartner) {
    Family* f = MakeFamily("F");
    Sim* a = MakeSim(f, "A");
    Sim* b = MakeSim(f, "B");
    Sim* d = MakeSim(f, "D");
    b->SetPartner(reg, 2, d->id);
    a->SetPartner(reg, 1, b->id);
    // Only the caller's former partner is reset: d still points at b although b now points at a,
    // so the link from d is left one-sided.
    EXPECT_EQ(d->status, 2);
    EXPECT_EQ(d->partnerId, b->id);
    EXPECT_EQ(b->status, 1);
    EXPECT_EQ(b->partnerId, a->id);
}

TEST_F(ModelTest, SetPartnerWithTheSamePartnerKeepsThePair) {
    Family* f = MakeFamily("F");
    Sim* a = MakeSim(f, "A");
    Sim* b = MakeSim(f, "B");
    a->SetPartner(reg, 2, b->id);
    a->SetPartner(reg, 1, b->id);
    EXPECT_EQ(b->status, 1);
    EXPECT_EQ(b->partnerId, a->id);
    EXPECT_EQ(a->PartnerFullName(reg), "B F");
    // Setting status 3 with id -1 returns nullptr and releases b on the other side, so the partner
    // name becomes empty.
    EXPECT_EQ(a->SetPartner(reg, 3, -1), nullptr);
    EXPECT_EQ(b->status, 3);
    EXPECT_EQ(b->partnerId, -1);
    EXPECT_EQ(a->PartnerFullName(reg), "");
}

TEST_F(ModelTest, MirroredFriendsAndFamilyFriendCounts) {
    Family* lee = MakeFamily("Lee");
    Family* kim = MakeFamily("Kim");
    Sim* ann = MakeSim(lee, "Ann");
    Sim* bo = MakeSim(lee, "Bo");
    Sim* cy = MakeSim(kim, "Cy");
    EXPECT_TRUE(ann->AddFriend(reg, cy->id, true));
    EXPECT_TRUE(cy->HasFriend(ann->id));
    EXPECT_EQ(lee->friendCount, 1);
    // friendCount counts the distinct outside Sims befriended by any member, while FriendCountOf
    // counts how many members list a given id.
    EXPECT_EQ(lee->FriendCountOf(cy->id), 1);
    EXPECT_EQ(kim->FriendCountOf(ann->id), 1);
    // A second member with the same friend raises the count, not the number.
    EXPECT_TRUE(bo->AddFriend(reg, cy->id, true));
    EXPECT_EQ(lee->friendCount, 1);
    EXPECT_EQ(lee->FriendCountOf(cy->id), 2);
    // Kim's count is 2 because Cy's two friends, Ann and Bo, are both outside Kim.
    EXPECT_EQ(kim->friendCount, 2);
    // Again: refused, nothing changes.
    EXPECT_FALSE(ann->AddFriend(reg, cy->id, true));
    EXPECT_EQ(ann->friendIds.size(), 1u);
    EXPECT_EQ(cy->friendIds.size(), 2u);
    // Friends within the family are never family friends.
    EXPECT_TRUE(ann->AddFriend(reg, bo->id, true));
    EXPECT_EQ(lee->friendCount, 1);
    EXPECT_EQ(lee->FriendCountOf(bo->id), 0);
}

TEST_F(ModelTest, RemoveFriendAndClearFriends) {
    Family* f = MakeFamily("F");
    Sim* a = MakeSim(f, "A");
    Sim* b = MakeSim(f, "B");
    Sim* c = MakeSim(f, "C");
    Sim lonely("L", "x", 0, 99, false);
    // RemoveFriend answers true on an empty list, but false for an id missing from a non-empty
    // list, as the next call shows.
    EXPECT_TRUE(lonely.RemoveFriend(5));  // empty list: true
    a->AddFriend(reg, b->id, true);
    a->AddFriend(reg, c->id, true);
    EXPECT_FALSE(a->RemoveFriend(12345));
    EXPECT_TRUE(a->RemoveFriend(b->id));
    EXPECT_TRUE(b->HasFriend(a->id));  // the other side is untouched
    // ClearFriends takes a out of the lists of the friends it still holds, here only c. b was
    // dropped from a's side alone before, so b keeps its link.
    a->ClearFriends(reg);
    EXPECT_TRUE(a->friendIds.empty());
    EXPECT_FALSE(c->HasFriend(a->id));
    EXPECT_TRUE(b->HasFriend(a->id));  // was no longer a's friend
}

TEST_F(ModelTest, FriendFullNameOutsideTheListIsEmpty) {
    Family* f = MakeFamily("F");
    Sim* a = MakeSim(f, "A");
    Sim* b = MakeSim(f, "B");
    a->AddFriend(reg, b->id, false);
    // Index 1 holds an id no Sim has, so its name is empty, the same as for indexes past the end
    // or below zero.
    a->friendIds.push_back(4242);  // an id nobody has
    EXPECT_EQ(a->FriendFullName(reg, 0), "B F");
    EXPECT_EQ(a->FriendFullName(reg, 1), "");
    EXPECT_EQ(a->FriendFullName(reg, 2), "");
    EXPECT_EQ(a->FriendFullName(reg, -1), "");
}

TEST_F(ModelTest, ChemistryMirrorsAndRefusesDuplicates) {
    Family* f = MakeFamily("F");
    Sim* a = MakeSim(f, "A");
    Sim* b = MakeSim(f, "B");
    Sim* c = MakeSim(f, "C");
    EXPECT_TRUE(a->AddChemistry(reg, b->id, 1, true));
    ASSERT_NE(b->chemistry.Find(a->id), nullptr);
    EXPECT_EQ(b->chemistry.Find(a->id)->type, 1);
    // A second add toward the same Sim is refused, and the first type, 1, stays instead of being
    // overwritten.
    EXPECT_FALSE(a->AddChemistry(reg, b->id, 2, true));
    EXPECT_EQ(a->chemistry.Find(b->id)->type, 1);
    EXPECT_EQ(a->chemistry.Find(b->id)->OtherFullName(reg), "B F");
    EXPECT_EQ(a->chemistry.Find(b->id)->TypeName(), "High");
    a->AddChemistry(reg, c->id, 0, true);
    // ClearChemistry empties the entries on both sides for every Sim that a listed, here b and c.
    a->ClearChemistry(reg);
    EXPECT_TRUE(a->chemistry.IsEmpty());
    EXPECT_TRUE(b->chemistry.IsEmpty());
    EXPECT_TRUE(c->chemistry.IsEmpty());
}

TEST_F(ModelTest, UnknownChemistryTypesNeverReachTheModel) {
    Family* f = MakeFamily("F");
    Sim* a = MakeSim(f, "A");
    Sim* b = MakeSim(f, "B");
    Sim* c = MakeSim(f, "C");
    // 77 is not a known type, so both mirrored entries store -1, whose text is "None".
    a->AddChemistry(reg, b->id, 77, true);
    EXPECT_EQ(a->chemistry.Find(b->id)->type, -1);
    EXPECT_EQ(b->chemistry.Find(a->id)->type, -1);
    EXPECT_EQ(a->chemistry.Find(b->id)->TypeName(), "None");
    // Append folds 3 into 2, the same way NormalizeChemistryType does in the vocabulary tests.
    a->chemistry.Append(c->id, 3);  // the file reader's way in
    EXPECT_EQ(a->chemistry.Find(c->id)->type, 2);
    EXPECT_EQ(a->chemistry.Find(c->id)->TypeName(), "Crush or Love");
}

TEST(SimRecord, IsAvailableAtHourTable) {
    struct Case {
        const char* hours;
        int32_t stage;
        std::vector<int> free;
    } cases[] = {
        {"9a-5p", 1, {7, 8, 17, 18, 19, 20, 21, 22, 23, 24}},
        {"11p-7a", 1, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {"None", 2, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {"9a-1p", 2, {7, 8, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {"9a-3p", 3, {7, 8, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {"3p-12p", 1, {7, 8, 9, 10, 11, 12, 13, 14, 24}},  // 12p reads as 24
        {"9A-5P", 1, {7, 8, 17, 18, 19, 20, 21, 22, 23, 24}},
        // A teen's own late shift still leaves school hours busy.
        {"5p-9p", 2, {7, 8, 13, 14, 15, 16, 21, 22, 23, 24}},
    };
    // Each case lists the hours from 7 to 24 that are free, and every other hour in that range
    // must be busy. The end hour itself is free, as 17 is for "9a-5p". So "3p-12p", whose end
    // reads as 24, is busy from 15 through 23, and "11p-7a" is busy only at 23 and 24.
    for (const Case& c : cases) {
        for (int hour = 7; hour <= 24; ++hour) {
            bool expected =
                std::find(c.free.begin(), c.free.end(), hour) != c.free.end();
            // At stage 2, "None" leaves every hour free, yet "5p-9p" blocks 9 through 12 as well
            // as its own shift.
            EXPECT_EQ(IsAvailableWithHours(c.hours, c.stage, false, hour), expected)
                << c.hours << " stage " << c.stage << " at " << hour;
            // With the third argument true, every hour is busy, whatever the text and stage.
            EXPECT_FALSE(IsAvailableWithHours(c.hours, c.stage, true, hour));
        }
    }
}

// These damaged texts only have to be read without going past their end. Their results are not
// checked, except that an empty text counts as free at hour 12.
TEST(SimRecord, DamagedHoursDoNotReadOutsideTheText) {
    for (const char* hours : {"", "-", "9", "p-", "-a", "a-p", "99999999999p-1a"}) {
        for (int hour = 7; hour <= 24; ++hour)
            (void)IsAvailableWithHours(hours, 1, false, hour);
    }
    EXPECT_TRUE(IsAvailableWithHours("", 1, false, 12));
}

TEST_F(ModelTest, IsAvailableAtUsesCareerAndFamily) {
    Family* f = MakeFamily("F");
    Sim* teen = MakeSim(f, "T");
    // With these arguments SetCareer gives the teen the 9a-1p school hours, so 10 is busy and 13,
    // the end hour, is free.
    teen->career.SetCareer(nullptr, 2, 0, false);  // School, 9a-1p
    EXPECT_FALSE(teen->IsAvailableAt(10));
    EXPECT_TRUE(teen->IsAvailableAt(13));
    Sim* adult = MakeSim(f, "A");
    EXPECT_TRUE(adult->IsAvailableAt(10));  // unemployed: "None"
    // Marking the family homeless makes its members report IsHomeless, and they are then busy even
    // at hours their career leaves free.
    reg.SetHomeless(f, true);
    EXPECT_TRUE(adult->IsHomeless());
    EXPECT_FALSE(adult->IsAvailableAt(20));
}

TEST_F(ModelTest, ParentDisplayNames) {
    Family* f = MakeFamily("F");
    Sim* mom = MakeSim(f, "Mo");
    Sim* kid = MakeSim(f, "Kid");
    EXPECT_FALSE(kid->HasKnownParent(reg));
    kid->dad.SetName("Old Joe");
    EXPECT_EQ(kid->dad.DisplayName(reg), "Old Joe");
    EXPECT_TRUE(kid->HasKnownParent(reg));
    kid->mom.SetSim(mom->id);
    EXPECT_EQ(kid->mom.DisplayName(reg), "Mo F");
    EXPECT_EQ(kid->mom.Sim(reg), mom);
    // SetName turns a Sim reference into a typed name, dropping both the id and the isSim flag.
    kid->mom.SetName("Typed");
    EXPECT_EQ(kid->mom.simId, -1);
    EXPECT_FALSE(kid->mom.isSim);
    // A reference to an id no Sim has shows nothing.
    kid->mom.SetSim(9999);
    EXPECT_EQ(kid->mom.DisplayName(reg), "");
    EXPECT_EQ(kid->mom.Sim(reg), nullptr);
    // A deleted mother stays as a typed-in name.
    kid->mom.SetSim(mom->id);
    // Removing the referenced Sim turns the mother reference into a typed name holding the Sim's
    // full name, so it still displays but no longer resolves.
    reg.RemoveSim(mom);
    EXPECT_EQ(kid->mom.DisplayName(reg), "Mo F");
    EXPECT_FALSE(kid->mom.isSim);
    EXPECT_EQ(kid->mom.Sim(reg), nullptr);
}

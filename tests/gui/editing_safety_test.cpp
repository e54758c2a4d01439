// The editing dialogs change only what the user changed, only on OK, and only
// the Sim the user chose: Cancel of the family dialog and of the Edit Sim
// dialog, an untouched OK, a Sim without a sign, a married Sim made a Child,
// Make Match's filters, and the family dialog's member list.
#include "editing_support.h"
#include "editing/SimStatusDialog.h"
#include "lists_support.h"
#include "support/FrameFixture.h"

#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

namespace {

using namespace editing_test;
using namespace lists_test;

// Ann and Bob are the Smiths, Joe and Dee the Joneses; Joe and Dee are married.
class EditingSafetyTest : public FrameTest {
protected:
    // Set by Build; they point at Sims in the frame's registry.
    Family* smith = nullptr;
    Family* jones = nullptr;
    Sim* ann = nullptr;
    Sim* bob = nullptr;
    Sim* joe = nullptr;
    Sim* dee = nullptr;

    // Starts from an empty frame, adds the Smiths and Joneses, and marries Joe to Dee through
    // SetPartner. The frame is then marked unmodified so tests can check the flag.
    NestrelFrame& Build() {
        NestrelFrame& frame = BuildEmptyFrame();
        SimRegistry& registry = frame.Registry();
        smith = AddFamily(registry, "Smith");
        jones = AddFamily(registry, "Jones");
        ann = AddMember(registry, smith, "Ann", kLeo, false);
        bob = AddMember(registry, smith, "Bob", kLeo, true);
        joe = AddMember(registry, jones, "Joe", kVirgo, true);
        dee = AddMember(registry, jones, "Dee", kVirgo, false);
        joe->SetPartner(registry, kStatusMarried, dee->id);
        frame.SetModified(false);
        frame.RefreshFamilies();
        return frame;
    }

    // Returns the first career in the frame's career info, or nullptr when there is none. Callers
    // assert non-null before using it.
    const CareerDefinition* FirstCareer(NestrelFrame& frame) {
        return frame.CareerInfo().careers.IsEmpty() ? nullptr : *frame.CareerInfo().careers.begin();
    }

    // Sends a button event with id 8 to the basic page's handler. The tests answer the result as a
    // SimStatusDialog, so this is the button that opens it.
    static void PressSimStatus(EditSimDialog* dlg) {
        wxCommandEvent press(wxEVT_BUTTON, 8);
        dlg->Book()->BasicPage()->GetEventHandler()->ProcessEvent(press);
    }
    // Promote, answering Yes to the question about the friends the level needs (Ann
    // has none).
    static void PressPromote(EditSimDialog* dlg) {
        // Id 5 on the career page opens the "Promotion" question; Yes goes on with the promotion.
        wxCommandEvent press(wxEVT_BUTTON, 5);
        wxTEST_DIALOG(dlg->Book()->CareerPage()->GetEventHandler()->ProcessEvent(press),
                      ExpectMessageBox(wxID_YES, "", "Promotion"));
    }
    // Same steps as the MarryTo helper in the parents test; returns wxID_OK only when Make Match's
    // Accept succeeds.
    static int MarryTo(MakeMatchDialog* match, const std::string& family, const std::string& who) {
        match->StatusCombo()->SetStringSelection("Married");
        match->ApplyStatus();
        match->ChooseFamily(SelectStarting(match->FamilyList(), family));
        match->ChooseCandidate(SelectStarting(match->CandidateList(), who));
        return match->Accept() ? wxID_OK : wxID_CANCEL;
    }
};

// In the family dialog, a new member is married to Joe, Bob is removed, and Ann is promoted and
// renamed. After Cancel, every Sim, the family's member count and the modified flag are as before.
// The same session with OK applies every change on both sides, and the saved file passes the
// command-line check.
TEST_F(EditingSafetyTest, CancelOfTheFamilyDialogLeavesEverySimAsItWas) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    const CareerDefinition* career = FirstCareer(frame);
    ASSERT_NE(career, nullptr);
    // Starts Ann at level 3, the level checked after Cancel.
    ann->career.SetCareer(career, kLifeStageAdult, 3, false);
    bob->AddFriend(registry, joe->id, true);
    ChooseFamily(frame, "Smith");
    // Used by both passes, so the cancelled run and the accepted run make the same marriage.
    auto marryNewMemberToJoe = [&](EditSimDialog* d) {
        wxTEST_DIALOG(d->Book()->LovePage()->ChangeMatch(),
                      Answer<MakeMatchDialog>([&](MakeMatchDialog* m) { return MarryTo(m, "Jones", "Joe"); }));
        return NameAndOk(d, "Kia");
    };
    // New member married to Joe, Bob removed, Ann promoted and renamed; then Cancel.
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  AnswerFamily([&](FamilyDialog* dlg) {
                      dlg->NewMember();
                      // Row 1 is Bob: the OK pass below, which removes the same row, leaves no Bob
                      // Smith.
                      dlg->MemberList()->Select(1);
                      dlg->RemoveMember();
                      dlg->MemberList()->Select(0);
                      dlg->PromoteMember();
                      dlg->EditMember(0);
                      return wxID_CANCEL;
                  }),
                  AnswerSim(marryNewMemberToJoe), ExpectMessageBox(wxID_YES, "", "Delete?"),
                  ExpectMessageBox(wxID_YES, "", "Promotion"), ExpectMessageBox(wxID_OK, "", "Promotion!"),
                  AnswerSim([](EditSimDialog* d) { return NameAndOk(d, "Anna"); }));
    EXPECT_EQ(joe->partnerId, dee->id);
    EXPECT_EQ(dee->partnerId, joe->id);
    EXPECT_EQ(dee->status, kStatusMarried);
    EXPECT_EQ(registry.FindSimByName("Bob Smith"), bob);
    EXPECT_TRUE(joe->HasFriend(bob->id));
    EXPECT_EQ(registry.FindSimByName("Ann Smith"), ann);
    EXPECT_EQ(ann->career.level, 3);
    // A count of 2 means neither the new member nor the removal reached the real family.
    EXPECT_EQ(smith->memberCount, 2);
    EXPECT_FALSE(frame.IsModified());

    // The same with OK: everything arrives, both sides of every link.
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  AnswerFamily([&](FamilyDialog* dlg) {
                      dlg->NewMember();
                      dlg->MemberList()->Select(1);
                      dlg->RemoveMember();
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }),
                  AnswerSim(marryNewMemberToJoe), ExpectMessageBox(wxID_YES, "", "Delete?"));
    Sim* kia = registry.FindSimByName("Kia Smith");
    ASSERT_NE(kia, nullptr);
    EXPECT_EQ(joe->partnerId, kia->id);
    EXPECT_EQ(kia->partnerId, joe->id);
    // Marrying Joe to the new member releases Dee, in the real registry this time.
    EXPECT_EQ(dee->partnerId, -1);
    EXPECT_EQ(dee->status, kStatusSingle);
    EXPECT_EQ(registry.FindSimByName("Bob Smith"), nullptr);
    EXPECT_TRUE(frame.IsModified());
    const std::string path = root_ / "ok.NBD";
    ASSERT_TRUE(frame.SaveTo(path));
    const std::string command = std::string(NESTREL_CLI) + " --inst '" + installDir_ + "' check '" + path + "' > '" +
                                (root_ / "check.txt") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Ann's links are set by writing fields directly, so the other sides differ from hers. An OK with
// no edits must not complete those links or rewrite other Sims' entries.
TEST_F(EditingSafetyTest, AnUntouchedOkChangesNoOtherSim) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    // Ann's links are one-sided: her partner Joe is married to Dee, and Bob
    // holds a Medium entry for her (before his entry for Joe) while hers for him is High.
    ann->status = kStatusMarried;
    ann->partnerId = joe->id;
    ann->chemistry.Append(bob->id, 1);
    bob->chemistry.Append(ann->id, 0);
    bob->chemistry.Append(joe->id, 1);
    ann->friendIds.push_back(dee->id);
    EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, ann);
    ASSERT_TRUE(dlg.Accept());
    EXPECT_EQ(joe->partnerId, dee->id);
    EXPECT_EQ(dee->partnerId, joe->id);
    EXPECT_EQ(dee->status, kStatusMarried);
    // Bob keeps both entries, in their order, and his type 0 for Ann, although Ann's entry for Bob
    // has type 1.
    ASSERT_EQ(bob->chemistry.Count(), 2u);
    EXPECT_EQ(bob->chemistry.At(0)->simId, ann->id);
    EXPECT_EQ(bob->chemistry.At(0)->type, 0);
    EXPECT_FALSE(dee->HasFriend(ann->id));
    EXPECT_EQ(ann->partnerId, joe->id);
}

// A Sim added with sign 0 has an empty sign name, and its sign combo shows "(none)". Accept then
// warns. No keeps the dialog open, and Accept returns false. Yes accepts and leaves the sign at 0.
TEST_F(EditingSafetyTest, ASimWithoutASignStaysWithoutOne) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Sim* cy = AddMember(registry, smith, "Cy", 0, true);
    ASSERT_EQ(cy->signName, "");
    EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, cy);
    EXPECT_EQ(std::string(dlg.Book()->BasicPage()->SignCombo()->GetStringSelection().utf8_str()), "(none)");
    const std::string warning =
        "If you don't select a Sign, this Sim will not be included in the Possible Friends Search. Continue?\n";
    wxTEST_DIALOG(EXPECT_FALSE(dlg.Accept()), ExpectMessageBox(wxID_NO, warning, "Warning!"));
    // The same dialog is accepted again, this time answering Yes.
    wxTEST_DIALOG(EXPECT_TRUE(dlg.Accept()), ExpectMessageBox(wxID_YES, warning, "Warning!"));
    EXPECT_EQ(cy->sign, 0);
    EXPECT_EQ(cy->signName, "");

    // A Sim with a sign can be given none.
    EditSimDialog leo(&frame, registry, &frame.CareerInfo().careers, ann);
    EXPECT_EQ(std::string(leo.Book()->BasicPage()->SignCombo()->GetStringSelection().utf8_str()), "Leo");
    leo.Book()->BasicPage()->SignCombo()->SetStringSelection("(none)");
    // Choosing "(none)" for a Sim that had a sign raises the same warning.
    wxTEST_DIALOG(EXPECT_TRUE(leo.Accept()), ExpectMessageBox(wxID_YES, warning, "Warning!"));
}

// Sim Status and Promote inside Edit Sim change only the dialog's own record. Destroying the
// dialog without Accept discards both. Accept writes the vampire flag and the new career level.
TEST_F(EditingSafetyTest, CancelOfTheEditSimDialogDropsSimStatusAndPromote) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    const CareerDefinition* career = FirstCareer(frame);
    ASSERT_NE(career, nullptr);
    ann->career.SetCareer(career, kLifeStageAdult, 3, false);
    auto vampire = Answer<SimStatusDialog>([](SimStatusDialog* d) {
        d->Box(1)->SetValue(true);
        d->Accept();
        return wxID_OK;
    });
    {
        EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, ann);
        wxTEST_DIALOG(PressSimStatus(&dlg), vampire);
        ASSERT_TRUE(dlg.Book()->CareerPage()->PromoteButton()->IsEnabled());
        PressPromote(&dlg);
        // The page's record shows level 4 while the Sim itself still has 3.
        EXPECT_EQ(dlg.Book()->CareerPage()->Record().level, 4);
        EXPECT_FALSE(ann->vampire);
        EXPECT_EQ(ann->career.level, 3);
    }  // cancelled
    EXPECT_FALSE(ann->vampire);
    EXPECT_EQ(ann->career.level, 3);

    EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, ann);
    wxTEST_DIALOG(PressSimStatus(&dlg), vampire);
    PressPromote(&dlg);
    ASSERT_TRUE(dlg.Accept());
    EXPECT_TRUE(ann->vampire);
    EXPECT_EQ(ann->career.level, 4);
}

// Ann is married to Joe, and Dee was released by ApplyMatch. Making Ann a Child asks about the
// partnership. With No, Accept returns true but Ann stays an Adult and the marriage stays. With
// Yes, the question names both Sims, Ann becomes a Child, and both partners become Single with no
// partner.
TEST_F(EditingSafetyTest, AMarriedSimMadeAChildIsAskedAboutThePartnership) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ApplyMatch(registry, *ann, kStatusMarried, joe->id);
    ASSERT_EQ(dee->partnerId, -1);
    {
        EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, ann);
        dlg.Book()->BasicPage()->SelectLifeStage(kLifeStageChild);
        wxTEST_DIALOG(EXPECT_TRUE(dlg.Accept()), ExpectMessageBox(wxID_NO, "", "Question"));
        EXPECT_EQ(ann->LifeStage(), kLifeStageAdult);
        EXPECT_EQ(ann->partnerId, joe->id);
        EXPECT_EQ(joe->partnerId, ann->id);
    }
    EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, ann);
    dlg.Book()->BasicPage()->SelectLifeStage(kLifeStageChild);
    std::string question;
    wxTEST_DIALOG(EXPECT_TRUE(dlg.Accept()), Answer<wxMessageDialog>([&](wxMessageDialog* box) {
                      question = std::string(box->GetMessage().utf8_str());
                      return wxID_YES;
                  }));
    EXPECT_NE(question.find("Ann Smith"), std::string::npos) << question;
    EXPECT_NE(question.find("Joe Jones"), std::string::npos) << question;
    EXPECT_EQ(ann->LifeStage(), kLifeStageChild);
    EXPECT_EQ(ann->partnerId, -1);
    EXPECT_EQ(ann->status, kStatusSingle);
    EXPECT_EQ(joe->partnerId, -1);
    EXPECT_EQ(joe->status, kStatusSingle);
}

// A chosen candidate that a filter removes from the list is no longer the partner, so Accept
// refuses. A filter that keeps the candidate listed keeps the choice, even after the family is
// chosen again.
TEST_F(EditingSafetyTest, MakeMatchNeverCommitsACandidateNoLongerListed) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    MakeMatchDialog match(&frame, registry, kStatusSingle, -1, ann, kLifeStageAdult);
    match.StatusCombo()->SetStringSelection("Married");
    match.ApplyStatus();
    match.ChooseFamily(SelectStarting(match.FamilyList(), "Jones"));
    match.ChooseCandidate(SelectStarting(match.CandidateList(), "Joe"));
    ASSERT_EQ(match.PartnerId(), joe->id);
    // Family and Friends: only Ann's family, and she has no friends there.
    match.Filter(0)->SetValue(true);
    match.Filter(2)->SetValue(true);
    match.ApplyFilters();
    // Both filters together leave nobody, because Ann has no friends in her own family.
    EXPECT_EQ(match.CandidateList()->GetCount(), 0u);
    EXPECT_EQ(match.PartnerId(), -1);
    wxTEST_DIALOG(EXPECT_FALSE(match.Accept()),
                  ExpectMessageBox(wxID_OK, "Please select a sim for the match.", "Message"));

    // A filter that keeps the candidate listed keeps it chosen.
    match.Filter(0)->SetValue(false);
    match.Filter(2)->SetValue(false);
    match.ApplyFilters();
    match.ChooseFamily(SelectStarting(match.FamilyList(), "Jones"));
    match.ChooseCandidate(SelectStarting(match.CandidateList(), "Joe"));
    match.Filter(1)->SetValue(true);  // gender: Joe is still listed
    match.ApplyFilters();
    // Choosing the same family again after the filter does not reset the chosen partner.
    match.ChooseFamily(SelectStarting(match.FamilyList(), "Jones"));
    EXPECT_EQ(match.PartnerId(), joe->id);
    EXPECT_TRUE(match.Accept());
}

// The member list's buttons act on the row the user chose, not on the top row selected when the
// dialog opens. Remove, Promote and Edit each name Cat, and the selection stays on Cat afterwards.
TEST_F(EditingSafetyTest, TheMemberListActsOnTheRowChosenAndNamesIt) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    AddMember(registry, smith, "Cat", kLeo, false);
    FamilyDialog dlg(&frame, registry, &frame.CareerInfo().careers, *smith);
    ASSERT_EQ(dlg.MemberList()->GetFirstSelected(), 0);  // the top row, preselected
    dlg.MemberList()->Select(2);                          // the user chooses Cat
    EXPECT_EQ(dlg.MemberList()->GetSelectedItemCount(), 1);
    wxTEST_DIALOG(dlg.RemoveMember(),
                  ExpectMessageBox(wxID_NO, "Are you sure you want to delete Cat Smith? This operation cannot be undone.",
                                   "Delete?"));
    wxTEST_DIALOG(dlg.PromoteMember(), ExpectMessageBox(wxID_OK, "Cat Smith is NOT promotable.", "Message"));
    std::string title;
    // The button with id 9 opens the Edit Sim dialog for the chosen member, whose title names Cat.
    wxTEST_DIALOG(ClickButton(dlg, 9), AnswerSim([&](EditSimDialog* d) {
                      title = std::string(d->GetTitle().utf8_str());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(title, "Editing Cat Smith");
    EXPECT_EQ(dlg.MemberList()->GetFirstSelected(), 2);
    EXPECT_EQ(dlg.MemberList()->GetSelectedItemCount(), 1);
}

}  // namespace

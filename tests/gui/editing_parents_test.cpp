// New members of a family being added or edited are Sims like any other while the
// family dialog is open: they can be matched, and mothers and fathers are set in
// the Edit Sim dialog, with the family tree's rules against loops.
#include "editing_support.h"
#include "lists_support.h"
#include "support/FrameFixture.h"

#include <wx/listbox.h>

namespace {

using namespace editing_test;
using namespace lists_test;

// Adds nothing to FrameTest; each test builds its own frame.
class ParentsTest : public FrameTest {};

// Sets Married, applies it, then selects the family and candidate whose rows start with the given
// names. It returns the result to use as the Make Match dialog's modal answer: wxID_OK only if
// Accept succeeds.
int MarryTo(MakeMatchDialog* match, const std::string& family, const std::string& first) {
    match->StatusCombo()->SetStringSelection("Married");
    match->ApplyStatus();
    match->ChooseFamily(SelectStarting(match->FamilyList(), family));
    match->ChooseCandidate(SelectStarting(match->CandidateList(), first));
    return match->Accept() ? wxID_OK : wxID_CANCEL;
}

// A family being added gets three new members, Lu, Max and Kid, and Kid's parents are typed in by
// name. Then Max, in row 1, is married to Lu. All of these links point at Sims that exist only in
// the open family dialog, and they must hold after Accept and after saving and loading.
TEST_F(ParentsTest, MembersOfANewFamilyMarryAndBecomeParentsBeforeItIsSaved) {
    NestrelFrame& frame = BuildEmptyFrame();
    std::vector<std::string> familiesOffered;
    wxTEST_DIALOG(frame.ProcessCommand(ID_ADD_FAMILY),
                  AnswerFamily([](FamilyDialog* dlg) {
                      dlg->NameField()->SetValue("Newbie");
                      dlg->NewMember();
                      dlg->NewMember();
                      dlg->NewMember();
                      dlg->EditMember(1);
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }),
                  AnswerSim([](EditSimDialog* d) { return NameAndOk(d, "Lu"); }),
                  AnswerSim([](EditSimDialog* d) { return NameAndOk(d, "Max"); }),
                  AnswerSim([](EditSimDialog* d) {
                      d->Book()->BasicPage()->MotherField()->SetValue("lu newbie");  // letter case aside
                      d->Book()->BasicPage()->FatherField()->SetValue("Max Newbie");
                      return NameAndOk(d, "Kid");
                  }),
                  AnswerSim([&](EditSimDialog* d) {
                      wxTEST_DIALOG(d->Book()->LovePage()->ChangeMatch(),
                                    Answer<MakeMatchDialog>([&](MakeMatchDialog* match) {
                                        for (unsigned i = 0; i < match->FamilyList()->GetCount(); ++i)
                                            familiesOffered.push_back(match->FamilyList()->GetString(i).ToStdString());
                                        return MarryTo(match, "Newbie", "Lu");
                                    }));
                      return d->Accept() ? wxID_OK : wxID_CANCEL;
                  }));
    // The frame started empty, so the only family Make Match can offer is the one still being
    // added.
    EXPECT_EQ(familiesOffered, std::vector<std::string>{"Newbie"});
    SimRegistry& registry = frame.Registry();
    Sim* lu = registry.FindSimByName("Lu Newbie");
    Sim* max = registry.FindSimByName("Max Newbie");
    Sim* kid = registry.FindSimByName("Kid Newbie");
    ASSERT_TRUE(lu && max && kid);
    EXPECT_EQ(max->partnerId, lu->id);
    EXPECT_EQ(lu->partnerId, max->id);
    EXPECT_EQ(lu->status, kStatusMarried);
    EXPECT_EQ(kid->mom.Sim(registry), lu);
    EXPECT_EQ(kid->dad.Sim(registry), max);

    // What the file keeps.
    const std::string path = root_ / "newbie.NBD";
    ASSERT_TRUE(frame.SaveTo(path));
    ASSERT_TRUE(frame.LoadFile(path));
    Sim* loadedKid = frame.Registry().FindSimByName("Kid Newbie");
    ASSERT_NE(loadedKid, nullptr);
    EXPECT_EQ(loadedKid->mom.ShownName(frame.Registry()), "Lu Newbie");
    EXPECT_EQ(loadedKid->dad.ShownName(frame.Registry()), "Max Newbie");
    EXPECT_EQ(frame.Registry().FindSimByName("Lu Newbie")->partnerId, frame.Registry().FindSimByName("Max Newbie")->id);
}

// Ann is Kia's mother. Setting Kia as Ann's mother, or Ann as her own father, is refused with a
// message and the dialog stays open. A mother given only as a name is then accepted with its
// surrounding spaces trimmed.
TEST_F(ParentsTest, EditSimRefusesLoopsAndTakesTypedInParents) {
    NestrelFrame& frame = BuildEmptyFrame();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    Sim* ann = AddMember(registry, smith, "Ann", kLeo, false);
    Sim* kia = AddMember(registry, smith, "Kia", kLeo, false);
    // This makes Ann Kia's mother, so Kia as Ann's mother would close a loop.
    kia->mom.SetSim(ann->id);
    // The family dialog is built directly and never accepted, so the Edit Sim result can only be
    // seen in its working copy, dlg.Work().
    FamilyDialog dlg(&frame, registry, &frame.CareerInfo().careers, *smith);
    // The message names the whole chain, from Ann back to Ann, with each Sim the parent of the
    // next.
    const std::string loop =
        "Kia Smith cannot be the mother of Ann Smith, who is her ancestor (each the parent of the next: "
        "Ann Smith > Kia Smith > Ann Smith).";
    // Her daughter as her mother, then herself as her father: both refused, the
    // dialog stays open; then a mother who is only a name is taken.
    wxTEST_DIALOG(dlg.EditMember(0), AnswerSim([](EditSimDialog* d) {
                      d->Book()->BasicPage()->MotherField()->SetValue("Kia Smith");
                      EXPECT_FALSE(d->Accept());
                      d->Book()->BasicPage()->MotherField()->SetValue("");
                      d->Book()->BasicPage()->FatherField()->SetValue("Ann Smith");
                      EXPECT_FALSE(d->Accept());
                      d->Book()->BasicPage()->FatherField()->SetValue("");
                      d->Book()->BasicPage()->MotherField()->SetValue("  Ruth Calloway ");
                      return NameAndOk(d, "Ann");
                  }),
                  ExpectMessageBox(wxID_OK, loop, "Message"),
                  ExpectMessageBox(wxID_OK, "A Sim cannot be its own father.", "Message"));
    const Sim* workAnn = dlg.Work().FindSim(ann->id);
    // A typed name that matches no Sim is stored as a name, not as a link to a Sim.
    EXPECT_FALSE(workAnn->mom.isSim);
    EXPECT_EQ(workAnn->mom.name, "Ruth Calloway");
    // An empty father field leaves no father at all, so the shown name is empty.
    EXPECT_EQ(workAnn->dad.ShownName(dlg.Work()), "");
    // Kia's own link was never touched.
    EXPECT_EQ(dlg.Work().FindSim(kia->id)->mom.Sim(dlg.Work())->id, ann->id);
}

}  // namespace

// The family dialog and the Edit Sim dialog driven through the main window's commands:
// adding and editing families, their OK checks, Remove, Promote, and the faults the
// editing rules guard against.
#include "editing_support.h"
#include "editing/SimStatusDialog.h"
#include <wx/checkbox.h>
#include "lists_support.h"
#include "reports/TextListDialog.h"
#include "storage/NeighborhoodFile.h"
#include "support/FrameFixture.h"

#include <cstdlib>

#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

using namespace editing_test;
using namespace lists_test;

// Returns the first career in the frame's career table whose noPartTimeTrack flag is clear, in
// table order, or nullptr when every career has that flag or the table is empty; the tests that
// take a career stop early on nullptr.
const CareerDefinition* PartTimeCareer(NestrelFrame& frame) {
    for (const CareerDefinition* def : frame.CareerInfo().careers)
        if (!def->noPartTimeTrack) return def;
    return nullptr;
}

// Each test starts from an empty frame built by the FrameTest fixture, so families and Sims come
// only from the helpers or the dialogs driven here.
class EditingTest : public FrameTest {
protected:
    NestrelFrame& Build() { return BuildEmptyFrame(); }
};

TEST_F(EditingTest, AddFamilyWithTwoMembersSavesAndLoadsTheirCareers) {
    NestrelFrame& frame = Build();
    const CareerDefinition* career = PartTimeCareer(frame);
    ASSERT_NE(career, nullptr) << "the shipped career file has a career with a part-time track";
    const std::string careerName = career->name;

    // The expectations are used in the order the dialogs open: the family dialog first, then one
    // Edit Sim dialog for each NewMember call made inside it, so the first NewMember gets the Nina
    // answer and the second gets the Ted answer.
    wxTEST_DIALOG(frame.ProcessCommand(ID_ADD_FAMILY),
                  AnswerFamily([](FamilyDialog* dlg) {
                      dlg->NameField()->SetValue("Newbie");
                      dlg->NewMember();
                      dlg->NewMember();
                      // Accept runs the OK checks and returns false on a refusal; mapping that to
                      // wxID_CANCEL means ProcessCommand applies the family only when every check
                      // passed.
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }),
                  AnswerSim([](EditSimDialog* dlg) { return NameAndOk(dlg, "Nina"); }),
                  AnswerSim([&](EditSimDialog* dlg) {
                      EditCareerInfoPage* page = dlg->Book()->CareerPage();
                      // The life stage is set on the basic page and again on the career page
                      // before the career is chosen, so the career page works from the teen stage
                      // and not the default.
                      dlg->Book()->BasicPage()->SelectLifeStage(kLifeStageTeen);
                      page->SetLifeStage(kLifeStageTeen);
                      page->CareerCombo()->SetStringSelection(wxString::FromUTF8(careerName));
                      // SetStringSelection raises no wxEVT_COMBOBOX, so the event is sent by hand
                      // to make the career page react to the new career before a level is picked.
                      wxCommandEvent chosen(wxEVT_COMBOBOX, 1);
                      page->CareerCombo()->GetEventHandler()->ProcessEvent(chosen);
                      // The test expects the second entry of the level list, index 1, to be stored
                      // as level 12 for a teen in this career.
                      page->LevelCombo()->SetSelection(1);
                      return NameAndOk(dlg, "Ted");
                  }));

    // After OK the frame is marked modified, both Sims are registered under the family's last
    // name, and the family list holds one row.
    EXPECT_TRUE(frame.IsModified());
    Sim* ted = frame.Registry().FindSimByName("Ted Newbie");
    ASSERT_NE(ted, nullptr);
    ASSERT_NE(frame.Registry().FindSimByName("Nina Newbie"), nullptr);
    EXPECT_EQ(ted->career.careerCode, career->enumValue);
    EXPECT_EQ(ted->career.level, 12);
    EXPECT_EQ(ted->LifeStage(), kLifeStageTeen);
    EXPECT_EQ(Rows(FamilyBox(frame)).size(), 1u);

    // Saving and reloading checks that the career code, level and teen life stage reach the file
    // and come back; Nina, whose life stage was never touched, loads as an adult.
    const std::string path = root_ / "newbie.NBD";
    ASSERT_TRUE(frame.SaveTo(path));
    ASSERT_TRUE(frame.LoadFile(path));
    Sim* loaded = frame.Registry().FindSimByName("Ted Newbie");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->career.careerCode, career->enumValue);
    EXPECT_EQ(loaded->career.level, 12);
    EXPECT_EQ(loaded->LifeStage(), kLifeStageTeen);
    Sim* nina = frame.Registry().FindSimByName("Nina Newbie");
    ASSERT_NE(nina, nullptr);
    EXPECT_EQ(nina->LifeStage(), kLifeStageAdult);
}

TEST_F(EditingTest, FileSavedAfterASequenceOfEditsPassesTheCheck) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    Sim* ann = AddMember(registry, smith, "Ann", kLeo, false);
    Sim* bob = AddMember(registry, smith, "Bob", kLeo, true);
    Family* jones = AddFamily(registry, "Jones");
    Sim* joe = AddMember(registry, jones, "Joe", kLeo, true);
    // Ann and Bob are both friends of Joe, Bob also has chemistry with Joe, and Ann is married to
    // Joe, so Bob's removal must strip links held on Joe's side.
    ann->AddFriend(registry, joe->id, true);
    bob->AddFriend(registry, joe->id, true);
    bob->AddChemistry(registry, joe->id, 1, true);
    ann->SetPartner(registry, kStatusMarried, joe->id);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Smith");
    // Rename a member and the family, add a member, remove a registered one.
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  AnswerFamily([&](FamilyDialog* dlg) {
                      // Dialogs open in this order: Edit Sim for row 0 (answered Anna), Edit Sim
                      // for the new member (answered Cleo), then the Delete? box for row 1, which
                      // is Bob, answered Yes.
                      dlg->EditMember(0);
                      dlg->NewMember();
                      dlg->MemberList()->Select(1);
                      dlg->RemoveMember();
                      dlg->NameField()->SetValue("Smythe");
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }),
                  AnswerSim([](EditSimDialog* d) { return NameAndOk(d, "Anna"); }),
                  AnswerSim([](EditSimDialog* d) { return NameAndOk(d, "Cleo"); }),
                  ExpectMessageBox(wxID_YES, "", "Delete?"));
    // Two members remain: Ann, renamed Anna, and the new Cleo; Bob is gone.
    ASSERT_EQ(smith->memberCount, 2);
    const std::string path = root_ / "edited.NBD";
    ASSERT_TRUE(frame.SaveTo(path));
    // Runs the command-line tool's check on the saved file; its output goes to check.txt under the
    // test root, and only the shell's exit status of 0 is asserted.
    const std::string command =
        std::string(NESTREL_CLI) + " --inst '" + installDir_ + "' check '" + path + "' > '" + (root_ / "check.txt") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_TRUE(frame.LoadFile(path));
    Sim* anna = frame.Registry().FindSimByName("Anna Smythe");
    Sim* joe2 = frame.Registry().FindSimByName("Joe Jones");
    ASSERT_NE(anna, nullptr);
    ASSERT_NE(joe2, nullptr);
    // After reload the marriage and Anna's friendship with Joe survive, while Joe's friendship and
    // chemistry with Bob went with Bob, leaving one friend and no chemistry.
    EXPECT_EQ(anna->partnerId, joe2->id);
    EXPECT_TRUE(joe2->HasFriend(anna->id));
    EXPECT_EQ(joe2->friendIds.size(), 1u);  // Bob went, and his link with him
    EXPECT_EQ(joe2->chemistry.Count(), 0u);
    EXPECT_NE(frame.Registry().FindSimByName("Cleo Smythe"), nullptr);
}

TEST_F(EditingTest, OkRefusalsOfTheFamilyDialog) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    AddMember(registry, smith, "Ann", kLeo, false);
    Family* jones = AddFamily(registry, "Jones");
    AddMember(registry, jones, "Joe", kLeo, true);

    // A new family with no name and no members; the empty name is refused first, and the missing
    // members only once a name is given, so the checks run in that order.
    Family fresh("", 99);
    FamilyDialog empty(&frame, registry, &frame.CareerInfo().careers, fresh);
    wxTEST_DIALOG(EXPECT_FALSE(empty.Accept()), ExpectMessageBox(wxID_OK, "Please enter a family name!", "Message"));
    empty.NameField()->SetValue("Brown");
    wxTEST_DIALOG(EXPECT_FALSE(empty.Accept()),
                  ExpectMessageBox(wxID_OK, "Please add at least one member to the family!", "Message"));

    FamilyDialog edit(&frame, registry, &frame.CareerInfo().careers, *smith);
    // The taken-name check skips the family being edited, so keeping its own name passes.
    EXPECT_TRUE(edit.Accept());  // its own name, unchanged
    edit.NameField()->SetValue("Jones");
    wxTEST_DIALOG(EXPECT_FALSE(edit.Accept()), ExpectMessageBox(wxID_OK, "This last name is already taken.", "Message"));
    edit.NameField()->SetValue("Sm]ith");
    wxTEST_DIALOG(EXPECT_FALSE(edit.Accept()),
                  ExpectMessageBox(wxID_OK, "A family name cannot hold the character ']'.", "Message"));
    // A name that differs from another family's only in letter case is taken too.
    edit.NameField()->SetValue("jones");
    wxTEST_DIALOG(EXPECT_FALSE(edit.Accept()), ExpectMessageBox(wxID_OK, "This last name is already taken.", "Message"));
    // Leading and trailing spaces are trimmed, giving "smithson"; letter case is kept, and it
    // clashes with no other family.
    edit.NameField()->SetValue("  smithson ");
    EXPECT_TRUE(edit.Accept());
    // Accept only records the change in Edit(); the registry changes when ApplyFamilyEdit runs,
    // and member full names then follow the new last name.
    EXPECT_EQ(smith->name, "Smith");  // the caller applies what OK hands back
    EXPECT_EQ(edit.Edit().nameAfter, "smithson");
    ASSERT_TRUE(ApplyFamilyEdit(registry, edit.Edit()));
    EXPECT_EQ(smith->name, "smithson");
    EXPECT_EQ(registry.FindSimByName("Ann smithson"), smith->members.At(0));
}

TEST_F(EditingTest, RemoveWithOneMemberAndPromoteMessages) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    Sim* ann = AddMember(registry, smith, "Ann", kLeo, false);
    const CareerDefinition* career = PartTimeCareer(frame);
    ASSERT_NE(career, nullptr);
    // Ann starts at level 3 in a career with a part-time track.
    ann->career.SetCareer(career, kLifeStageAdult, 3, false);

    FamilyDialog dlg(&frame, registry, &frame.CareerInfo().careers, *smith, ann->id);
    ASSERT_EQ(dlg.MemberList()->GetFirstSelected(), 0);
    // Remove first asks Delete?, and only after Yes refuses with the only-member message, so the
    // family keeps its one member.
    wxTEST_DIALOG(dlg.RemoveMember(), ExpectMessageBox(wxID_YES, "", "Delete?"),
                  ExpectMessageBox(wxID_OK, "Ann Smith is the only family member! If you would like to delete the whole "
                                            "family, please close the New Family Dialog and delete the last family "
                                            "member from the main menu.",
                                   "Message"));
    EXPECT_EQ(smith->memberCount, 1);

    // Both messages name the Sim; the promotion waits in the dialog's copy.
    const std::string promoted = std::string("Ann Smith was promoted in the field of ") + career->name + " to " +
                                 career->positions[3] + "! (Level 4)";
    // Ann has none of the friends her level needs: she is promoted after a Yes.
    wxTEST_DIALOG(dlg.PromoteMember(), ExpectMessageBox(wxID_YES, "", "Promotion"),
                  ExpectMessageBox(wxID_OK, promoted, "Promotion!"));
    // The promotion lands in the dialog's working copy: the copy reaches level 4 while the
    // registry's Ann stays at 3.
    Sim* copy = dlg.Work().FindSim(ann->id);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->career.level, 4);
    EXPECT_EQ(ann->career.level, 3);
    // With the copy put at level 10, the test expects the not-promotable message and no change to
    // the level.
    copy->career.SetCareer(career, kLifeStageAdult, 10, false);
    wxTEST_DIALOG(dlg.PromoteMember(), ExpectMessageBox(wxID_OK, "Ann Smith is NOT promotable.", "Message"));
    EXPECT_EQ(copy->career.level, 10);
}

TEST_F(EditingTest, FamilyFriendsListsTheFriendsOfTheLastRecount) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    Family* jones = AddFamily(registry, "Jones");
    Sim* ann = AddMember(registry, smith, "Ann", kLeo, false);
    Sim* bob = AddMember(registry, smith, "Bob", kLeo, true);
    Sim* zed = AddMember(registry, jones, "Zed", kVirgo, true);
    Sim* dee = AddMember(registry, jones, "Dee", kVirgo, false);
    // Ann's friend Zed and Bob's friend Dee count; Bob's friendship with Ann is left out because
    // she is a member, giving a total of 2.
    ann->AddFriend(registry, zed->id, true);
    bob->AddFriend(registry, dee->id, true);
    bob->AddFriend(registry, ann->id, true);  // a member is not a family friend
    FamilyDialog dlg(&frame, registry, &frame.CareerInfo().careers, *smith, ann->id);
    std::string title, heading, total;
    std::vector<std::string> names;
    // The button with id 7 opens the Family Friends list as a TextListDialog, which the answer
    // reads before closing it with OK.
    wxTEST_DIALOG(ClickButton(dlg, 7), Answer<TextListDialog>([&](TextListDialog* list) {
                      title = std::string(list->GetTitle().utf8_str());
                      // The heading is taken as the last static text that is not the total label;
                      // if there were more than one, the last would win.
                      for (wxWindow* child : list->GetChildren())
                          if (auto* text = dynamic_cast<wxStaticText*>(child); text && text != list->Total())
                              heading = std::string(text->GetLabel().utf8_str());
                      for (unsigned i = 0; i < list->List()->GetCount(); ++i)
                          names.emplace_back(list->List()->GetString(i).utf8_str());
                      total = std::string(list->Total()->GetLabel().utf8_str());
                      return wxID_OK;
                  }));
    EXPECT_EQ(title, "Family Friends");
    EXPECT_EQ(heading, "Smith family friends:");
    // The names come back in sorted order, Dee before Zed, whatever order the friendships were
    // added in.
    EXPECT_EQ(names, (std::vector<std::string>{"Dee Jones", "Zed Jones"}));  // sorted
    EXPECT_EQ(total, "Total: 2");
    // Showing the list also updates the family dialog's own friends label with the same count.
    EXPECT_EQ(std::string(dlg.FriendsLabel()->GetLabel().utf8_str()), "Family Friends: 2");
}

TEST_F(EditingTest, FamilyFriendsShowNamesStoredInTwoEncodings) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    // The family name holds a single Windows-1252 byte while the first name holds UTF-8 bytes, so
    // one full name joins two encodings.
    Family* munoz = AddFamily(registry, "Mu\xF1oz");  // read from a Windows-1252 file
    Sim* ann = AddMember(registry, smith, "Ann", kLeo, false);
    Sim* zoe = AddMember(registry, munoz, "Zo\xC3\xAB", kVirgo, false);  // typed in since (UTF-8)
    ann->AddFriend(registry, zoe->id, true);
    FamilyDialog dlg(&frame, registry, &frame.CareerInfo().careers, *smith, ann->id);
    std::vector<std::string> names;
    wxTEST_DIALOG(ClickButton(dlg, 7), Answer<TextListDialog>([&](TextListDialog* list) {
                      for (unsigned i = 0; i < list->List()->GetCount(); ++i)
                          names.emplace_back(list->List()->GetString(i).utf8_str());
                      return wxID_OK;
                  }));
    // The list shows the whole name as UTF-8, so the Windows-1252 part is converted rather than
    // copied byte for byte.
    EXPECT_EQ(names, (std::vector<std::string>{"Zo\xC3\xAB Mu\xC3\xB1oz"}));
}

TEST_F(EditingTest, NewThenCancelKeepsTheCounterAndAddsNoRow) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    AddMember(registry, smith, "Ann", kLeo, false);
    FamilyDialog dlg(&frame, registry, &frame.CareerInfo().careers, *smith);
    // The counter is read before either NewMember call, so the expected id below counts both
    // calls.
    const int32_t before = frame.Context().counters.simCounter;
    wxTEST_DIALOG(dlg.NewMember(), AnswerSim([](EditSimDialog*) { return wxID_CANCEL; }));
    // A cancelled Edit Sim adds no row; the family still lists Ann only.
    EXPECT_EQ(dlg.MemberList()->GetItemCount(), 1);
    wxTEST_DIALOG(dlg.NewMember(), AnswerSim([](EditSimDialog* d) { return NameAndOk(d, "Bea"); }));
    ASSERT_EQ(dlg.MemberList()->GetItemCount(), 2);
    ASSERT_NE(dlg.Work().FindSimByName("Bea Smith"), nullptr);
    // The test expects Bea's id to be two past the counter read before both NewMember calls, the
    // first of which was cancelled.
    EXPECT_EQ(dlg.Work().FindSimByName("Bea Smith")->id, before + 2);
}

TEST_F(EditingTest, RenamingOntoAnotherMemberOrPendingSimIsRefused) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    Sim* ann = AddMember(registry, smith, "Ann", kLeo, false);
    AddMember(registry, smith, "Bob", kLeo, true);
    FamilyDialog dlg(&frame, registry, &frame.CareerInfo().careers, *smith);
    const std::string taken = "This Sim already exists in the family. Please specify a new name.";
    // Renaming Ann to Bob clashes with an existing member; the refusal keeps Ann's name in both
    // the registry and the working copy.
    wxTEST_DIALOG(dlg.EditMember(0), AnswerSim([](EditSimDialog* d) { return NameAndOk(d, "Bob"); }),
                  ExpectMessageBox(wxID_OK, taken, "Message"));
    EXPECT_EQ(ann->firstName, "Ann");
    // Two new members with one first name.
    wxTEST_DIALOG(dlg.NewMember(), AnswerSim([](EditSimDialog* d) { return NameAndOk(d, "Cleo"); }));
    // A second new member named Cleo clashes with the first one, still pending in the dialog, and
    // is refused, leaving three rows: Ann, Bob and Cleo.
    wxTEST_DIALOG(dlg.NewMember(), AnswerSim([](EditSimDialog* d) { return NameAndOk(d, "Cleo"); }),
                  ExpectMessageBox(wxID_OK, taken, "Message"));
    EXPECT_EQ(dlg.MemberList()->GetItemCount(), 3);
    EXPECT_EQ(dlg.Work().FindSim(ann->id)->firstName, "Ann");
}

TEST_F(EditingTest, NoSignAnsweredNoWritesNothing) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    Sim* ann = AddMember(registry, smith, "Ann", kLeo, false);
    EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, ann);
    EXPECT_EQ(std::string(dlg.GetTitle().utf8_str()), "Editing Ann Smith");
    dlg.Book()->BasicPage()->FirstName()->SetValue("Annie");
    dlg.Book()->BasicPage()->AgeCombo()->SetSelection(kLifeStageChild);
    // Clearing the sign makes Accept ask a Warning! question; No leaves Accept false with nothing
    // written to Ann.
    dlg.Book()->BasicPage()->SignCombo()->SetSelection(wxNOT_FOUND);
    wxTEST_DIALOG(EXPECT_FALSE(dlg.Accept()), ExpectMessageBox(wxID_NO, "", "Warning!"));
    EXPECT_EQ(ann->firstName, "Ann");
    EXPECT_EQ(ann->LifeStage(), kLifeStageAdult);
    // Answered Yes, Accept writes the new first name and the child life stage, and the registry
    // finds Ann under her new full name.
    wxTEST_DIALOG(EXPECT_TRUE(dlg.Accept()), ExpectMessageBox(wxID_YES, "", "Warning!"));
    EXPECT_EQ(ann->firstName, "Annie");
    EXPECT_EQ(ann->LifeStage(), kLifeStageChild);  // through the career page, never visited
    EXPECT_EQ(registry.FindSimByName("Annie Smith"), ann);
}

TEST_F(EditingTest, OkWithAnEmptyCareerTableKeepsTheCareer) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    Sim* ann = AddMember(registry, smith, "Ann", kLeo, false);
    // Ann gets career code 7 at level 5 directly, with no career table entry behind it.
    ann->career = SimCareerData(kLifeStageAdult, 7, 5);
    CareerList empty;
    EditSimDialog dlg(&frame, registry, &empty, ann);
    // With an empty career table the dialog still accepts and leaves the code and level as they
    // were.
    ASSERT_TRUE(dlg.Accept());
    EXPECT_EQ(ann->career.careerCode, 7);
    EXPECT_EQ(ann->career.level, 5);
}

TEST_F(EditingTest, RemovingTheLastRegisteredMemberKeepsTheFamilyForTheNewOnes) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    AddMember(registry, smith, "Ann", kLeo, false);
    Family* jones = AddFamily(registry, "Jones");
    Sim* joe = AddMember(registry, jones, "Joe", kLeo, true);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Smith");

    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  AnswerFamily([&](FamilyDialog* dlg) {
                      // The new member is added before the removal so the list has two rows;
                      // Select(0) then picks Ann, the only registered member.
                      dlg->NewMember();
                      dlg->MemberList()->Select(0);
                      dlg->RemoveMember();
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }),
                  AnswerSim([&](EditSimDialog* d) { return NameAndOk(d, "Kid"); }),
                  ExpectMessageBox(wxID_YES, "", "Delete?"));
    // The family stays in the registry because the pending Kid is added; Ann is gone and the frame
    // is marked modified.
    ASSERT_TRUE(registry.families.Contains(smith));
    EXPECT_EQ(smith->memberCount, 1);
    EXPECT_NE(registry.FindSimByName("Kid Smith"), nullptr);
    EXPECT_EQ(registry.FindSimByName("Ann Smith"), nullptr);
    EXPECT_TRUE(frame.IsModified());

    // Cancelled after its only registered member went: the family and its member stay.
    frame.SetModified(false);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Jones");
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  AnswerFamily([&](FamilyDialog* dlg) {
                      dlg->NewMember();
                      dlg->MemberList()->Select(0);
                      dlg->RemoveMember();
                      return wxID_CANCEL;
                  }),
                  AnswerSim([&](EditSimDialog* d) { return NameAndOk(d, "Jim"); }),
                  ExpectMessageBox(wxID_YES, "", "Delete?"));
    // After Cancel, the removal of Joe and the pending Jim are both dropped: Joe remains the only
    // member of Jones.
    EXPECT_TRUE(registry.families.Contains(jones));
    EXPECT_EQ(registry.FindSimByName("Jim Jones"), nullptr);
    EXPECT_EQ(registry.FindSimByName("Joe Jones"), joe);
    EXPECT_EQ(jones->memberCount, 1);
    EXPECT_FALSE(frame.IsModified());
}

TEST_F(EditingTest, SimStatusIsWrittenOnlyByOk) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    Family* smith = AddFamily(registry, "Smith");
    Sim* ann = AddMember(registry, smith, "Ann", kLeo, false);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Smith");
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  AnswerFamily([&](FamilyDialog* dlg) {
                      dlg->EditMember(0);
                      return wxID_CANCEL;
                  }),
                  AnswerSim([&](EditSimDialog* d) {
                      // The button event with id 8, sent to the basic page's handler, opens the
                      // SimStatusDialog answered below.
                      wxCommandEvent press(wxEVT_BUTTON, 8);
                      d->Book()->BasicPage()->GetEventHandler()->ProcessEvent(press);
                      return wxID_CANCEL;
                  }),
                  Answer<SimStatusDialog>([](SimStatusDialog* d) {
                      // The test expects the status box at index 1 to set Ann's vampire flag once
                      // every dialog in the chain is accepted.
                      d->Box(1)->SetValue(true);
                      d->Accept();
                      return wxID_OK;
                  }));
    // Cancelling the Edit Sim dialog drops what "Sim Status" changed.
    EXPECT_FALSE(ann->vampire);
    EXPECT_FALSE(frame.IsModified());

    // In the second run the Edit Sim and family dialogs both accept, so the status change reaches
    // Ann and the frame is marked modified.
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  AnswerFamily([&](FamilyDialog* dlg) {
                      dlg->EditMember(0);
                      return dlg->Accept() ? wxID_OK : wxID_CANCEL;
                  }),
                  AnswerSim([&](EditSimDialog* d) {
                      wxCommandEvent press(wxEVT_BUTTON, 8);
                      d->Book()->BasicPage()->GetEventHandler()->ProcessEvent(press);
                      return d->Accept() ? wxID_OK : wxID_CANCEL;
                  }),
                  Answer<SimStatusDialog>([](SimStatusDialog* d) {
                      d->Box(1)->SetValue(true);
                      d->Accept();
                      return wxID_OK;
                  }));
    EXPECT_TRUE(ann->vampire);
    EXPECT_TRUE(frame.IsModified());
}

}  // namespace

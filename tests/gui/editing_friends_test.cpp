// The Edit Sim dialog's friends and love pages, the friend and chemistry pickers, Make
// Match, and the main window's edit-friends and edit-chemistry buttons.
#include <cstdlib>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "editing_support.h"
#include "reports/SimSearchDialog.h"
#include "lists_support.h"
#include "support/FrameFixture.h"

namespace {

using namespace editing_test;
using namespace lists_test;

class FriendsEditingTest : public FrameTest {
protected:
    Family* smith = nullptr;
    Family* jones = nullptr;
    Sim* ann = nullptr;
    Sim* bob = nullptr;
    Sim* joe = nullptr;
    Sim* dee = nullptr;

    // Clears the registry before adding the four Sims, so every family and Sim the tests see comes
    // from here. Marking the frame unmodified afterwards lets a test tell whether a dialog under
    // test set the modified flag. Refreshing the families lets ChooseFamily find "Smith" in the
    // frame's list.
    NestrelFrame& Build() {
        NestrelFrame& frame = BuildFrame();
        SimRegistry& registry = frame.Registry();
        registry.Clear();
        smith = AddFamily(registry, "Smith");
        jones = AddFamily(registry, "Jones");
        ann = AddMember(registry, smith, "Ann", kLeo, false);
        bob = AddMember(registry, smith, "Bob", kLeo, true);
        joe = AddMember(registry, jones, "Joe", kVirgo, true);
        dee = AddMember(registry, jones, "Dee", kVirgo, false);
        frame.SetModified(false);
        frame.RefreshFamilies();
        return frame;
    }
};

// Ann starts with Dee as a friend. The picker adds Joe twice and then removes Dee, so the page
// shows one friend. The Sims change only when the Edit Sim dialog's Accept runs.
TEST_F(FriendsEditingTest, FriendsAddedAndRemovedOnThePageShowOnBothSims) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->AddFriend(registry, dee->id, true);
    EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, ann);
    EditFriendsPage* page = dlg.Book()->FriendsPage();
    EXPECT_EQ(page->FriendList()->GetItemCount(), 1);
    // wxTEST_DIALOG runs ModifyFriends and answers the modal FriendPickerDialog it opens with the
    // lambda. The lambda's return value becomes the picker's modal result.
    wxTEST_DIALOG(page->ModifyFriends(), Answer<FriendPickerDialog>([](FriendPickerDialog* picker) {
                      // The Sim's own family is not offered.
                      EXPECT_EQ(SelectStarting(picker->FamilyColumn(), "Smith"), -1);
                      PickMember(picker, "Jones", "Joe");
                      // Adding the same Sim twice must not duplicate it. The selected column then
                      // holds Dee, from before, and Joe once, which makes 2.
                      PickMember(picker, "Jones", "Joe");  // twice: one entry
                      EXPECT_EQ(picker->SelectedColumn()->GetCount(), 2u);
                      // Removing Dee leaves Joe as the only entry, which is why the count label
                      // then reads "1".
                      picker->RemoveSelectedAt(SelectStarting(picker->SelectedColumn(), "Dee"));
                      return wxID_OK;
                  }));
    EXPECT_EQ(std::string(page->CountLabel()->GetLabel().utf8_str()), "1");
    // Nothing reaches the Sims before the dialog's OK.
    EXPECT_TRUE(dee->HasFriend(ann->id));
    EXPECT_FALSE(joe->HasFriend(ann->id));
    // Accept writes both sides. Ann's list becomes exactly {Joe}, Joe gains Ann, and Dee loses
    // Ann.
    ASSERT_TRUE(dlg.Accept());
    EXPECT_EQ(ann->friendIds, std::vector<int32_t>{joe->id});
    EXPECT_TRUE(joe->HasFriend(ann->id));
    EXPECT_FALSE(dee->HasFriend(ann->id));
}

// The frame's edit-friends and edit-chemistry buttons act on the Sim selected in the frame.
// Cancelling either picker must leave every Sim and the modified flag untouched. A later accepted
// chemistry edit writes both sides and marks the frame modified.
TEST_F(FriendsEditingTest, CancelledPickersLeaveEverySimAsItWas) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->AddFriend(registry, joe->id, true);
    ann->AddChemistry(registry, joe->id, 1, true);
    ChooseFamily(frame, "Smith");
    SimBox(frame)->SetSelection(0);
    // A copy is taken because ann->friendIds is compared after the cancelled picker. Comparing the
    // vector with itself would prove nothing.
    const std::vector<int32_t> friendsBefore = ann->friendIds;
    // The frame's buttons, cancelled after changes in the pickers.
    wxTEST_DIALOG(Press(frame, ID_EDIT_FRIENDS), Answer<FriendPickerDialog>([](FriendPickerDialog* picker) {
                      PickMember(picker, "Jones", "Dee");
                      picker->RemoveSelectedAt(SelectStarting(picker->SelectedColumn(), "Joe"));
                      return wxID_CANCEL;
                  }));
    // The chemistry button is answered with the picker handler and with AnswerChemistryType(2), in
    // the order they are listed.
    wxTEST_DIALOG(Press(frame, ID_EDIT_CHEMISTRY),
                  Answer<ChemistryPickerDialog>([](ChemistryPickerDialog* picker) {
                      PickMember(picker, "Jones", "Dee");
                      picker->RemoveSelectedAt(SelectStarting(picker->SelectedColumn(), "Joe"));
                      return wxID_CANCEL;
                  }),
                  AnswerChemistryType(2));
    Sim* selected = frame.Registry().FindSim(ann->id);
    ASSERT_EQ(selected, ann);
    EXPECT_EQ(ann->friendIds, friendsBefore);
    EXPECT_TRUE(joe->HasFriend(ann->id));
    EXPECT_FALSE(dee->HasFriend(ann->id));
    EXPECT_TRUE(ann->chemistry.Contains(joe->id));
    EXPECT_FALSE(ann->chemistry.Contains(dee->id));
    EXPECT_FALSE(dee->chemistry.Contains(ann->id));
    // Two cancelled pickers in a row must not mark the frame modified either.
    EXPECT_FALSE(frame.IsModified());

    // Accepted, the chemistry is written on both sides and the star shows it.
    wxTEST_DIALOG(Press(frame, ID_EDIT_CHEMISTRY),
                  Answer<ChemistryPickerDialog>([](ChemistryPickerDialog* picker) {
                      PickMember(picker, "Jones", "Dee");
                      return wxID_OK;
                  }),
                  AnswerChemistryType(2));
    ASSERT_TRUE(ann->chemistry.Contains(dee->id));
    // The type given through AnswerChemistryType is the one stored on Ann's new entry for Dee.
    EXPECT_EQ(ann->chemistry.Find(dee->id)->type, 2);
    EXPECT_TRUE(dee->chemistry.Contains(ann->id));
    EXPECT_TRUE(frame.IsModified());
}

// Joe starts committed to Dee. Marrying Ann to Joe on the love page shows the match at once, but
// Dee keeps Joe until Accept. After Accept Dee is released: partner -1 and status Single.
TEST_F(FriendsEditingTest, MarryingFreesThePartnersFormerPartner) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    joe->SetPartner(registry, kStatusCommitted, dee->id);
    EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, ann);
    EditMatchPage* page = dlg.Book()->LovePage();
    // The steps follow the dialog's order: choose a status and apply it, then a family, then a
    // candidate. The modal result is wxID_OK only when the match dialog's Accept succeeds.
    wxTEST_DIALOG(page->ChangeMatch(), Answer<MakeMatchDialog>([](MakeMatchDialog* match) {
                      match->StatusCombo()->SetStringSelection("Married");
                      match->ApplyStatus();
                      match->ChooseFamily(SelectStarting(match->FamilyList(), "Jones"));
                      match->ChooseCandidate(SelectStarting(match->CandidateList(), "Joe"));
                      return match->Accept() ? wxID_OK : wxID_CANCEL;
                  }));
    // The love page's label shows the chosen partner as first and last name.
    EXPECT_EQ(std::string(page->MatchLabel()->GetLabel().utf8_str()), "Joe Jones");
    EXPECT_EQ(dee->partnerId, joe->id);  // nothing written before OK
    ASSERT_TRUE(dlg.Accept());
    EXPECT_EQ(ann->partnerId, joe->id);
    EXPECT_EQ(joe->partnerId, ann->id);
    // Joe takes the status chosen in Make Match, replacing his Committed status with Dee.
    EXPECT_EQ(joe->status, kStatusMarried);
    EXPECT_EQ(dee->partnerId, -1);
    EXPECT_EQ(dee->status, kStatusSingle);
}

// The status combo's entries depend on the life stage given to the constructor. Starting from
// kStatusNone leaves nothing selected. Accept without a chosen Sim shows a message and returns
// false. The candidate list never includes the Sim being matched.
TEST_F(FriendsEditingTest, MakeMatchOffersStatusesByLifeStageAndInsistsOnASim) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    // Collects the combo's strings in list order, so the comparisons check the order as well as
    // the entries.
    auto texts = [](wxComboBox* combo) {
        std::vector<std::string> t;
        for (unsigned i = 0; i < combo->GetCount(); ++i) t.push_back(std::string(combo->GetString(i).utf8_str()));
        return t;
    };
    // -1 is passed as the partner id, the value the tests read elsewhere as "no partner".
    MakeMatchDialog teen(&frame, registry, kStatusSingle, -1, ann, kLifeStageTeen);
    EXPECT_EQ(texts(teen.StatusCombo()), (std::vector<std::string>{"Committed", "Single", "Matched up"}));
    MakeMatchDialog child(&frame, registry, kStatusSingle, -1, ann, kLifeStageChild);
    // A child is offered no Committed entry, unlike the teen above.
    EXPECT_EQ(texts(child.StatusCombo()), (std::vector<std::string>{"Single", "Matched up"}));

    MakeMatchDialog none(&frame, registry, kStatusNone, -1, ann, kLifeStageAdult);
    EXPECT_EQ(none.StatusCombo()->GetSelection(), wxNOT_FOUND);
    wxTEST_DIALOG(EXPECT_FALSE(none.Accept()),
                  ExpectMessageBox(wxID_OK, "Please select a sim for the match.", "Message"));
    // With the gender filter on, only one Smith remains a candidate.
    none.Filter(1)->SetValue(true);  // gender
    none.ApplyFilters();
    none.ChooseFamily(SelectStarting(none.FamilyList(), "Smith"));
    EXPECT_EQ(none.CandidateList()->GetCount(), 1u);  // Bob: never Ann herself
}

// The picker's search button opens a SimSearchDialog without the main window's two action buttons.
// Choosing a result shows that Sim in the picker's member column but adds nothing. ShowSim returns
// false for an unknown id and for a member of the Sim's own family.
TEST_F(FriendsEditingTest, PickerSearchOpensTheSimpleSearchAndShowsThePickedSim) {
    NestrelFrame& frame = Build();
    EditSimDialog dlg(&frame, frame.Registry(), &frame.CareerInfo().careers, ann);
    // The picker starts with an empty id list, so Ids() is empty until AddMemberAt runs.
    FriendPickerDialog picker(&dlg, frame.Registry(), {}, ann);
    bool actionsShown = true;
    wxTEST_DIALOG(ClickButton(picker, 3), Answer<SimSearchDialog>([&](SimSearchDialog* search) {
                      // FindWindow returns null for both ids when those buttons are absent, which
                      // leaves actionsShown false.
                      actionsShown = search->FindWindow(5) || search->FindWindow(6);
                      search->NameField()->SetValue("dee");
                      ClickButton(*search, 4);  // Go
                      search->Results()->SetSelection(0);
                      return wxID_OK;
                  }));
    EXPECT_FALSE(actionsShown) << "Info... and Family... belong to the main window's search";
    // The picked Sim is shown, ready to be added; nothing is added by the search.
    EXPECT_TRUE(picker.Ids().empty());
    ASSERT_NE(picker.MemberColumn()->GetSelection(), wxNOT_FOUND);
    // The search only selects the row; the add is a separate step, taken here explicitly.
    picker.AddMemberAt(picker.MemberColumn()->GetSelection());
    EXPECT_EQ(picker.Ids(), std::vector<int32_t>{dee->id});
    // 4242 is an id no Sim in this four-Sim registry has.
    EXPECT_FALSE(picker.ShowSim(4242));
    EXPECT_FALSE(picker.ShowSim(ann->id)) << "the Sim's own family is not offered";
}

// A new member created in the family dialog gets a friend (Joe) and a marriage (Dee) from its own
// Edit Sim dialog, then the family dialog is cancelled. Afterwards no Sim holds the new id in any
// link, and the registry has no Sim with it.
TEST_F(FriendsEditingTest, CancelledFamilyDialogLeavesNoIdOfItsNewMember) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ChooseFamily(frame, "Smith");
    int32_t newId = -1;
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY),
                  AnswerFamily([&](FamilyDialog* dlg) {
                      // NewMember opens the Edit Sim dialog answered by AnswerSim below. The new
                      // Sim exists only in the family dialog's working copy, Work(), so its id is
                      // read from there.
                      dlg->NewMember();
                      newId = dlg->Work().FindSimByName("Kid Smith")->id;
                      return wxID_CANCEL;
                  }),
                  AnswerSim([&](EditSimDialog* d) {
                      // The pickers open from inside the Edit Sim dialog, so they need a nested
                      // wxTEST_DIALOG of their own.
                      wxTEST_DIALOG(d->Book()->FriendsPage()->ModifyFriends(),
                                    Answer<FriendPickerDialog>([](FriendPickerDialog* picker) {
                                        PickMember(picker, "Jones", "Joe");
                                        return wxID_OK;
                                    }));
                      wxTEST_DIALOG(d->Book()->LovePage()->ChangeMatch(), Answer<MakeMatchDialog>([](MakeMatchDialog* match) {
                                        match->StatusCombo()->SetStringSelection("Married");
                                        match->ApplyStatus();
                                        match->ChooseFamily(SelectStarting(match->FamilyList(), "Jones"));
                                        match->ChooseCandidate(SelectStarting(match->CandidateList(), "Dee"));
                                        return match->Accept() ? wxID_OK : wxID_CANCEL;
                                    }));
                      return NameAndOk(d, "Kid");
                  }));
    // Makes sure the new member was found in the working copy, so the loop below checks a real id
    // and not -1.
    ASSERT_NE(newId, -1);
    for (Sim* other : {ann, bob, joe, dee}) {
        EXPECT_FALSE(other->HasFriend(newId)) << other->firstName;
        EXPECT_NE(other->partnerId, newId) << other->firstName;
        EXPECT_FALSE(other->chemistry.Contains(newId)) << other->firstName;
    }
    // Dee still shows Single: the marriage made inside the cancelled family dialog never reached
    // her.
    EXPECT_EQ(dee->status, kStatusSingle);
    EXPECT_EQ(registry.FindSim(newId), nullptr);
}

// One Edit Sim session adds Joe as a friend and drops Bob, adds chemistry with Dee and drops
// Bob's, and marries Ann to Joe. The saved file must pass the command-line check and load back
// with both sides of every link.
TEST_F(FriendsEditingTest, LinksMadeAndRemovedSurviveSaveAndLoadOnBothSides) {
    NestrelFrame& frame = Build();
    SimRegistry& registry = frame.Registry();
    ann->AddFriend(registry, bob->id, true);
    ann->AddChemistry(registry, bob->id, 0, true);
    joe->SetPartner(registry, kStatusCommitted, dee->id);
    {
        EditSimDialog dlg(&frame, registry, &frame.CareerInfo().careers, ann);
        wxTEST_DIALOG(dlg.Book()->FriendsPage()->ModifyFriends(), Answer<FriendPickerDialog>([](FriendPickerDialog* picker) {
                          PickMember(picker, "Jones", "Joe");
                          picker->RemoveSelectedAt(SelectStarting(picker->SelectedColumn(), "Bob"));
                          return wxID_OK;
                      }));
        wxTEST_DIALOG(dlg.Book()->LovePage()->ModifyChemistry(),
                      Answer<ChemistryPickerDialog>([](ChemistryPickerDialog* picker) {
                          PickMember(picker, "Jones", "Dee");
                          picker->RemoveSelectedAt(SelectStarting(picker->SelectedColumn(), "Bob"));
                          return wxID_OK;
                      }),
                      AnswerChemistryType(1));
        wxTEST_DIALOG(dlg.Book()->LovePage()->ChangeMatch(), Answer<MakeMatchDialog>([](MakeMatchDialog* match) {
                          match->StatusCombo()->SetStringSelection("Married");
                          match->ApplyStatus();
                          match->ChooseFamily(SelectStarting(match->FamilyList(), "Jones"));
                          match->ChooseCandidate(SelectStarting(match->CandidateList(), "Joe"));
                          return match->Accept() ? wxID_OK : wxID_CANCEL;
                      }));
        ASSERT_TRUE(dlg.Accept());
    }
    const std::string path = root_ / "links.NBD";
    ASSERT_TRUE(frame.SaveTo(path));
    // Runs the command-line tool's check on the saved file, sending all of its output to
    // check.txt. A zero exit status is expected, and the command is printed if the check fails.
    const std::string command = std::string(NESTREL_CLI) + " --inst '" + installDir_ + "' check '" + path + "' > '" +
                                (root_ / "check.txt") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_TRUE(frame.LoadFile(path));
    // After loading, the Sims are looked up again by name; the pointers set by Build are not used
    // from here on.
    SimRegistry& loaded = frame.Registry();
    Sim* a = loaded.FindSimByName("Ann Smith");
    Sim* b = loaded.FindSimByName("Bob Smith");
    Sim* j = loaded.FindSimByName("Joe Jones");
    Sim* d = loaded.FindSimByName("Dee Jones");
    ASSERT_TRUE(a && b && j && d);
    EXPECT_TRUE(a->HasFriend(j->id) && j->HasFriend(a->id));
    EXPECT_FALSE(a->HasFriend(b->id) || b->HasFriend(a->id));
    EXPECT_TRUE(a->chemistry.Contains(d->id) && d->chemistry.Contains(a->id));
    EXPECT_FALSE(a->chemistry.Contains(b->id) || b->chemistry.Contains(a->id));
    EXPECT_EQ(a->partnerId, j->id);
    EXPECT_EQ(j->partnerId, a->id);
    // Dee, committed to Joe before the session, is saved and loaded as released.
    EXPECT_EQ(d->partnerId, -1);
    EXPECT_EQ(d->status, kStatusSingle);
}

}  // namespace

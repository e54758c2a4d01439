/*
 * These tests cover the Edit menu's undo history. A small neighborhood with cross-family links is
 * built, and commands such as Delete Sim and Evict run with their confirm boxes answered. After
 * each step, the tests check the registry, the Undo/Redo labels and enabled state, and the
 * modified flag. Menu items are read only after the Edit menu has been opened through OpenMenu.
 * The history's byte budget, step count and saved-state mark are read and set directly through
 * frame.History().
 */
#include <wx/menu.h>

#include "app/CommandIds.h"
#include "lists_support.h"
#include "storage/NeighborhoodSnapshot.h"
#include "support/FrameFixture.h"

using namespace lists_test;

namespace {

class HistoryWindowTest : public FrameTest {
protected:
    /// Lee: Ann married to Bob, Ann a friend of Cy in another family, with chemistry.
    NestrelFrame& BuildLees() {
        // Each link set below points at Ann from another Sim: Bob's partner, Cy's friend, Cy's
        // chemistry and Cy's mom. These are the links an undone delete has to put back.
        NestrelFrame& frame = BuildEmptyFrame();
        SimRegistry& reg = frame.Registry();
        Family* lee = AddFamily(reg, "Lee");
        Family* kay = AddFamily(reg, "Kay");
        ann = AddMember(reg, lee, "Ann", kLeo, false);
        bob = AddMember(reg, lee, "Bob", kLibra, true);
        cy = AddMember(reg, kay, "Cy", kVirgo, true);
        ann->SetPartner(reg, 1, bob->id);
        ann->AddFriend(reg, cy->id, true);
        ann->AddChemistry(reg, cy->id, 2, true);
        cy->mom.SetSim(ann->id);
        frame.RefreshFamilies();
        return frame;
    }
    /// The Edit menu's item of that id, as the menu shows it once opened.
    wxString ItemText(NestrelFrame& frame, int id) {
        // Both helpers open the menu before each read, so every check goes through the same
        // opening step the player triggers.
        OpenMenu(frame.GetMenuBar()->FindMenu("Edit"));
        return frame.GetMenuBar()->FindItem(id)->GetItemLabel();
    }
    bool ItemEnabled(NestrelFrame& frame, int id) {
        OpenMenu(frame.GetMenuBar()->FindMenu("Edit"));
        return frame.GetMenuBar()->IsEnabled(id);
    }
    Sim *ann = nullptr, *bob = nullptr, *cy = nullptr;
};

TEST_F(HistoryWindowTest, EditMenuSitsBetweenFileAndShowAndStartsDisabled) {
    NestrelFrame& frame = BuildLees();
    wxMenuBar* bar = frame.GetMenuBar();
    EXPECT_EQ(bar->FindMenu("Edit"), bar->FindMenu("File") + 1);
    EXPECT_EQ(bar->FindMenu("Show"), bar->FindMenu("Edit") + 1);
    EXPECT_FALSE(ItemEnabled(frame, ID_UNDO));
    EXPECT_FALSE(ItemEnabled(frame, ID_REDO));
    // With nothing to undo, the label carries no action name, only the accelerator.
    EXPECT_EQ(ItemText(frame, ID_UNDO), "&Undo\tCtrl+Z");
}

TEST_F(HistoryWindowTest, UndoAfterDeleteBringsTheSimBackWithItsLinks) {
    NestrelFrame& frame = BuildLees();
    // A text snapshot of the whole neighborhood, compared after undo to prove it is restored
    // exactly.
    const std::string before = DescribeNeighborhood(frame.Registry());
    // The id is kept so the Sim can be looked up again after the delete and undo, through FindSim
    // rather than the ann pointer.
    const int32_t annId = ann->id;
    ChooseFamily(frame, "Lee");
    ChooseSim(frame, "Ann");
    wxTEST_DIALOG(frame.ProcessCommand(ID_DELETE_SIM),
                  ExpectMessageBox(wxID_YES, "", "Delete Item"));
    ASSERT_EQ(frame.Registry().FindSim(annId), nullptr);
    EXPECT_TRUE(frame.IsModified());
    EXPECT_EQ(ItemText(frame, ID_UNDO), "&Undo Delete Sim\tCtrl+Z");
    EXPECT_TRUE(ItemEnabled(frame, ID_UNDO));

    frame.ProcessCommand(ID_UNDO);
    Sim* back = frame.Registry().FindSim(annId);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(DescribeNeighborhood(frame.Registry()), before);
    // Undo restores the links held by other Sims as well as the Sim itself.
    EXPECT_EQ(bob->partnerId, annId);
    EXPECT_TRUE(cy->HasFriend(annId));
    EXPECT_TRUE(cy->chemistry.Contains(annId));
    EXPECT_EQ(cy->mom.simId, annId);
    // Back in the lists, and the neighborhood is as it was when the window opened.
    ChooseFamily(frame, "Lee");
    EXPECT_EQ(Rows(SimBox(frame)).size(), 2u);
    // Undoing the only step returns to the state the window opened with, which counts as saved, so
    // the star clears and Undo disables.
    EXPECT_FALSE(frame.IsModified());
    EXPECT_FALSE(ItemEnabled(frame, ID_UNDO));
    EXPECT_EQ(ItemText(frame, ID_REDO), "&Redo Delete Sim\tCtrl+Shift+Z");

    frame.ProcessCommand(ID_REDO);
    EXPECT_EQ(frame.Registry().FindSim(annId), nullptr);
    // Redo deletes Ann again, and Bob's partner link goes back to -1.
    EXPECT_EQ(bob->partnerId, -1);
    EXPECT_TRUE(frame.IsModified());
}

TEST_F(HistoryWindowTest, TheEditMenuSaysHowFarBackUndoGoesWithinTheMemoryBudget) {
    NestrelFrame& frame = BuildLees();
    EXPECT_EQ(ItemText(frame, ID_UNDO_REACH), "Nothing to undo");
    EXPECT_FALSE(ItemEnabled(frame, ID_UNDO_REACH));
    auto deleteSim = [&](const char* family, const char* first) {
        ChooseFamily(frame, family);
        ChooseSim(frame, first);
        wxTEST_DIALOG(frame.ProcessCommand(ID_DELETE_SIM), ExpectMessageBox(wxID_YES, "", "Delete Item"));
    };
    deleteSim("Kay", "Cy");
    EXPECT_EQ(ItemText(frame, ID_UNDO_REACH), "Undo goes back 1 step");
    // Room for about one such step: the next one pushes the oldest out.
    frame.History().SetByteBudget(frame.History().Bytes() * 3 / 2);
    deleteSim("Lee", "Ann");
    EXPECT_EQ(frame.History().StepCount(), 1u);
    EXPECT_EQ(ItemText(frame, ID_UNDO_REACH),
              "Undo goes back 1 step (older ones were dropped to stay within 1 MB)");
    frame.ProcessCommand(ID_UNDO);
    EXPECT_NE(frame.Registry().FindSimByName("Ann Lee"), nullptr);
    EXPECT_EQ(frame.Registry().FindSimByName("Cy Kay"), nullptr) << "its step was dropped";
    EXPECT_FALSE(ItemEnabled(frame, ID_UNDO));
    // The saved state was before Cy's delete, whose step is gone, so no undo can reach it and the
    // star stays.
    EXPECT_TRUE(frame.IsModified()) << "the file's state is out of undo's reach";
}

TEST_F(HistoryWindowTest, SaveKeepsTheHistoryAndUndoToTheSavedStateClearsTheStar) {
    NestrelFrame& frame = BuildLees();
    ChooseFamily(frame, "Kay");
    wxTEST_DIALOG(frame.ProcessCommand(ID_EVICT), ExpectMessageBox(wxID_YES, "", "Evict?"));
    EXPECT_TRUE(frame.IsModified());
    // Saving marks the current point as saved but keeps the steps, as the Undo label still names
    // Evict Family.
    ASSERT_TRUE(frame.SaveTo(installDir_ + "/Saved/lees.NBD"));
    EXPECT_FALSE(frame.IsModified());
    EXPECT_EQ(ItemText(frame, ID_UNDO), "&Undo Evict Family\tCtrl+Z");
    // Undoing past the save leaves the saved state, so the window counts as modified again.
    frame.ProcessCommand(ID_UNDO);
    EXPECT_TRUE(frame.IsModified());
    EXPECT_FALSE(frame.Registry().families.FindByName("Kay")->homeless);
    frame.ProcessCommand(ID_REDO);
    EXPECT_TRUE(frame.Registry().families.FindByName("Kay")->homeless);
    // Redo returns to the saved point. On failure, the message shows the step count and whether
    // redo is still possible.
    EXPECT_TRUE(frame.History().IsAtSavedState()) << frame.History().StepCount() << " " << frame.History().CanRedo();
    EXPECT_FALSE(frame.IsModified());
    // A new neighborhood starts a fresh history.
    frame.ResetNeighborhood();
    EXPECT_FALSE(ItemEnabled(frame, ID_UNDO));
    EXPECT_FALSE(ItemEnabled(frame, ID_REDO));
}

}  // namespace

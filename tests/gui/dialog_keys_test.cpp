// The keys every dialog answers: Enter presses OK (the default button), Escape closes,
// and a question that destroys something has No as its default.
#include <wx/button.h>
#include <wx/msgdlg.h>

#include "editing_support.h"
#include "lists_support.h"
#include "reports/SimCardDialog.h"
#include "support/FrameFixture.h"

namespace {

using namespace editing_test;
using namespace lists_test;

class DialogKeysTest : public FrameTest {};

// Enter presses the dialog's OK button, and Escape has a button to press.
void ExpectStandardKeys(wxDialog* dlg) {
    SCOPED_TRACE(dlg->GetTitle().utf8_string());
    auto* ok = dynamic_cast<wxButton*>(dlg->FindWindow(dlg->GetAffirmativeId()));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(dlg->GetDefaultItem(), ok);
    // Escape presses Cancel where there is one, else the OK button itself. The press is
    // caught before the dialog's own handlers, which would end a modal loop.
    int pressed = wxID_NONE;
    auto record = [&pressed](wxCommandEvent& event) { pressed = event.GetId(); };
    dlg->Bind(wxEVT_BUTTON, record);
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(dlg);
    dlg->ProcessWindowEvent(escape);
    dlg->Unbind(wxEVT_BUTTON, record);
    EXPECT_EQ(pressed, dlg->FindWindow(wxID_CANCEL) != nullptr ? wxID_CANCEL : dlg->GetAffirmativeId());
}

TEST_F(DialogKeysTest, EnterPressesOkInTheDialogsPlayersTypeInto) {
    NestrelFrame& frame = BuildEmptyFrame();
    wxTEST_DIALOG(frame.ProcessCommand(ID_ADD_FAMILY),
                  AnswerFamily([](FamilyDialog* dlg) {
                      ExpectStandardKeys(dlg);
                      EXPECT_EQ(dlg->GetTitle(), "Add a Family");
                      dlg->NewMember();
                      return wxID_CANCEL;
                  }),
                  AnswerSim([](EditSimDialog* dlg) {
                      ExpectStandardKeys(dlg);
                      return wxID_CANCEL;
                  }));

    SimRegistry& registry = frame.Registry();
    AddMember(registry, AddFamily(registry, "Lee"), "Ann", kLeo, false);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Lee");
    // Opened to edit, the family dialog says so.
    wxTEST_DIALOG(frame.ProcessCommand(ID_EDIT_FAMILY), AnswerFamily([](FamilyDialog* dlg) {
                      ExpectStandardKeys(dlg);
                      EXPECT_EQ(dlg->GetTitle(), "Edit Family");
                      return wxID_CANCEL;
                  }));
    for (int command : {ID_FIND_SIM, ID_NAME_GENERATOR, ID_CAREER_INFO, ID_FILE_PROPERTIES, ID_SETTINGS})
        wxTEST_DIALOG(frame.ProcessCommand(command), Answer<wxDialog>([](wxDialog* dlg) {
                          ExpectStandardKeys(dlg);
                          return wxID_CANCEL;
                      }));
}

TEST_F(DialogKeysTest, TheSimCardClosesOnEnterInsteadOfOpeningFriends) {
    NestrelFrame& frame = BuildEmptyFrame();
    SimRegistry& registry = frame.Registry();
    Sim* ann = AddMember(registry, AddFamily(registry, "Lee"), "Ann", kLeo, false);
    SimCardDialog card(&frame, registry, ann->id);
    ExpectStandardKeys(&card);
    card.Show();
    PumpEvents();
    EXPECT_EQ(wxWindow::FindFocus(), card.FindWindow(wxID_OK));
    card.Hide();
}

TEST_F(DialogKeysTest, DeletingASimAsksWithNoAsTheDefault) {
    NestrelFrame& frame = BuildEmptyFrame();
    SimRegistry& registry = frame.Registry();
    AddMember(registry, AddFamily(registry, "Lee"), "Ann", kLeo, false);
    frame.RefreshFamilies();
    ChooseFamily(frame, "Lee");
    ChooseSim(frame, "Ann");
    long style = 0;
    wxTEST_DIALOG(frame.ProcessCommand(ID_DELETE_SIM), Answer<wxMessageDialog>([&](wxMessageDialog* box) {
                      style = box->GetMessageDialogStyle();
                      return wxID_NO;
                  }));
    EXPECT_TRUE(style & wxNO_DEFAULT);
    EXPECT_NE(registry.FindSimByName("Ann Lee"), nullptr);
}

}  // namespace

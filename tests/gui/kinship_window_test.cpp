// The Relationship window picked and read as the player does, and "Leave out
// relatives" in Chemistry Matching.
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>

#include "chemistry/ChemistryMatchingDialog.h"
#include "chemistry/MatchmakerDialog.h"
#include "editing/MakeMatchDialog.h"
#include "reports/SimCardDialog.h"
#include "chemistry_support.h"
#include "kinship/RelationPathPanel.h"
#include "kinship/RelationshipDialog.h"

namespace {

using namespace chemistry_test;
using Table = std::vector<std::vector<std::string>>;

// Ann and Cal are first cousins: their mothers are sisters.
class KinshipWindowTest : public ChemistryWindowTest {
protected:
    Sim* cal = nullptr;
    // Gran is the mother of Mae (Smith) and Ada (Jones). Ann's mother is Mae and Cal's is Ada, so
    // Gran is the nearest ancestor the two share. The other Sims used below (ann, bob, cat, dan,
    // xav, smith, jones) come from ChemistryWindowTest.
    NestrelFrame& BuildCousins() {
        NestrelFrame& frame = Build();
        SimRegistry& registry = frame.Registry();
        Sim* gran = Teen(registry, smith, "Gran", false, kLifeStageElder);
        Sim* mae = Teen(registry, smith, "Mae", false, kLifeStageAdult);
        Sim* ada = Teen(registry, jones, "Ada", false, kLifeStageAdult);
        mae->mom.SetSim(gran->id);
        ada->mom.SetSim(gran->id);
        cal = Teen(registry, jones, "Cal", true);
        ann->mom.SetSim(mae->id);
        cal->mom.SetSim(ada->id);
        frame.RefreshFamilies();
        return frame;
    }
};

// A name typed into a picker (the control reports the change as typing does).
void Pick(wxComboBox* picker, const std::string& name) {
    // A combo box's SetValue emits a text event, so the dialog's handler recomputes the relation
    // as if the name were typed.
    picker->SetValue(wxString::FromUTF8(name.c_str()));
}

TEST_F(KinshipWindowTest, TwoPickedSimsShowTheirRelationAndSwapTurnsItAround) {
    NestrelFrame& frame = BuildCousins();
    // Opening with Ann's id fills the first picker only, so the relation text starts with its
    // prompt.
    RelationshipDialog dlg(&frame, frame.Registry(), ann->id);
    EXPECT_EQ(Utf8(dlg.FirstPicker()->GetValue()), "Ann Smith");
    EXPECT_EQ(Utf8(dlg.RelationText()), "Choose two Sims to see how they are related.");
    Pick(dlg.SecondPicker(), "Cal Jones");
    EXPECT_EQ(Utf8(dlg.RelationText()),
              "Cal Jones is Ann Smith's first cousin.\nNearest common ancestors (first cousin): Gran Smith");
    // The chart below: Gran on top, a line down to each cousin.
    std::vector<std::string> boxes;
    for (const PathChart::Box& box : dlg.PathPanel()->Chart().boxes) boxes.push_back(box.name);
    // Boxes run from the common ancestor down Ann's side, then down Cal's side.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Gran Smith", "Mae Smith", "Ann Smith", "Ada Jones", "Cal Jones"}));
    Pick(dlg.SecondPicker(), "Mae Smith");
    // Only the start of the text is compared; the line about common ancestors follows it.
    EXPECT_EQ(Utf8(dlg.RelationText()).substr(0, 28), "Mae Smith is Ann Smith's mot");
    // Swap exchanges the two pickers, so the relation is read from the other side: mother becomes
    // daughter.
    dlg.Swap();
    EXPECT_EQ(Utf8(dlg.FirstPicker()->GetValue()), "Mae Smith");
    EXPECT_EQ(Utf8(dlg.RelationText()).substr(0, 37), "Ann Smith is Mae Smith's daughter.\nNe");
    Pick(dlg.SecondPicker(), "Bob Jones");
    EXPECT_EQ(Utf8(dlg.RelationText()), "Bob Jones and Mae Smith are not related.");
    // Unrelated Sims leave the chart empty.
    EXPECT_TRUE(dlg.PathPanel()->Chart().boxes.empty());
    Pick(dlg.SecondPicker(), "Nobody Here");
    EXPECT_EQ(Utf8(dlg.RelationText()), "No Sim named \"Nobody Here\".");
    // The list offers every Sim by name.
    EXPECT_NE(dlg.SecondPicker()->FindString("Gran Smith"), wxNOT_FOUND);
}

TEST_F(KinshipWindowTest, TheToolsMenuOpensIt) {
    NestrelFrame& frame = BuildCousins();
    // The dialog is driven from the Answer callback while the Tools command shows it modally;
    // returning wxID_CANCEL closes it.
    wxTEST_DIALOG(Command(frame, ID_RELATIONSHIP), Answer<RelationshipDialog>([&](RelationshipDialog* dlg) {
                      Pick(dlg->FirstPicker(), "Cal Jones");
                      Pick(dlg->SecondPicker(), "Ada Jones");
                      EXPECT_EQ(Utf8(dlg->RelationText()).substr(0, 30), "Ada Jones is Cal Jones's mothe");
                      return wxID_CANCEL;
                  }));
}

TEST_F(KinshipWindowTest, LeaveOutRelativesDropsTheCousinPairAndIsRemembered) {
    NestrelFrame& frame = BuildCousins();
    SimRegistry& registry = frame.Registry();
    // Two chemistry pairs: the cousins at High and Ann with Bob at Medium. The High pair is
    // expected first in the list.
    ann->AddChemistry(registry, cal->id, kChemistryHigh, true);
    ann->AddChemistry(registry, bob->id, kChemistryMedium, true);
    {
        // The block destroys this dialog before a second one is built, so the second sees only the
        // choice the first left behind.
        ChemistryMatchingDialog dlg(&frame, registry, wxSize(500, 400));
        EXPECT_FALSE(dlg.LeaveOutRelativesBox()->GetValue());
        EXPECT_FALSE(dlg.BestPairsBox()->GetValue());
        dlg.GenerateResults();
        ASSERT_GE(dlg.ResultList()->GetItemCount(), 1);
        EXPECT_EQ(ListRows(dlg.ResultList())[0], (std::vector<std::string>{"Ann Smith", "Cal Jones", "High"}));
        // The cousins stand out from the other rows.
        EXPECT_NE(dlg.ResultList()->GetItemTextColour(0), dlg.ResultList()->GetItemTextColour(1));
        dlg.LeaveOutRelativesBox()->SetValue(true);
        dlg.GenerateResults();
        // With relatives left out, the Medium pair moves up to the first row.
        EXPECT_EQ(ListRows(dlg.ResultList())[0], (std::vector<std::string>{"Ann Smith", "Bob Jones", "Medium"}));
        for (const auto& row : ListRows(dlg.ResultList()))
            EXPECT_FALSE(row[0] == "Ann Smith" && row[1] == "Cal Jones");
    }
    ChemistryMatchingDialog again(&frame, registry, wxSize(500, 400));
    // The box checked in the first dialog comes back checked; Best Pairs, never touched, stays
    // off.
    EXPECT_TRUE(again.LeaveOutRelativesBox()->GetValue());
    EXPECT_FALSE(again.BestPairsBox()->GetValue());
}

// A click on a check box of a dialog, as its handler receives it.
void Toggle(wxWindow& dialog, wxCheckBox* box, bool value) {
    // A check box's SetValue sends no click event, so one is built and sent. It carries the id,
    // source and new state, so a handler reading any of them sees a real click.
    box->SetValue(value);
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetEventObject(box);
    click.SetInt(value ? 1 : 0);
    dialog.GetEventHandler()->ProcessEvent(click);
}

// True when any row of the list carries the Sim's id; rows are matched by id, not by label.
bool Lists(RowListCtrl* list, const Sim* sim) {
    for (unsigned i = 0; i < list->GetCount(); ++i)
        if (list->IdAt(i) == sim->id) return true;
    return false;
}

std::vector<std::string> Candidates(MakeMatchDialog& match) {
    std::vector<std::string> names;
    for (unsigned i = 0; i < match.CandidateList()->GetCount(); ++i)
        names.push_back(Utf8(match.CandidateList()->GetString(i)));
    return names;
}

TEST_F(KinshipWindowTest, MakeMatchNamesCousinsAndCanLeaveThemOut) {
    NestrelFrame& frame = BuildCousins();
    SimRegistry& registry = frame.Registry();
    {
        // The dialog opens for a single Sim and is switched to Committed, then ApplyStatus takes
        // the change so candidates are offered.
        MakeMatchDialog match(&frame, registry, kStatusSingle, -1, ann, ann->LifeStage());
        match.StatusCombo()->SetStringSelection("Committed");
        match.ApplyStatus();
        EXPECT_FALSE(match.LeaveOutRelatives()->GetValue());
        match.ChooseFamily(SelectStarting(match.FamilyList(), "Jones"));
        const std::vector<std::string> named = Candidates(match);
        // The cousin is offered under its list label with " - first cousin" added. On failure, the
        // message shows how many names there were.
        EXPECT_NE(std::find(named.begin(), named.end(), Utf8(wxString::FromUTF8(cal->ListLabel())) + " - first cousin"),
                  named.end())
            << named.size();
        Toggle(match, match.LeaveOutRelatives(), true);
        // rfind with position 0 tests only whether a name starts with "Cal".
        for (const std::string& name : Candidates(match)) EXPECT_EQ(name.rfind("Cal", 0), std::string::npos) << name;
        EXPECT_FALSE(Candidates(match).empty()) << "Bob and Dan stay";
    }
    MakeMatchDialog again(&frame, registry, kStatusSingle, -1, ann, ann->LifeStage());
    // Like Chemistry Matching, the dialog restores the last state of Leave out relatives.
    EXPECT_TRUE(again.LeaveOutRelatives()->GetValue()) << "the choice is remembered";
}

TEST_F(KinshipWindowTest, TheMatchmakerMarksPairsOfCousinsAndCanLeaveCousinsOut) {
    NestrelFrame& frame = BuildCousins();
    SimRegistry& registry = frame.Registry();
    // The dialog gets a copy of the frame's settings with the age set to teen, the life stage the
    // cousins were given.
    MatchmakerSettings settings = frame.MatchSettings();
    settings.currentAge = kLifeStageTeen;
    MatchmakerDialog matchmaker(&frame, registry, &settings, wxSize(300, 300));
    matchmaker.Females()->SelectId(ann->id);
    matchmaker.ShowMales();
    EXPECT_TRUE(Lists(matchmaker.Males(), cal));
    // Paired all the same, the cousins' row stands out from the others.
    matchmaker.Males()->SelectId(cal->id);
    matchmaker.StatusChoice()->SetSelection(0);
    matchmaker.AddPair();
    matchmaker.Females()->SelectId(cat->id);
    matchmaker.Males()->SelectId(bob->id);
    matchmaker.AddPair();
    ASSERT_EQ(matchmaker.PairList()->GetItemCount(), 2);
    // The order of pair rows is not assumed; the cousins' row is found by its first name.
    const long cousins = ListRows(matchmaker.PairList())[0][0] == "Ann Smith" ? 0 : 1;
    EXPECT_NE(matchmaker.PairList()->GetItemTextColour(cousins), matchmaker.PairList()->GetItemTextColour(1 - cousins));
    // Split again, and with relatives left out Ann's cousin is not offered beside her.
    matchmaker.PairList()->SelectId(ann->id);
    matchmaker.RemovePair();
    Toggle(matchmaker, matchmaker.LeaveOutRelatives(), true);
    matchmaker.Females()->SelectId(ann->id);
    matchmaker.ShowMales();
    EXPECT_FALSE(Lists(matchmaker.Males(), cal));
    // Only the cousin is left out; Dan is still offered.
    EXPECT_TRUE(Lists(matchmaker.Males(), dan));
    matchmaker.Females()->SelectId(cat->id);
    matchmaker.ShowMales();
    // Leaving out is relative to the selected female: Cat is not Cal's cousin, so Cal returns.
    EXPECT_TRUE(Lists(matchmaker.Males(), cal)) << "not Cat's cousin";
}

TEST_F(KinshipWindowTest, TheSimCardSaysWhatItsSimIsToTheOneChosen) {
    NestrelFrame& frame = BuildCousins();
    SimRegistry& registry = frame.Registry();
    SimCardDialog card(&frame, registry, cal->id);
    // The relative is set before FillValues, which reads it to set the relation line.
    card.SetRelativeTo(ann->id);
    ASSERT_TRUE(card.FillValues());
    EXPECT_TRUE(card.RelationText()->IsShown());
    EXPECT_EQ(Utf8(card.RelationText()->GetLabel()), "Cal Jones is Ann Smith's first cousin.");
    card.SetRelativeTo(cal->id);  // itself: nothing to say
    ASSERT_TRUE(card.FillValues());
    EXPECT_FALSE(card.RelationText()->IsShown());
    // An unrelated Sim shows the line again, with the not-related wording.
    card.SetRelativeTo(xav->id);
    ASSERT_TRUE(card.FillValues());
    EXPECT_EQ(Utf8(card.RelationText()->GetLabel()), "Cal Jones and Xav Jones are not related.");
}

}  // namespace

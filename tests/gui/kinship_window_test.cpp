// The Relationship window picked and read as the player does, and "Leave out
// relatives" in Chemistry Matching.
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>

#include "chemistry/ChemistryMatchingDialog.h"
#include "chemistry_support.h"
#include "kinship/RelationshipDialog.h"

namespace {

using namespace chemistry_test;
using Table = std::vector<std::vector<std::string>>;

// Ann and Cal are first cousins: their mothers are sisters.
class KinshipWindowTest : public ChemistryWindowTest {
protected:
    Sim* cal = nullptr;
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
    picker->SetValue(wxString::FromUTF8(name.c_str()));
}

TEST_F(KinshipWindowTest, TwoPickedSimsShowTheirRelationAndSwapTurnsItAround) {
    NestrelFrame& frame = BuildCousins();
    RelationshipDialog dlg(&frame, frame.Registry(), ann->id);
    EXPECT_EQ(Utf8(dlg.FirstPicker()->GetValue()), "Ann Smith");
    EXPECT_EQ(Utf8(dlg.RelationText()), "Choose two Sims to see how they are related.");
    Pick(dlg.SecondPicker(), "Cal Jones");
    EXPECT_EQ(Utf8(dlg.RelationText()),
              "Cal Jones is Ann Smith's first cousin.\nNearest common ancestors (first cousin): Gran Smith");
    Pick(dlg.SecondPicker(), "Mae Smith");
    EXPECT_EQ(Utf8(dlg.RelationText()).substr(0, 28), "Mae Smith is Ann Smith's mot");
    dlg.Swap();
    EXPECT_EQ(Utf8(dlg.FirstPicker()->GetValue()), "Mae Smith");
    EXPECT_EQ(Utf8(dlg.RelationText()).substr(0, 37), "Ann Smith is Mae Smith's daughter.\nNe");
    Pick(dlg.SecondPicker(), "Bob Jones");
    EXPECT_EQ(Utf8(dlg.RelationText()), "Bob Jones and Mae Smith are not related.");
    Pick(dlg.SecondPicker(), "Nobody Here");
    EXPECT_EQ(Utf8(dlg.RelationText()), "No Sim named \"Nobody Here\".");
    // The list offers every Sim by name.
    EXPECT_NE(dlg.SecondPicker()->FindString("Gran Smith"), wxNOT_FOUND);
}

TEST_F(KinshipWindowTest, TheToolsMenuOpensIt) {
    NestrelFrame& frame = BuildCousins();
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
    ann->AddChemistry(registry, cal->id, kChemistryHigh, true);
    ann->AddChemistry(registry, bob->id, kChemistryMedium, true);
    {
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
        EXPECT_EQ(ListRows(dlg.ResultList())[0], (std::vector<std::string>{"Ann Smith", "Bob Jones", "Medium"}));
        for (const auto& row : ListRows(dlg.ResultList()))
            EXPECT_FALSE(row[0] == "Ann Smith" && row[1] == "Cal Jones");
    }
    ChemistryMatchingDialog again(&frame, registry, wxSize(500, 400));
    EXPECT_TRUE(again.LeaveOutRelativesBox()->GetValue());
    EXPECT_FALSE(again.BestPairsBox()->GetValue());
}

}  // namespace

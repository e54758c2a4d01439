/*
 * Helpers for the Edit Sim dialog's SimEdit: comparing flags and career records, checking a
 * partnership against a life stage, asking before a new age breaks a partnership, and writing the
 * edit into the Sim. ConfirmLifeStage may rewrite the edit's match or drop its career part, so it
 * has to run before ApplySimEdit for its answer to take effect.
 */
#include "editing/SimEdit.h"

#include <algorithm>

#include "base/Prompter.h"
#include "base/Translate.h"
#include "editing/FriendsRules.h"
#include "editing/LoveRules.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/TextFormat.h"
#include "model/Vocabulary.h"

SimStatusFlags StatusFlagsOf(const Sim& sim) { return SimStatusFlags{sim.townie, sim.vampire, sim.atCollege}; }

bool SameCareerRecord(const SimCareerData& a, const SimCareerData& b) {
    return a.definition == b.definition && a.careerCode == b.careerCode && a.lifeStage == b.lifeStage &&
           a.level == b.level && a.careerText == b.careerText;
}

// Any status other than married or committed fits every life stage; those two fit only when
// StatusChoices offers them for the stage.
bool PartnershipFitsLifeStage(int32_t status, int32_t lifeStage) {
    if (status != kStatusMarried && status != kStatusCommitted) return true;
    const std::vector<int32_t> offered = StatusChoices(lifeStage);
    return std::find(offered.begin(), offered.end(), status) != offered.end();
}

void ConfirmLifeStage(const SimRegistry& registry, const Sim& sim, SimEdit& edit, Prompter& prompter) {
    // A new age reaches the Sim only through the career record, so an edit without a career part,
    // or with the Sim's current stage, changes no age.
    if (!edit.career || edit.career->lifeStage == sim.LifeStage()) return;
    // A match changed in this same edit is the one checked; otherwise the Sim's current status and
    // partner are.
    const MatchChoice match = edit.match.value_or(MatchChoice{sim.status, sim.partnerId});
    const int32_t stage = edit.career->lifeStage;
    if (PartnershipFitsLifeStage(match.status, stage)) return;
    // With no partner found (a partner id of -1 or a Sim no longer registered), the question
    // leaves out the partner's name.
    const Sim* partner = registry.FindSim(match.partnerId);
    // A first name typed in this edit is used, so the question names the Sim as the edit will
    // leave it.
    const std::string name = edit.basic.firstName.empty() ? sim.ShownFullName()
                                                          : edit.basic.firstName + " " + sim.ResolvedLastName();
    const std::string question =
        partner ? FormatTextV(tr("%s is %s to %s, which a %s cannot be.\nEnd the partnership on both sides?\n"
                                 "(No keeps the age %s.)"),
                              name.c_str(), StatusText(match.status).c_str(), partner->ShownFullName().c_str(),
                              LifeStageText(stage).c_str(), LifeStageText(sim.LifeStage()).c_str())
                : FormatTextV(tr("%s is %s, which a %s cannot be.\nEnd the partnership?\n(No keeps the age %s.)"),
                              name.c_str(), StatusText(match.status).c_str(), LifeStageText(stage).c_str(),
                              LifeStageText(sim.LifeStage()).c_str());
    if (prompter.AskYesNo(question, tr("Question"))) {
        // Yes keeps the career part, and so the new age, and swaps the match for Single;
        // ApplySimEdit then writes that through ApplyMatch.
        edit.match = MatchChoice{kStatusSingle, -1};
        return;
    }
    // The age stays, and with it the career record: what the page offered was
    // chosen for the refused life stage.
    edit.career.reset();
}

void ApplySimEdit(SimRegistry& registry, Sim& sim, const SimEdit& edit) {
    registry.Touch(&sim);
    // The basic page is written first and always; every later part is written only when the edit
    // holds it.
    ApplyBasicInfo(sim, registry, edit.basic);
    if (edit.flags) {
        sim.townie = edit.flags->townie;
        sim.vampire = edit.flags->vampire;
        sim.atCollege = edit.flags->atCollege;
    }
    // The whole record is replaced, its life stage included, which is how a kept career part
    // changes the Sim's age.
    if (edit.career) sim.career = *edit.career;
    if (edit.friends) SaveFriends(registry, sim, *edit.friends);
    if (edit.match) ApplyMatch(registry, sim, edit.match->status, edit.match->partnerId);
    if (edit.chemistry) SaveChemistry(registry, sim, *edit.chemistry);
    // Parents are written into this Sim alone; unlike friends, match and chemistry, no other Sim
    // is written here.
    if (edit.mom) sim.mom = *edit.mom;
    if (edit.dad) sim.dad = *edit.dad;
}

/*
 * Runs the promote action. It checks that the placement can move up and asks for a Yes when the
 * Sim has fewer friends than its current level needs. It then promotes and reports through the
 * prompter. A No to the question returns false with no further notice.
 */
#include "careers/Promotion.h"

#include "base/Prompter.h"
#include "base/Translate.h"
#include "careers/CareerText.h"
#include "careers/SimCareerData.h"
#include "model/Sim.h"
#include "model/TextFormat.h"
#include "model/Vocabulary.h"

bool PromoteSim(Sim& sim, Prompter& prompter) {
    SimCareerData& career = sim.career;
    // Promote leaves a Child where it is; saying it was promoted would be wrong.
    if (!career.IsPromotable() || career.lifeStage == kLifeStageChild) {
        prompter.Notice(FormatTextV(tr("%s is NOT promotable."), sim.ShownFullName().c_str()), tr("Message"));
        return false;
    }
    if (const std::string question = PromotionFriendsQuestion(sim, career);
        !question.empty() && !prompter.AskYesNo(question, tr("Promotion")))
        return false;
    // The career name is taken before Promote, and the position and level after it, so the message
    // names the new position.
    const std::string careerName = career.GetCareerName();
    career.Promote();
    const std::string position = career.GetPositionName();
    prompter.Notice(FormatTextV(tr("%s was promoted in the field of %s to %s! (Level %s)"),
                                sim.ShownFullName().c_str(), careerName.c_str(), position.c_str(),
                                CareerLevelNumber(career.lifeStage, career.level).c_str()),
                    tr("Promotion!"));
    return true;
}

std::string PromotionFriendsQuestion(const Sim& sim, const SimCareerData& career) {
    if (career.definition == nullptr || career.level < 1 || career.level > kCareerSlots) return {};
    // The friends needed are read from the current level's slot, level - 1, which the range check
    // above keeps in bounds. Needing 4 with 2 friend ids yields the question; 2 of 2 yields empty
    // text.
    const int needed = career.definition->friendsPerLevel[static_cast<size_t>(career.level - 1)];
    const int has = static_cast<int>(sim.friendIds.size());
    if (has >= needed) return {};
    return FormatTextV(tr("%s is %s and needs %d friends for a promotion, but has %d.\n\nPromote anyway?"),
                       sim.ShownFullName().c_str(), career.GetPositionName().c_str(), needed, has);
}

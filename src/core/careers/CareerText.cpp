/*
 * Builds the career text of a placement, one line after another, and the level label the player
 * reads. A level maps to a slot of the definition's per-level arrays, with Teens moved onto the
 * part-time slots. Each line carries its own line break except the hours line, which ends the
 * text.
 */
#include "careers/CareerText.h"

#include "base/Translate.h"
#include "careers/SimCareerData.h"
#include "model/TextFormat.h"
#include "model/Vocabulary.h"

std::string BuildCareerText(const CareerDefinition* definition, int32_t careerCode,
                            int32_t lifeStage, int32_t level) {
    std::string careerLine, levelLine, levelNameLine, friendsLine, salaryLine, hoursLine;
    const std::string first = tr("Age Level: ") + LifeStageText(lifeStage) + "\n";

    if (definition) {
        // Computed in 64 bits so that level - 1 cannot overflow. Teen levels 1 to 10 move onto the
        // slots from 10 up, so teen level 1 reads slot 10.
        int64_t t = int64_t(level) - 1;
        careerLine = tr("Career: ") + definition->name + "\n";
        if (lifeStage == kLifeStageTeen && t < 10) t += 10;
        levelLine = tr("Level: ") + CareerLevelNumber(lifeStage, level) + "\n";
        // A level of 0, or one past the last slot, keeps the level line but leaves out position,
        // friends, salary and hours.
        if (t >= 0 && t < kCareerSlots) {
            const size_t slot = static_cast<size_t>(t);
            levelNameLine = tr("Level Name: ") + definition->positions[slot] + "\n";
            friendsLine =
                FormatTextV(tr("Friends for promotion: %d\n"), int(definition->friendsPerLevel[slot]));
            salaryLine = tr("Salary: ") + std::to_string(definition->salaries[slot]) + "\n";
            hoursLine = tr("Hours: ") + definition->hours[slot];
        }
    } else {
        // Children, and Teens who are not employees, are at school whatever code the
        // file gives their career.
        if (lifeStage == kLifeStageChild || (lifeStage == kLifeStageTeen && careerCode != kCareerEmployee))
            careerCode = kCareerSchool;
        // A code that is none of the three fixed values leaves the career and hours lines empty.
        // Friends and salary still read 0, and no level line is written without a definition.
        switch (careerCode) {
            case kCareerSchool:
                hoursLine = tr("Hours: ") +
                            (lifeStage == kLifeStageTeen ? kHoursTeenSchool : kHoursChildSchool);
                careerLine = tr("Career: School\n");
                break;
            case kCareerUnemployed:
                hoursLine = tr("Hours: ") + tr(kHoursNone);
                careerLine = tr("Career: Unemployed\n");
                break;
            case kCareerEmployee:
                hoursLine = tr("Hours: ") + kHoursEmployee;
                careerLine = tr("Career: Employee\n");
                break;
            default:
                break;
        }
        friendsLine = tr("Friends Needed: 0\n");
        salaryLine = tr("Salary: 0\n");
    }
    return first + careerLine + levelLine + levelNameLine + friendsLine + salaryLine + hoursLine;
}

std::string CareerLevelNumber(int32_t lifeStage, int32_t level) {
    int64_t slot = int64_t(level) - 1;
    if (lifeStage == kLifeStageTeen) {
        // Teen level 1 becomes slot 10 and reads "Teen 1". Elder level 11 reads "Elder 1", while
        // elder level 3 reads plain "3".
        if (slot < 10) slot += 10;
        return FormatTextV(tr("Teen %d"), int(slot - 9));
    }
    if (lifeStage != kLifeStageElder || slot < 10) return std::to_string(slot + 1);
    return FormatTextV(tr("Elder %d"), int(slot - 9));
}

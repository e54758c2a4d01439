/*
 * Attaches career definitions to placements and names career codes. The fixed codes are answered
 * with translated words before the list is searched.
 */
#include "careers/CareerTable.h"

#include "base/Translate.h"

void CareerTable::FindCareer(SimCareerData& data) const {
    // An empty table returns before RebuildText, so the text stays as it was.
    if (careers.IsEmpty()) return;
    if (const CareerDefinition* found = careers.FindByEnum(data.careerCode))
        data.AttachDefinition(found);
    data.RebuildText();
}

std::string CareerNameForCode(const CareerList* list, int32_t code) {
    if (!list) return std::string();
    switch (code) {
        case kCareerUnemployed: return tr("Unemployed");
        case kCareerSchool: return tr("School");
        case kCareerEmployee: return tr("Employee");
        default: break;
    }
    const CareerDefinition* found = list->FindByEnum(code);
    return found ? found->name : std::string();
}

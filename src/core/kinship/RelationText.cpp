/*
 * Turns FindRelations' result into display sentences using the Sims' shown full names. The first
 * relation gets the plain sentence and later ones the "also" form. A second pass adds, for each
 * relation, the people it runs through.
 */
#include "kinship/RelationText.h"

#include "base/Translate.h"
#include "kinship/Kinship.h"
#include "model/Sim.h"
#include "model/TextFormat.h"

std::vector<std::string> RelationSentences(const SimRegistry& registry, const Sim& a, const Sim& b) {
    const std::string shownA = a.ShownFullName();
    const std::string shownB = b.ShownFullName();
    const std::vector<Relation> relations = FindRelations(registry, a, b);
    std::vector<std::string> lines;
    if (relations.empty()) {
        // B's name comes first, matching the sentence's wording.
        lines.push_back(FormatTextV(tr("%s and %s are not related."), shownB.c_str(), shownA.c_str()));
        return lines;
    }
    // Positional %1$s…%3$s lets a translation reorder the names and the term.
    for (size_t i = 0; i < relations.size(); ++i)
        lines.push_back(FormatTextV(i == 0 ? tr("%1$s is %2$s's %3$s.") : tr("%1$s is also %2$s's %3$s."),
                                    shownB.c_str(), shownA.c_str(), relations[i].term.c_str()));
    for (const Relation& relation : relations) {
        // Relations with no recorded people produce no second line.
        if (relation.through.empty()) continue;
        std::string names;
        for (const KinPerson& person : relation.through) {
            if (!names.empty()) names += ", ";
            names += KinPersonName(registry, person);
        }
        // Blood relations list their nearest common ancestors; other relations list the Sims the
        // partner link runs through.
        lines.push_back(FormatTextV(relation.kind == Relation::Kind::Blood ? tr("Nearest common ancestors (%s): %s")
                                                                           : tr("Related through (%s): %s"),
                                    relation.term.c_str(), names.c_str()));
    }
    return lines;
}

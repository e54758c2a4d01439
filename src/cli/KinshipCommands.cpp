// "relation" and "relatives": how Sims are related, from the same code that the
// Relationship window and the chemistry lists ask.
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "TableOutput.h"
#include "kinship/Kinship.h"
#include "kinship/RelationText.h"
#include "kinship/Relatives.h"
#include "model/NameLookup.h"
#include "model/Sim.h"

namespace {

// Looks up the typed full name with FindSimByTypedName. When nothing matches, it writes the typed
// text and the file path to stderr and returns null, which each caller turns into exit code 2.
const Sim* FindNamedSim(const LoadedNeighborhood& hood, const std::string& path, const std::string& fullName) {
    const Sim* sim = FindSimByTypedName(hood.registry, fullName);
    if (sim == nullptr) std::cerr << "No Sim named \"" << fullName << "\" in " << path << "\n";
    return sim;
}

}  // namespace

int RunRelation(const CliOptions& options, const std::string& path, const std::string& nameA,
                const std::string& nameB) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    // Both names are looked up before the null check, so a run naming two unknown Sims reports
    // both of them, not just the first.
    const Sim* a = FindNamedSim(hood, path, nameA);
    const Sim* b = FindNamedSim(hood, path, nameB);
    if (a == nullptr || b == nullptr) return kExitError;
    // Each sentence RelationSentences returns goes on its own line, in the order given; no table
    // formatting or --csv applies here.
    for (const std::string& line : RelationSentences(hood.registry, *a, *b)) std::cout << line << '\n';
    return kExitOk;
}

int RunRelatives(const CliOptions& options, const std::string& path, const std::string& name, int within) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    const Sim* sim = FindNamedSim(hood, path, name);
    if (sim == nullptr) return kExitError;
    // The children index is built once from the registry and shared by the whole ListRelatives
    // walk.
    const ChildrenIndex children(hood.registry);
    TableText table{{"Name", "Relation"}, {}};
    for (const Relative& relative : ListRelatives(hood.registry, children, *sim, within)) {
        std::string terms;
        // A Sim related in more than one way gets all its terms in one cell, joined by "; ": terms
        // X and Y become "X; Y".
        for (size_t i = 0; i < relative.relations.size(); ++i) terms += (i == 0 ? "" : "; ") + relative.relations[i].term;
        table.rows.push_back({hood.registry.FindSim(relative.simId)->ShownFullName(), terms});
    }
    // PrintTable chooses between the plain table and CSV from the options, so the Name and
    // Relation headings stay unchanged in either form.
    PrintTable(options, table);
    return kExitOk;
}

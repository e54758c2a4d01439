// "members": the rows of the family dialog's member list for one family.
#include <iostream>
#include <string>

#include "CliText.h"
#include "Commands.h"
#include "TableOutput.h"
#include "editing/FamilyEditRules.h"
#include "model/NameLookup.h"

int RunMembers(const CliOptions& options, const std::string& path, const std::string& familyName) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    // The family is found by the name as typed; when there is no match, control falls through to
    // the message below and exit code 2.
    if (const Family* family = FindFamilyByTypedName(hood.registry.families, familyName)) {
        TableText table{{"Name", "Age", "Match"}, {}};
        // Rows keep the order FamilyMemberRows returns, and only their name, age and match texts
        // are printed.
        for (const MemberRow& row : FamilyMemberRows(hood.registry, *family))
            table.rows.push_back({row.name, row.age, row.match});
        PrintTable(options, table);
        return kExitOk;
    }
    // Only the fixed words go through CliText; the typed name and the path are printed as given.
    std::cerr << CliText("No family named \"") << familyName << CliText("\" in ") << path << "\n";
    return kExitError;
}

// "matches", "chemistry" and "pairs": the rows of the chemistry matching results, the
// chemistry report and the matchmaker's lists, from the same rules as the windows.
#include <iostream>
#include <string>

#include "CliText.h"
#include "Commands.h"
#include "TableOutput.h"
#include "chemistry/ChemistryMatching.h"
#include "chemistry/ChemistrySummary.h"
#include "chemistry/Matchmaker.h"
#include "model/Vocabulary.h"

// Only these exact lowercase names are matched. Anything else, including "Adult" or an empty
// string, gives -1.
int32_t LifeStageFromOption(const std::string& age) {
    if (age == "elder") return kLifeStageElder;
    if (age == "adult") return kLifeStageAdult;
    if (age == "teen") return kLifeStageTeen;
    if (age == "child") return kLifeStageChild;
    return -1;
}

// GenerateMatchResults picks the matches and MatchRows turns them into the names and chemistry
// type shown, one row each.
int RunMatches(const CliOptions& options, const std::string& path, const ChemMatchOptions& match) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    TableText table{{"Female", "Male", "Chemistry"}, {}};
    for (const MatchRow& row : MatchRows(hood.registry, GenerateMatchResults(hood.registry, match)))
        table.rows.push_back({row.female, row.male, row.type});
    PrintTable(options, table);
    return kExitOk;
}

// The report's lines are printed as they come, not through PrintTable.
int RunChemistry(const CliOptions& options, const std::string& path, int32_t lifeStage) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    for (const std::string& line : ChemistryReportLines(hood.registry, lifeStage)) std::cout << line << '\n';
    return kExitOk;
}

// If Fill fails, "Empty Family List!" is written to the error stream and the exit is kExitError.
// Otherwise the text output lists the females, then the males, then the pairs, and the CSV output
// prints only the pairs table.
int RunPairs(const CliOptions& options, const std::string& path, const MatchmakerSettings& settings) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    MatchmakerLists lists(hood.registry);
    if (!lists.Fill(settings)) {
        std::cerr << CliText("Empty Family List!\n");
        return kExitError;
    }
    TableText pairs{{"Female", "Male", "Status"}, {}};
    for (const PairRow& row : lists.Rows()) pairs.rows.push_back({row.female, row.male, StatusText(row.status)});
    // A spreadsheet takes one table: the pairs, as the matchmaker's pair list saves them.
    if (options.csv) {
        PrintTable(options, pairs);
        return kExitOk;
    }
    std::cout << "Females:\n";
    for (const SimEntry& entry : lists.Females()) std::cout << entry.text << '\n';
    std::cout << "Males:\n";
    for (const SimEntry& entry : lists.Males()) std::cout << entry.text << '\n';
    std::cout << "Matched Up:\n";
    PrintTable(options, pairs);
    return kExitOk;
}

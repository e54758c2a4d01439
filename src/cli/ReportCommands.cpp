// "sim", "groups", "aspirations", "search": what the neighborhood report windows
// show, from the same code that fills them.
#include <iostream>
#include <string>

#include "CliText.h"
#include "Commands.h"
#include "TableOutput.h"
#include "base/ControlCharacters.h"
#include "model/NameLookup.h"
#include "reports/SimFinder.h"
#include "model/Sim.h"
#include "reports/AspirationSummary.h"
#include "reports/SimCard.h"
#include "reports/SimGroups.h"
#include "reports/SimSearch.h"

namespace {

// A text of several lines: each line's control characters escaped, the line ends kept.
std::string EscapeExceptLineEnds(std::string_view text) {
    // Splits the text at each line feed, escapes each piece on its own and puts the line feeds
    // back between the pieces. For example, "a\nb" becomes the escaped "a", a line feed, then the
    // escaped "b".
    std::string out;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        // When no line feed is left, npos as the length takes the rest of the text.
        out += EscapeControlCharacters(text.substr(start, end == std::string_view::npos ? end : end - start));
        // The last piece has no line feed after it. A text that ends in "\n" therefore ends with
        // an empty piece, and the line feed is kept.
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

}  // namespace

// Careers are loaded before the file; either failing ends the command with kExitError, with no
// output on standard output.
int RunSim(const CliOptions& options, const std::string& path, const std::string& fullName) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    // A null result means no Sim matched the typed name, and the command stops with a message
    // naming both the Sim and the file.
    const Sim* sim = FindSimByTypedName(hood.registry, fullName);
    if (sim == nullptr) {
        std::cerr << CliText("No Sim named \"") << fullName << CliText("\" in ") << path << "\n";
        return kExitError;
    }
    const SimCard card = BuildSimCard(hood.registry, *sim);
    // Names may hold control characters: they are shown, not sent to the terminal.
    for (const auto& [label, value] : card.rows)
        std::cout << label << '\t' << EscapeControlCharacters(value) << '\n';
    // The career and friends texts span several lines, so only their control characters are
    // escaped and their line breaks stay.
    std::cout << EscapeExceptLineEnds(card.careerText) << '\n' << EscapeExceptLineEnds(card.friendsText) << '\n';
    const std::vector<std::string> friends = SimFriendNames(hood.registry, *sim);
    for (const std::string& name : friends) std::cout << EscapeControlCharacters(name) << '\n';
    // The friend list is followed by a line giving how many names it holds.
    std::cout << ListTotalText(friends.size()) << '\n';
    return kExitOk;
}

// Both the group and the order are checked before anything is loaded, so a mistyped value fails at
// once without reading the file.
int RunGroups(const CliOptions& options, const std::string& path, const std::string& type, const std::string& by) {
    // Townie stays only when type is exactly "townie"; any other value not matched above is
    // refused.
    SimGroup group = SimGroup::Townie;
    if (type == "vampire")
        group = SimGroup::Vampire;
    else if (type == "college")
        group = SimGroup::AtCollege;
    else if (type != "townie") {
        std::cerr << CliText("Unknown group \"") << type << CliText("\": use townie, vampire or college\n");
        return kExitError;
    }
    if (by != "name" && by != "age") {
        std::cerr << CliText("Unknown order \"") << by << CliText("\": use name or age\n");
        return kExitError;
    }
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    TableText table{{"Name", "Age"}, {}};
    // "age" picks the life-stage order; every other value reaching here is "name".
    for (const GroupRow& row : GroupRows(hood.registry.families, group, by == "age" ? GroupOrder::ByLifeStage : GroupOrder::ByName))
        table.rows.push_back({row.name, row.age});
    PrintTable(options, table);
    return kExitOk;
}

int RunAspirations(const CliOptions& options, const std::string& path, const std::string& listed) {
    // -1 means that no aspiration was asked for, and the summary table is printed instead.
    int32_t aspiration = -1;
    // The code is looked up only when --list was given; an empty text skips the lookup and leaves
    // -1. A negative code means the text named no aspiration.
    if (!listed.empty() && (aspiration = AspirationCodeForText(listed)) < 0) {
        std::cerr << CliText("Unknown aspiration \"") << listed << "\"\n";
        return kExitError;
    }
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    const std::vector<AspirationRow> rows = AspirationSummaryRows(hood.registry);
    if (aspiration < 0) {
        TableText table{{"Aspiration", "Sims"}, {}};
        for (const AspirationRow& row : rows) table.rows.push_back({row.text, std::to_string(row.count)});
        PrintTable(options, table);
        return kExitOk;
    }
    TableText table{{"Name"}, {}};
    for (const std::string& name : AspirationSimNames(hood.registry, aspiration)) table.rows.push_back({name});
    PrintTable(options, table);
    return kExitOk;
}

int RunSearch(const CliOptions& options, const std::string& path, const std::string& firstName) {
    // An empty first name is refused before the file is read.
    if (firstName.empty()) {
        std::cerr << CliText("Give the first name to search for\n");
        return kExitError;
    }
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    TableText table{{"Name"}, {}};
    for (const SearchEntry& entry : SearchByFirstName(hood.registry.families, firstName)) table.rows.push_back({entry.text});
    PrintTable(options, table);
    return kExitOk;
}

int RunFind(const CliOptions& options, const std::string& path, const std::string& text) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    const std::vector<FoundSim> found = SimFinder(hood.registry).Find(text);
    TableText table{{"Name", "Family", "Life stage"}, {}};
    for (const FoundSim& sim : found) table.rows.push_back({sim.fullName, sim.family, sim.lifeStage});
    PrintTable(options, table);
    // An empty result gives kExitProblems instead of kExitOk, so a script can tell that nothing
    // was found from a failure to load (kExitError). The empty table is still printed.
    return found.empty() ? kExitProblems : kExitOk;
}

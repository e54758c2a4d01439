// nestrel-cli: the neighborhood tools of Nestrel without a window.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "CliText.h"
#include "Commands.h"
#include "base/ProgramInfo.h"

int main(int argc, char** argv) {
    // Translations are set up before the parser is built, because every help text below passes
    // through CliText as it is made. argv[0] is passed when present, and null when argc is 0.
    SetUpCliTranslations(argc > 0 ? argv[0] : nullptr);
    CLI::App app{CliText("Nestrel command-line companion: inspect, check and rewrite neighborhood files.")};
    // The version text ends in a line feed of its own; CLI11 adds one.
    std::string version = VersionText("nestrel-cli", NESTREL_VERSION);
    version.pop_back();
    app.set_version_flag("--version", version);
    // The manual page is made from this: every subcommand with its options.
    app.set_help_all_flag("--help-all", CliText("Print this help with every subcommand's options and exit"));
    // At most one subcommand is accepted and none is also allowed. With none, the dispatch below
    // falls through to printing the help.
    app.require_subcommand(0, 1);
    // Fallthrough lets the top-level options (--inst, --csv, --renumber-careers) be given after
    // the subcommand's name as well as before it.
    app.fallthrough();

    CliOptions options;
    // The program's own path is kept for the commands; it is null when argc is 0, just as for the
    // translations.
    options.argv0 = argc > 0 ? argv[0] : nullptr;
    app.add_option("--inst", options.instDir,
                   CliText("Install folder whose Data/SimCareers.ini holds the career table "
                   "(default: the installed data, else the source tree's)"));
    app.add_flag("--csv", options.csv,
                 CliText("Print report tables as CSV with a header line, for spreadsheets"));
    app.add_flag("--renumber-careers", options.renumberCareers,
                 CliText("Answer Yes when a file older than the career file offers to renumber careers"));

    // One file and one output string serve every subcommand's positional arguments. Since only one
    // subcommand can run, they never hold values for two at once.
    std::string file, out;
    CLI::App* info = app.add_subcommand("info", CliText("Print the neighborhood information figures"));
    info->add_option("FILE", file, CliText("Neighborhood file"))->required();
    CLI::App* dump = app.add_subcommand("dump", CliText("Print the neighborhood as JSON"));
    dump->add_option("FILE", file, CliText("Neighborhood file"))->required();
    CLI::App* check = app.add_subcommand(
        "check", CliText("Report what is wrong or fragile in a file; exit 1 when something is found"));
    check->add_option("FILE", file, CliText("Neighborhood file"))->required();
    std::string familyName;
    CLI::App* members = app.add_subcommand("members", CliText("Print a family's member list: name, age, match"));
    members->add_option("FILE", file, CliText("Neighborhood file"))->required();
    members->add_option("FAMILY", familyName, CliText("Family name"))->required();
    int hour = 7;
    std::string order;
    CLI::App* available = app.add_subcommand("available", CliText("Print the Sims free at an hour: name, hours"));
    available->add_option("FILE", file, CliText("Neighborhood file"))->required();
    available->add_option("--hour", hour, CliText("Hour of the day, 1 (1 AM) to 24 (midnight)"))->required();
    available->add_option("--order", order, CliText("One or two order keys, e.g. \"Last Name,First Name\""));
    CLI::App* resave = app.add_subcommand("resave", CliText("Read a file and write it back with Nestrel's writer"));
    resave->add_option("IN", file, CliText("Neighborhood file to read"))->required();
    resave->add_option("OUT", out, CliText("File to write"))->required();
    CLI::App* gedcom = app.add_subcommand("gedcom", CliText("Write the neighborhood as a GEDCOM 5.5.1 file for genealogy programs"));
    gedcom->add_option("FILE", file, CliText("Neighborhood file"))->required();
    // Without -o, out stays empty, which is the case the help text names standard output for.
    gedcom->add_option("-o,--output", out, CliText("GEDCOM file to write (default: standard output)"));

    std::string rootName;
    TreeRequest treeRequest;
    bool deepest = false;
    CLI::App* tree = app.add_subcommand("tree", CliText("Print the ancestor chart of a Sim (mother, then father, above each)"));
    tree->add_option("FILE", file, CliText("Neighborhood file"))->required();
    // NAME is optional here. RunTree itself demands exactly one of NAME or --deepest, and refuses
    // both or neither.
    tree->add_option("NAME", rootName, CliText("Full name of the Sim at the root"));
    tree->add_flag("--deepest", deepest, CliText("Start from the Sim whose family reaches furthest back"));
    // RunTree uses this flag only when --chart is absent; a given --chart decides the kind on its
    // own.
    tree->add_flag("--descendants", treeRequest.descendants,
                   CliText("Print and draw the descendant chart (children below each Sim) instead"));
    tree->add_option("--svg", treeRequest.svgOut, CliText("Also write the chart as an SVG picture"));
    tree->add_option("--png", treeRequest.pngOut, CliText("Also write the chart as a PNG picture at normal size"));
    tree->add_option("--pdf", treeRequest.pdfOut, CliText("Also write the chart as a PDF document"));
    // An empty poster value makes RunTree write the chart as one PDF page of its own size. Only
    // "a4" or "a3" selects the poster, and --fit is read only on that path.
    tree->add_option("--poster", treeRequest.poster,
                     CliText("Make the PDF a poster on A4 or A3 sheets, at normal size over as many as it needs"))
        ->check(CLI::IsMember({"a4", "a3"}));
    tree->add_flag("--fit", treeRequest.fit, CliText("Fit the poster on one sheet"));
    // The check accepts only the five names that RunTree maps to chart kinds; left empty, RunTree
    // falls back to --descendants or ancestors.
    tree->add_option("--chart", treeRequest.chart,
                     CliText("The kind of chart: ancestors, descendants, hourglass, dynasty or fan"))
        ->check(CLI::IsMember({"ancestors", "descendants", "hourglass", "dynasty", "fan"}));
    // RunTree treats anything but "boxes", including an empty value, as compact.
    tree->add_option("--style", treeRequest.style,
                     CliText("How the pictures show each Sim: boxes (name, life stage, sign) or compact (first names)"))
        ->check(CLI::IsMember({"boxes", "compact"}));
    // A value given here is always at least 1. A 0 can only be TreeRequest's own default, and only
    // then does RunTree run its early size check before drawing a plain PNG.
    tree->add_option("--generations", treeRequest.generations,
                     CliText("How many generations the pictures show, the root's included (default: all)"))
        ->check(CLI::Range(1, 1000000));
    CLI::App* familyData = app.add_subcommand("family-data", CliText("Print every Sim with its parents, as the tree set-up writes it"));
    familyData->add_option("FILE", file, CliText("Neighborhood file"))->required();
    CLI::App* homeless = app.add_subcommand("homeless", CliText("Print the homeless families: name, member count, members"));
    homeless->add_option("FILE", file, CliText("Neighborhood file"))->required();
    // The --by value starts as "name", so the groups command may omit --by. These strings are
    // again shared, each filled only by its own subcommand.
    std::string levels, skillMatch, simName, groupType, groupOrder = "name", aspiration, firstName;
    CLI::App* careers = app.add_subcommand("careers", CliText("Print every career's skills, one career's levels, or the careers matching skills"));
    careers->add_option("--levels", levels, CliText("Print the two level lists of this career"));
    // The careers command takes no neighborhood file: RunCareers gets only the options and these
    // two strings.
    careers->add_option("--match", skillMatch, CliText("Up to three skills, separated by commas (Cooking,Body,...)"));
    CLI::App* sim = app.add_subcommand("sim", CliText("Print a Sim's information card and friend list"));
    sim->add_option("FILE", file, CliText("Neighborhood file"))->required();
    sim->add_option("NAME", simName, CliText("The Sim's full name (first name, blank, family name)"))->required();
    CLI::App* groups = app.add_subcommand("groups", CliText("Print the Townies, Vampires or Sims at college with their age"));
    groups->add_option("FILE", file, CliText("Neighborhood file"))->required();
    groups->add_option("--type", groupType, CliText("townie, vampire or college"))->required();
    groups->add_option("--by", groupOrder, CliText("name (default) or age (youngest first)"));
    CLI::App* aspirations = app.add_subcommand("aspirations", CliText("Print the aspiration summary, or the Sims of one aspiration"));
    aspirations->add_option("FILE", file, CliText("Neighborhood file"))->required();
    aspirations->add_option("--list", aspiration, CliText("Print the Sims listed for this aspiration"));
    CLI::App* search = app.add_subcommand("search", CliText("Print the Sims whose first name is the one given (case ignored)"));
    search->add_option("FILE", file, CliText("Neighborhood file"))->required();
    search->add_option("FIRSTNAME", firstName, CliText("First name"))->required();
    std::string findText;
    CLI::App* find = app.add_subcommand("find", CliText("Print the Sims whose name holds every word given, most relevant first"));
    find->add_option("FILE", file, CliText("Neighborhood file"))->required();
    find->add_option("TEXT", findText, CliText("Any part of the name: first or family name, case and accents ignored"))->required();
    // One age string serves matches, chemistry and pairs. Each checks its own set: pairs accepts
    // child but not elder, and the other two accept elder but not child.
    std::string age;
    ChemMatchOptions match;
    CLI::App* matches = app.add_subcommand("matches", CliText("Print the chemistry matching results: female, male, type"));
    matches->add_option("FILE", file, CliText("Neighborhood file"))->required();
    matches->add_option("--age", age, CliText("Life stage matched"))->required()->check(CLI::IsMember({"elder", "adult", "teen"}));
    matches->add_flag("--townies", match.townies, CliText("Include Townies"));
    matches->add_flag("--different-ages", match.differentAges, CliText("Allow different ages for match"));
    matches->add_flag("--matched-up", match.matchedUp, CliText("Include Sims who are matched up"));
    matches->add_flag("--married", match.married, CliText("Include Sims who are married or going steady"));
    matches->add_flag("--best-pairs", match.bestPairs,
                      CliText("Pair as many High, then Medium, chemistry pairs as possible instead of first come"));
    matches->add_flag("--leave-out-relatives", match.leaveOutRelatives,
                      CliText("Propose no blood relatives up to first cousins"));
    CLI::App* chemistry = app.add_subcommand("chemistry", CliText("Print the chemistry report of a life stage"));
    chemistry->add_option("FILE", file, CliText("Neighborhood file"))->required();
    chemistry->add_option("--age", age, CliText("Life stage"))->required()->check(CLI::IsMember({"elder", "adult", "teen"}));
    // pairSettings is filled partly by flags here and partly at dispatch, from --age and
    // --no-elders.
    MatchmakerSettings pairSettings;
    bool noElders = false;
    CLI::App* pairs = app.add_subcommand("pairs", CliText("Print the matchmaker's females, males and pairs"));
    pairs->add_option("FILE", file, CliText("Neighborhood file"))->required();
    // Unlike the other two age options, this one is optional. Left empty, pairSettings keeps its
    // own current age, because the dispatch converts only a non-empty value.
    pairs->add_option("--age", age, CliText("Life stage shown (default teen)"))->check(CLI::IsMember({"child", "teen", "adult"}));
    pairs->add_flag("--townies", pairSettings.townieCheck, CliText("Include Townies"));
    // The flag is stored inverted: elderCheck is set to its opposite when the pairs command is
    // dispatched.
    pairs->add_flag("--no-elders", noElders, CliText("Leave Elders out beside Adults"));
    pairs->add_flag("--filter-married", pairSettings.filterMarried, CliText("Hide married and committed pairs"));

    std::string nameA, nameB;
    // NonNegativeNumber keeps any given value at 0 or above, so -1 remains only when --within is
    // absent.
    int within = -1;
    CLI::App* relation = app.add_subcommand("relation", CliText("Print how the second Sim is related to the first"));
    relation->add_option("FILE", file, CliText("Neighborhood file"))->required();
    relation->add_option("A", nameA, CliText("Full name of the first Sim"))->required();
    relation->add_option("B", nameB, CliText("Full name of the second Sim"))->required();
    CLI::App* relatives = app.add_subcommand("relatives", CliText("Print every relative of a Sim with its relation, closest first"));
    relatives->add_option("FILE", file, CliText("Neighborhood file"))->required();
    relatives->add_option("A", nameA, CliText("Full name of the Sim"))->required();
    relatives->add_option("--within", within, CliText("Largest cousin degree listed (0: no cousins, 1: first cousins...)"))
        ->check(CLI::NonNegativeNumber);

    std::string statsSvg;
    CLI::App* stats = app.add_subcommand("stats", CliText("Print the neighborhood's statistics: counts by life stage, sign, career..."));
    stats->add_option("FILE", file, CliText("Neighborhood file"))->required();
    stats->add_option("--svg", statsSvg, CliText("Also write each chart as an SVG picture into this folder"));

    std::string siteFolder;
    bool siteOverwrite = false;
    CLI::App* website = app.add_subcommand("website", CliText("Write the neighborhood as web pages that open in any browser"));
    website->add_option("FILE", file, CliText("Neighborhood file"))->required();
    website->add_option("-o,--output", siteFolder, CliText("Folder to write the pages into"))->required();
    website->add_flag("--overwrite", siteOverwrite, CliText("Write into the folder even when it already holds files"));

    try {
        // Parsing throws CLI::ParseError both for real mistakes and for --help, --help-all and
        // --version.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 uses exit code 0 for --help/--version; anything else is a usage error.
        int rc = app.exit(e);
        return rc == 0 ? kExitOk : kExitError;
    }
    // A subcommand object tests true only when it was given on the command line. Since at most one
    // can be, exactly one branch or none is taken.
    if (*info) return RunInfo(options, file);
    if (*dump) return RunDump(options, file);
    if (*check) return RunCheck(options, file);
    if (*members) return RunMembers(options, file, familyName);
    if (*available) return RunAvailable(options, file, hour, order);
    if (*resave) return RunResave(options, file, out);
    if (*gedcom) return RunGedcom(options, file, out);
    if (*tree) return RunTree(options, file, rootName, deepest, treeRequest);
    if (*familyData) return RunFamilyData(options, file);
    if (*homeless) return RunHomeless(options, file);
    if (*careers) return RunCareers(options, levels, skillMatch);
    if (*sim) return RunSim(options, file, simName);
    if (*groups) return RunGroups(options, file, groupType, groupOrder);
    if (*aspirations) return RunAspirations(options, file, aspiration);
    if (*search) return RunSearch(options, file, firstName);
    if (*find) return RunFind(options, file, findText);
    if (*matches) {
        // The life stage is converted only after parsing. The option was kept as text so that
        // CLI::IsMember could check it against the allowed words.
        match.lifeStage = LifeStageFromOption(age);
        return RunMatches(options, file, match);
    }
    if (*chemistry) return RunChemistry(options, file, LifeStageFromOption(age));
    if (*pairs) {
        if (!age.empty()) pairSettings.currentAge = LifeStageFromOption(age);
        pairSettings.elderCheck = !noElders;
        return RunPairs(options, file, pairSettings);
    }
    if (*relation) return RunRelation(options, file, nameA, nameB);
    if (*relatives) return RunRelatives(options, file, nameA, within);
    if (*stats) return RunStats(options, file, statsSvg);
    if (*website) return RunWebsite(options, file, siteFolder, siteOverwrite);
    // Reached only when no subcommand was given: the help is printed and the exit code reports
    // success.
    std::cout << app.help();
    return kExitOk;
}

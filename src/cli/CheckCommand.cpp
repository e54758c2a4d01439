// "check": what is wrong or fragile in a neighborhood file. Two passes, both
// linear in the file: the groups' text (what the reader skips, defaults or
// cannot resolve), then the neighborhood as read (links that do not agree).
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Commands.h"
#include "base/ControlCharacters.h"
#include "base/Text.h"
#include "base/Utf8Text.h"
#include "model/Vocabulary.h"
#include "storage/GroupFile.h"
#include "storage/NeighborhoodKeys.h"

namespace {

// The text is turned into UTF-8 and its control characters are escaped before quoting, so a name
// holding a line break cannot split a reported line.
std::string Quoted(std::string_view text) { return "\"" + EscapeControlCharacters(TextAsUtf8(text)) + "\""; }
// A Sim's full name, its two names decoded one by one.
std::string Quoted(const Sim& sim) { return "\"" + EscapeControlCharacters(sim.ShownFullName()) + "\""; }

// Problems are collected in the order they are found, and RunCheck prints them in that order: the
// text pass, then the link pass. The checker holds references to the loaded neighborhood, so that
// neighborhood must outlive it.
class Checker {
public:
    Checker(const LoadedNeighborhood& hood) : hood_(hood), reg_(hood.registry) {}

    void CheckText(const GroupFile& groups);
    void CheckLinks();
    const std::vector<std::string>& Problems() const { return problems_; }
    void CheckParentCycles();

private:
    void Report(std::string line) { problems_.push_back(std::move(line)); }
    void CheckFamilyGroup(const Group& group, size_t index);
    void CheckDuplicateKeys(const Group& group, const std::string& where);
    void CheckMember(const Group& group, const std::string& family, int32_t m,
                     std::unordered_set<std::string_view>& firstNames, int64_t& budget);
    void CheckEntries(const Group& group, const std::string& who, char prefix, const char* countKey,
                      int32_t m, int64_t& budget);
    void CheckParent(const Group& group, const std::string& who, const char* linkKey, const char* nameKey,
                     const char* role, int32_t m);
    bool Find(const Group& group, std::string_view key, std::string_view& value) {
        return group.FindValue(key, value);
    }
    bool NamesSomebody(std::string_view fullName) const { return reg_.FindSimIdByName(fullName) != -1; }

    const LoadedNeighborhood& hood_;
    const SimRegistry& reg_;
    KeyBuffer keys_;
    std::vector<std::string> problems_;
    // Counts the groups carrying each name. The keys are views into the GroupFile given to
    // CheckText, so that file must stay alive while the check runs. A name is reported once, when
    // its count reaches 2, however many more families share it.
    std::unordered_map<std::string_view, int> familyNames_;
};

// Group 0 is only read after RunCheck has made sure the file has at least one group. Without a
// settings group, every group from 0 is checked as a family, so the nameless text before the first
// header gets its own report.
void Checker::CheckText(const GroupFile& groups) {
    size_t first = 0;
    if (groups.At(0).Name() == "settings") {
        if (!groups.At(0).HasKey("CareerVers"))
            Report("the \"settings\" group has no CareerVers line: the career version counts as 0.0");
        first = 1;
    } else {
        Report("the file does not start with a \"settings\" group: the career version counts as 0.0");
    }
    for (size_t i = first; i < groups.Size(); ++i) {
        CheckFamilyGroup(groups.At(i), i);
        groups.At(i).ReleaseIndex();
    }
}

// A key is the text before a line's first '=', compared exactly, so "Name0" and "Name0 " count as
// different keys. Lines without '=' are ignored, and a last line with no trailing newline is still
// read. For example, "Age0=1\nAge0=2" reports Age0 once.
void Checker::CheckDuplicateKeys(const Group& group, const std::string& where) {
    std::unordered_set<std::string_view> seen;
    std::string_view body = group.Body();
    size_t at = 0;
    while (at < body.size()) {
        size_t end = body.find('\n', at);
        if (end == std::string_view::npos) end = body.size();
        std::string_view line = body.substr(at, end - at);
        size_t eq = line.find('=');
        if (eq != std::string_view::npos) {
            std::string_view key = line.substr(0, eq);
            if (!seen.insert(key).second)
                Report(where + ": the key " + Quoted(key) + " appears more than once; only its first line is read");
        }
        at = end + 1;
    }
}

void Checker::CheckFamilyGroup(const Group& group, size_t index) {
    const std::string family = group.Name().empty() ? "group " + std::to_string(index) + " (no name)"
                                                    : "family " + Quoted(group.Name());
    // An unnamed group with lines is the preamble only at index 0. Any other unnamed group is
    // reported as unread, and an empty one is not reported at all.
    if (group.Name().empty()) {
        if (group.LineCount() > 0 && index == 0)
            Report("lines before the first group header belong to no family and are not read");
        else if (group.LineCount() > 0)
            Report(family + ": a group without a name is not read");
        return;
    }
    if (HasControlCharacters(group.Name())) Report(family + ": the name holds control characters (shown as \\x.. escapes)");
    if (++familyNames_[group.Name()] == 2)
        Report(family + ": two families have this name; their members' names lead to the first family's Sims");
    CheckDuplicateKeys(group, family);

    std::string_view value;
    if (!Find(group, "NumMembers", value)) {
        Report(family + ": no NumMembers line, so the family is not read");
        return;
    }
    int32_t count = group.FindNumber("NumMembers", 0);
    if (count <= 0) {
        // The raw text is shown, so an unreadable or negative count appears exactly as written.
        Report(family + ": NumMembers=" + std::string(value) + ", so the family is not read");
        return;
    }
    const int64_t lines = static_cast<int64_t>(group.LineCount());
    if (count > lines)
        Report(family + ": NumMembers=" + std::to_string(count) + " is more than the group's " +
               std::to_string(lines) + " lines");
    // Members numbered at or above the count are read too; a member needs a line of
    // its own, so the numbers to look at are bounded by the group's lines.
    const int32_t members = static_cast<int32_t>(lines);
    int32_t named = 0;
    std::unordered_set<std::string_view> firstNames;
    int64_t budget = 4 * lines + 64;  // as the reader: entry lookups stay proportional to the group
    for (int32_t m = 0; m < members; ++m) {
        std::string_view name;
        if (Find(group, keys_.Member("Name", m), name) && !name.empty()) ++named;
        CheckMember(group, family, m, firstNames, budget);
    }
    // Only members with a non-empty Name count, since the others are never read.
    if (named < count)
        Report(family + ": NumMembers=" + std::to_string(count) + " but only " + std::to_string(named) +
               " members have a name");
    else if (named > count)
        Report(family + ": NumMembers=" + std::to_string(count) + " but " + std::to_string(named) +
               " members have a name; all of them are read");
}

void Checker::CheckMember(const Group& group, const std::string& family, int32_t m,
                          std::unordered_set<std::string_view>& firstNames, int64_t& budget) {
    std::string_view firstName;
    // Members without a name are skipped entirely. A repeated first name stops after its first
    // report, because only the first member with that name is read.
    if (!Find(group, keys_.Member("Name", m), firstName) || firstName.empty()) return;
    const std::string who = family + ", member " + std::to_string(m) + " " + Quoted(firstName);
    if (HasControlCharacters(firstName))
        Report(who + ": the name holds control characters (shown as \\x.. escapes)");
    if (!firstNames.insert(firstName).second) {
        Report(who + ": a second member with this first name is not read");
        return;
    }
    std::string_view value;
    if (!Find(group, keys_.Member("Sign", m), value))
        Report(who + ": no Sign line");
    else if (int32_t sign = group.FindNumber(keys_.Member("Sign", m), 0); sign != 0 && SignIndexForCode(sign) < 0)
        Report(who + ": Sign=" + std::string(value) + " is not a sign");
    if (!Find(group, keys_.Member("Gender", m), value))
        Report(who + ": no Gender line");
    else if (value != "0" && value != "1")
        Report(who + ": Gender=" + std::string(value) + " is neither 0 nor 1");
    if (Find(group, keys_.Member("Age", m), value)) {
        int32_t age = group.FindNumber(keys_.Member("Age", m), 1);
        if (age < 0 || age >= kLifeStageCount) Report(who + ": Age=" + std::string(value) + " is not a life stage");
    }

    int32_t status = group.FindNumber(keys_.Member("Status", m), kStatusSingle);
    if (status < 0 || status >= kStatusCount)
        Report(who + ": Status=" + std::to_string(status) + " is not a status");
    std::string_view match;
    bool hasMatch = Find(group, keys_.Member("Match", m), match) && !match.empty();
    // kStatusNone needs no partner. Every other non-single status without a Match name is
    // reported, because it loads as Single.
    if (status != kStatusSingle && status != kStatusNone && !hasMatch)
        Report(who + ": status " + std::to_string(status) + " without a partner's name; loads as Single");
    if (status != kStatusSingle && hasMatch && !NamesSomebody(match))
        Report(who + ": partner " + Quoted(match) + " names nobody");

    // Careers are checked only when a career table was loaded. When the file asks for a career
    // update, a legacy code is renumbered first, so the table lookup uses the current numbering.
    // The unemployed, school and employee codes need no table entry.
    if (!hood_.careers.careers.IsEmpty() && Find(group, keys_.Member("Career", m), value)) {
        int32_t code = group.FindNumber(keys_.Member("Career", m), kCareerUnemployed);
        if (hood_.file.CareerUpdate()) code = RenumberLegacyCareer(code);
        if (code != kCareerUnemployed && code != kCareerSchool && code != kCareerEmployee &&
            !hood_.careers.careers.FindByEnum(code))
            Report(who + ": career " + std::to_string(code) + " is not in the career table");
    }
    if (Find(group, keys_.Member("Level", m), value)) {
        int32_t level = group.FindNumber(keys_.Member("Level", m), 0);
        if (level < 0 || level > 13) Report(who + ": Level=" + std::string(value) + " is not a career level");
    }

    // The friend and chemistry checks share the member's budget, so friends are counted against it
    // first.
    CheckParent(group, who, "MomLiv", "Mom", "mother", m);
    CheckParent(group, who, "DadLiv", "Dad", "father", m);
    CheckEntries(group, who, 'F', "FriendCount", m, budget);
    CheckEntries(group, who, 'C', "ChemCount", m, budget);
}

void Checker::CheckParent(const Group& group, const std::string& who, const char* linkKey, const char* nameKey,
                          const char* role, int32_t m) {
    // The parent's name is looked at only when the link key reads exactly 1. Any other value means
    // the parent is not a Sim.
    if (group.FindNumber(keys_.Member(linkKey, m), 0) != 1) return;
    std::string_view name;
    if (!Find(group, keys_.Member(nameKey, m), name) || name.empty())
        Report(who + ": the " + role + " is marked as a Sim but has no name");
    else if (!NamesSomebody(name))
        Report(who + ": the " + role + " " + Quoted(name) + " is marked as a Sim but names nobody");
}

void Checker::CheckEntries(const Group& group, const std::string& who, char prefix, const char* countKey,
                           int32_t m, int64_t& budget) {
    const char* what = prefix == 'F' ? "friend" : "chemistry";
    int32_t count = group.FindNumber(keys_.Member(countKey, m), 0);
    if (count <= 0) return;
    // A count above the group's line count cannot be met, so it is reported and takes nothing from
    // the budget.
    if (count > static_cast<int64_t>(group.LineCount())) {
        // Only this count is wrong: the members after it are checked as usual.
        Report(who + ": " + countKey + std::to_string(m) + "=" + std::to_string(count) +
               " is more than the lines of the family");
        return;
    }
    // Lookups for counts that are each plausible but together huge stop quietly:
    // the reader looks up only the positions the group names, so they lose nothing.
    if (count > budget) return;
    int32_t present = 0;
    // Each position costs one unit of budget, found or not. For example, a FriendCount of 9
    // against a budget of 104 leaves 95 for the member's chemistry and for later members.
    for (int32_t j = 0; j < count; ++j) {
        --budget;
        std::string_view value;
        // Where NeedsSeparator holds, the separated key is tried first and the plain key is the
        // fallback; otherwise only the plain key is looked up.
        bool found = KeyBuffer::NeedsSeparator(m, j) && Find(group, keys_.SeparatedPair(prefix, m, j), value);
        if (!found) found = Find(group, keys_.PlainPair(prefix, m, j), value);
        if (!found) continue;
        ++present;
        std::string_view name = value;
        if (prefix == 'C') {
            // The value is split at the last comma, so a name that holds commas keeps them. For
            // example, "Doe, Ann,2" gives the name "Doe, Ann" and type 2.
            size_t comma = value.rfind(',');
            if (comma == std::string_view::npos) {
                Report(who + ": chemistry line " + Quoted(value) + " has no type");
            } else {
                name = value.substr(0, comma);
                int32_t type = AtoiLike(value.substr(comma + 1));
                if (type < 0 || type > 3)
                    Report(who + ": chemistry with " + Quoted(name) + " has type " + std::to_string(type) +
                           ", which is not a chemistry type");
            }
        }
        // A chemistry line without a comma has its whole value checked as a name.
        if (!NamesSomebody(name)) Report(who + ": " + what + " " + Quoted(name) + " names nobody");
    }
    if (present < count)
        Report(who + ": " + countKey + std::to_string(m) + "=" + std::to_string(count) + " but only " +
               std::to_string(present) + " " + what + " lines");
}

// A Sim's parents that are Sims of the neighborhood.
std::vector<const Sim*> ParentSims(const SimRegistry& reg, const Sim& sim) {
    std::vector<const Sim*> parents;
    // Only parents marked as Sims whose id FindSim resolves are kept, mother first. An id that
    // resolves to nobody is dropped without a report.
    for (const ParentRef* parent : {&sim.mom, &sim.dad})
        if (parent->isSim && parent->simId != -1)
            if (const Sim* found = reg.FindSim(parent->simId)) parents.push_back(found);
    return parents;
}

void Checker::CheckParentCycles() {
    // A walk up the parent links from every Sim not yet visited, without recursion
    // (chains can be many thousands of generations long). A link back into the walk
    // in progress closes a cycle, which is reported once, from where it closes.
    enum class Mark : uint8_t { New, OnPath, Done };
    // operator[] inserts missing Sims as New, so a lookup also marks them unvisited.
    std::unordered_map<const Sim*, Mark> marks;
    struct Step {
        const Sim* sim;
        std::vector<const Sim*> parents;
        // The index of the next parent of this Sim to follow.
        size_t next;
    };
    for (const Sim* start : reg_.allSims) {
        if (marks[start] != Mark::New) continue;
        std::vector<Step> path;
        path.push_back({start, ParentSims(reg_, *start), 0});
        marks[start] = Mark::OnPath;
        while (!path.empty()) {
            // top can be left dangling by the push_back below. It is not used after that, and each
            // pass of the loop takes it again.
            Step& top = path.back();
            if (top.next == top.parents.size()) {
                marks[top.sim] = Mark::Done;
                path.pop_back();
                continue;
            }
            const Sim* parent = top.parents[top.next++];
            // A self-link is reported here instead of going on as a one-Sim cycle.
            if (parent == top.sim) {
                Report(Quoted(*parent) + " is their own parent");
                continue;
            }
            Mark& mark = marks[parent];
            if (mark == Mark::OnPath) {
                std::string cycle;
                size_t from = path.size();
                while (from > 0 && path[from - 1].sim != parent) --from;
                for (size_t i = from - 1; i < path.size(); ++i) cycle += Quoted(*path[i].sim) + " -> ";
                Report("parent cycle: " + cycle + Quoted(*parent) + " (each is a parent of the one before)");
            } else if (mark == Mark::New) {
                mark = Mark::OnPath;
                path.push_back({parent, ParentSims(reg_, *parent), 0});
            }
        }
    }
}

void Checker::CheckLinks() {
    // Cycles are reported before all other link problems. The rest is one pass over the Sims, with
    // duplicates judged by FullName while the shown names are quoted.
    CheckParentCycles();
    std::unordered_map<std::string, int> fullNames;
    for (const Sim* sim : reg_.allSims) {
        const std::string name = sim->FullName();
        const std::string who = Quoted(*sim);
        if (++fullNames[name] == 2)
            Report("two Sims are named " + who + "; references to that name lead to the first");
        // A partner id that resolves to nobody is skipped. Only the first partner problem is
        // reported for each Sim. A status mismatch is reported from both partners, since each one
        // sees the other.
        if (sim->partnerId != -1) {
            const Sim* partner = reg_.FindSim(sim->partnerId);
            if (partner == sim)
                Report(who + " is their own partner");
            else if (partner && partner->partnerId != sim->id)
                Report(who + "'s partner " + Quoted(*partner) + " does not have " + who +
                       " as partner");
            else if (partner && partner->status != sim->status)
                Report(who + " has status " + std::to_string(sim->status) + " but their partner " +
                       Quoted(*partner) + " has status " + std::to_string(partner->status));
        }
        // Friend ids that resolve to nobody are skipped. A self-link is reported on every
        // occurrence, and each repeat after the first gives its own report.
        std::unordered_set<int32_t> friends;
        for (int32_t id : sim->friendIds) {
            const Sim* f = reg_.FindSim(id);
            if (!f) continue;
            if (f == sim)
                Report(who + " is their own friend");
            else if (!friends.insert(id).second)
                Report(who + " has " + Quoted(*f) + " as friend more than once");
        }
        std::unordered_set<int32_t> chemistry;
        for (const ChemistryEntry& entry : sim->chemistry) {
            const Sim* other = reg_.FindSim(entry.simId);
            if (!other) continue;
            if (other == sim)
                Report(who + " has chemistry with themselves");
            else if (!chemistry.insert(entry.simId).second)
                Report(who + " has chemistry with " + Quoted(*other) + " more than once");
        }
    }
}

}  // namespace

int RunCheck(const CliOptions& options, const std::string& path) {
    LoadedNeighborhood hood(options);
    // The true argument keeps the file's text, which is then moved into the parser, so hood.text
    // must not be read after this. A failed load gives kExitError, any problem gives
    // kExitProblems, and no problems gives kExitOk.
    if (!hood.LoadCareers() || !hood.LoadFile(path, true)) return kExitError;
    Checker checker(hood);
    GroupFile groups = GroupFile::ParseGroups(std::move(hood.text));
    // The link pass runs even on a file with no groups, since it works on the neighborhood as
    // read.
    if (!groups.Empty()) checker.CheckText(groups);
    checker.CheckLinks();
    for (const std::string& line : checker.Problems()) std::cout << path << ": " << line << '\n';
    if (checker.Problems().empty()) {
        std::cout << path << ": no problems found\n";
        return kExitOk;
    }
    return kExitProblems;
}

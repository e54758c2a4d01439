#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class Family;
class Sim;
class SimRegistry;

/// Where everything of a neighborhood's website is found: a page per family
/// ("family-3.html", numbered in list order, so that no name a player typed becomes a
/// file name) with an entry per member ("#sim-2"), and for every Sim its children and
/// the generations of parents above it, found once for all pages.
class SiteMap {
public:
    explicit SiteMap(const SimRegistry& registry);

    const std::vector<const Family*>& Families() const { return families_; }
    static std::string FamilyPageName(size_t index);
    static std::string SimAnchor(size_t member);
    /// "family-3.html#sim-2"; empty for a Sim that is in no family.
    std::string SimLink(const Sim* sim) const;
    /// The Sims whose mother or father the Sim is, in the order of the all-Sims list.
    const std::vector<const Sim*>& ChildrenOf(const Sim* sim) const;
    int GenerationsAbove(const Sim* sim) const;
    /// The Sim's name as the windows show it, escaped, as a link to its entry when it
    /// has one: made once per Sim, since a page names a Sim wherever it is a partner,
    /// parent, child, friend or chemistry.
    void AppendNameHtml(std::string& out, const Sim* sim) const;

private:
    struct Place {
        size_t family = 0;
        size_t member = 0;
        size_t sim = 0;  // position in the all-Sims list
    };
    std::vector<const Family*> families_;
    std::unordered_map<const Sim*, Place> places_;
    std::unordered_map<const Sim*, size_t> positions_;
    std::vector<std::vector<const Sim*>> children_;
    std::vector<int> depths_;
    std::vector<std::string> nameHtml_;  // by position in the all-Sims list
};

/*
 * Produces the HTML of the website's pages and the SVG of its linked family charts. Each page is
 * built by appending to one string: Head, Navigation, the page's body, then Foot. A family page
 * adds one entry per member through Member. Its rows take labels and vocabulary texts already
 * escaped in a SiteWords, and other Sims are named through the SiteMap's ready-made links. Any
 * text from the save or from translations that is not already escaped goes through HtmlEscaped
 * before it is written.
 */
#include "website/WebsitePages.h"

#include <algorithm>

#include "base/Text.h"
#include "base/Translate.h"
#include "base/Utf8Text.h"
#include "careers/CareerText.h"
#include "familytree/ChartLayout.h"
#include "familytree/SvgTreePainter.h"
#include "model/Family.h"
#include "model/Sim.h"
#include "model/SimRegistry.h"
#include "model/Vocabulary.h"
#include "stats/BarChart.h"
#include "website/SiteMap.h"

namespace {

std::string E(const std::string& text) { return HtmlEscaped(text); }

std::string FamilyName(const Family& family) { return TextAsUtf8(family.name); }

// Writes everything from the doctype to the opening body tag, with the page's language and title
// escaped.
void Head(std::string& out, const std::string& title, const SiteText& site) {
    out += "<!DOCTYPE html>\n<html lang=\"" + E(site.language) + "\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out += "<title>" + E(title) + "</title>\n";
    out += "<link rel=\"stylesheet\" href=\"" + std::string(kSiteStyleSheet) + "\">\n</head>\n<body>\n";
}

void Navigation(std::string& out) {
    out += "<nav><a href=\"" + std::string(kSiteIndexPage) + "\">" + E(tr("Neighborhood")) + "</a> | <a href=\"" +
           kSiteSimIndexPage + "\">" + E(tr("All Sims")) + "</a></nav>\n";
}

void Foot(std::string& out) {
    out += "<footer>" + E(tr("Made with Nestrel")) + "</footer>\n</body>\n</html>\n";
}

// A Sim's name as the windows show it, as a link to its entry when it has one.
void SimName(std::string& out, const SiteMap& map, const Sim* sim) { map.AppendNameHtml(out, sim); }

// A parent: the Sim of the neighborhood as a link, or the name typed in.
void ParentName(std::string& out, const SiteMap& map, const SimRegistry& registry, const ParentRef& ref) {
    // This uses the same test as SiteMap's child lookup. If looking up a Sim fails, the shown name
    // is used instead, and a dash is written when even that is empty.
    if (ref.isSim || ref.name.empty()) {
        if (const Sim* sim = ref.Sim(registry)) {
            SimName(out, map, sim);
            return;
        }
    }
    const std::string shown = ref.ShownName(registry);
    out += shown.empty() ? "&ndash;" : E(shown);
}

// A row: its label (made once), then the value, or a dash when there is none.
void Row(std::string& out, const std::string& label, const std::string& valueHtml) {
    // The label already holds "<dt>…</dt><dd>", so Row only closes the dd. The value is HTML and
    // is not escaped here, so callers must escape it.
    out += label;
    out += valueHtml.empty() ? std::string_view("&ndash;") : std::string_view(valueHtml);
    out += "</dd>\n";
}

// The escaped text of a code from a table made once; codes outside it are looked up.
template <typename Lookup>
const std::string& Word(const std::vector<std::string>& table, int64_t code, std::string& spare, Lookup lookup) {
    // A code inside the table returns the cached escaped text. Any other code, such as a negative
    // one, is looked up and escaped into spare. The returned reference then lasts only until the
    // next Word call with the same spare, which is why callers copy it at once.
    if (code >= 0 && static_cast<size_t>(code) < table.size()) return table[static_cast<size_t>(code)];
    spare = E(lookup(static_cast<int32_t>(code)));
    return spare;
}

// Family charts are linked and shown as objects, while statistics charts are plain images.
void Picture(std::string& out, const SitePicture& picture, bool linked) {
    out += "<figure>";
    if (linked)
        // Shown as an object, not an image, so that its names stay links.
        out += "<object type=\"image/svg+xml\" data=\"" + E(picture.file) + "\" width=\"" +
               std::to_string(picture.width) + "\" height=\"" + std::to_string(picture.height) + "\">" +
               E(picture.title) + "</object>";
    else
        out += "<img src=\"" + E(picture.file) + "\" alt=\"" + E(picture.title) + "\" width=\"" +
               std::to_string(picture.width) + "\" height=\"" + std::to_string(picture.height) + "\">";
    out += "<figcaption>" + E(picture.title) + "</figcaption></figure>\n";
}

std::string CareerLevel(const Sim& sim) {
    // With no career definition, or a level of zero or below, the result is empty and Row shows a
    // dash.
    if (sim.career.definition == nullptr || sim.career.level <= 0) return std::string();
    // The result is the level number, followed by the position name in parentheses when there is
    // one.
    std::string level = CareerLevelNumber(sim.career.lifeStage, sim.career.level);
    const std::string position = sim.career.GetPositionName();
    if (!position.empty()) level += " (" + TextAsUtf8(position) + ")";
    return level;
}

// The section id is SimAnchor(member), the anchor that SimLink points to. This only works if
// member is the Sim's index in its family's member list.
void Member(std::string& out, const SimRegistry& registry, const SiteMap& map, const SiteWords& words, const Sim& sim,
            size_t member) {
    // spare backs Word's results for codes outside the tables. value collects one row's HTML and
    // is cleared after each row.
    std::string spare, value;
    out += "<section class=\"sim\" id=\"" + SiteMap::SimAnchor(member) + "\">\n<h2>";
    out += E(sim.ShownFullName());
    out += "</h2>\n<dl>\n";
    // A sign code with no index gives an empty value, which Row shows as a dash.
    const int signIndex = SignIndexForCode(sim.sign);
    Row(out, words.sign, signIndex < 0 ? std::string() : words.signs[static_cast<size_t>(signIndex)]);
    Row(out, words.lifeStage, Word(words.lifeStages, sim.LifeStage(), spare, LifeStageText));
    // genders[0] is used for a male Sim and genders[1] otherwise.
    Row(out, words.gender, words.genders[sim.male ? 0 : 1]);
    Row(out, words.aspiration, Word(words.aspirations, sim.aspiration, spare, AspirationText));
    Row(out, words.career, E(CareerShownName(sim)));
    Row(out, words.level, E(CareerLevel(sim)));
    // The status text is copied into value so that the partner's link can be appended after it.
    value = Word(words.statuses, sim.status, spare, StatusText);
    if (const Sim* partner = sim.Partner(registry)) {
        value += ": ";
        SimName(value, map, partner);
    }
    Row(out, words.relationship, value);
    value.clear();
    ParentName(value, map, registry, sim.mom);
    Row(out, words.mother, value);
    value.clear();
    ParentName(value, map, registry, sim.dad);
    Row(out, words.father, value);
    value.clear();
    for (const Sim* child : map.ChildrenOf(&sim)) {
        if (!value.empty()) value += ", ";
        SimName(value, map, child);
    }
    Row(out, words.children, value);
    value.clear();
    // Friend ids that the registry does not find are skipped, and no separator is written for
    // them.
    for (int32_t id : sim.friendIds)
        if (const Sim* other = registry.FindSim(id)) {
            if (!value.empty()) value += ", ";
            SimName(value, map, other);
        }
    Row(out, words.friends, value);
    value.clear();
    for (const ChemistryEntry& entry : sim.chemistry)
        if (const Sim* other = registry.FindSim(entry.simId)) {
            if (!value.empty()) value += ", ";
            SimName(value, map, other);
            value += " (";
            // The table starts at kChemistryNone (-1), so its index is type + 1; type 2, for
            // example, reads entry 3. The lambda subtracts the one again for types outside the
            // table.
            value += Word(words.chemistryTypes, entry.type + 1, spare, [](int32_t code) { return ChemistryTypeText(code - 1); });
            value += ")";
        }
    Row(out, words.chemistry, value);
    value.clear();
    // The group texts are written comma-separated, in the fixed order townie, vampire, at college,
    // and only for the flags that are set.
    for (const auto& [set, text] : {std::pair{sim.townie, &words.townie}, std::pair{sim.vampire, &words.vampire},
                                    std::pair{sim.atCollege, &words.atCollege}})
        if (set) {
            if (!value.empty()) value += ", ";
            value += *text;
        }
    Row(out, words.groups, value);
    Row(out, words.degree, Word(words.majors, sim.degree, spare, MajorText));
    out += "</dl>\n</section>\n";
}

}  // namespace

// Every row label is translated and escaped once here, already wrapped as "<dt>Label</dt><dd>" for
// Row.
SiteWords::SiteWords() {
    auto label = [](const char* text) { return "<dt>" + E(tr(text)) + "</dt><dd>"; };
    sign = label(N_("Sign"));
    lifeStage = label(N_("Life Stage"));
    gender = label(N_("Gender"));
    aspiration = label(N_("Aspiration"));
    career = label(N_("Career"));
    level = label(N_("Level"));
    relationship = label(N_("Relationship Status"));
    mother = label(N_("Mother"));
    father = label(N_("Father"));
    children = label(N_("Children"));
    friends = label(N_("Friends"));
    chemistry = label(N_("Chemistry"));
    groups = label(N_("Groups"));
    degree = label(N_("Degree"));
    // The lambda takes each vocabulary list by value and returns it with every entry escaped.
    auto escaped = [](std::vector<std::string> texts) {
        for (std::string& text : texts) text = E(text);
        return texts;
    };
    signs = escaped(SignTexts());
    lifeStages = escaped(LifeStageTexts());
    genders = escaped(GenderTexts());
    aspirations = escaped(AspirationTexts());
    statuses = escaped(StatusTexts());
    majors = escaped(MajorTexts());
    // Chemistry types from -1 ("None") up, so that index = type + 1.
    for (int32_t type = kChemistryNone; type < kChemistryTypeCount; ++type) chemistryTypes.push_back(E(ChemistryTypeText(type)));
    townie = E(tr("Townie"));
    vampire = E(tr("Vampire"));
    atCollege = E(tr("At College"));
}

std::string HtmlEscaped(const std::string& text) {
    // The SVG writer's escaping serves HTML5 as well: both read the same references.
    return XmlEscaped(text);
}

// The two-column dl grid lays out the dt/dd pairs that Member writes. td.number right-aligns the
// counts.
std::string SiteStyleSheet() {
    return "body { font-family: sans-serif; margin: 1em auto; max-width: 60em; padding: 0 1em; color: #222; }\n"
           "nav { margin-bottom: 1em; }\n"
           "h1 { border-bottom: 2px solid #4a78b5; }\n"
           "table { border-collapse: collapse; margin: 1em 0; }\n"
           "th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; text-align: left; }\n"
           "td.number { text-align: right; }\n"
           "figure { display: inline-block; margin: 0.5em 1em 0.5em 0; vertical-align: top; }\n"
           "figure img, figure object { max-width: 100%; height: auto; border: 1px solid #ddd; }\n"
           "section.sim { border-top: 1px solid #ccc; margin-top: 1em; }\n"
           "dl { display: grid; grid-template-columns: max-content auto; gap: 0.2em 1em; }\n"
           "dt { font-weight: bold; }\n"
           "dd { margin: 0; }\n"
           "footer { margin-top: 2em; font-size: small; color: #666; }\n";
}

// The overview rows come from StatsOverviewTable, with the label in column 0 and the value in
// column 1. Families are linked through FamilyPageName(f), the same name WriteWebsite gives each
// family file.
std::string SiteIndexPage(const SiteMap& map, const NeighborhoodStats& stats, const std::vector<SitePicture>& charts,
                          const SiteText& site) {
    std::string out;
    Head(out, site.siteName, site);
    Navigation(out);
    out += "<h1>" + E(site.siteName) + "</h1>\n";
    out += "<table>\n<tbody>\n";
    for (const auto& row : StatsOverviewTable(stats).rows)
        out += "<tr><th scope=\"row\">" + E(row[0]) + "</th><td class=\"number\">" + E(row[1]) + "</td></tr>\n";
    out += "</tbody>\n</table>\n";
    out += "<h2>" + E(tr("Families")) + "</h2>\n<table>\n<thead><tr><th>" + E(tr("Family")) +
           "</th><th>" + E(tr("Members")) + "</th></tr></thead>\n<tbody>\n";
    const std::vector<const Family*>& families = map.Families();
    for (size_t f = 0; f < families.size(); ++f) {
        out += "<tr><td><a href=\"" + SiteMap::FamilyPageName(f) + "\">" + E(FamilyName(*families[f])) + "</a>";
        if (families[f]->homeless) out += " (" + E(tr("homeless")) + ")";
        out += "</td><td class=\"number\">" + std::to_string(families[f]->members.Count()) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
    out += "<h2>" + E(tr("Statistics")) + "</h2>\n";
    for (const SitePicture& chart : charts) Picture(out, chart, false);
    Foot(out);
    return out;
}

std::string SiteFamilyPage(const SimRegistry& registry, const SiteMap& map, size_t family,
                           const std::vector<SitePicture>& charts, const SiteText& site, const SiteWords& words) {
    std::string out;
    AppendSiteFamilyPage(out, registry, map, family, charts, site, words);
    return out;
}

void AppendSiteFamilyPage(std::string& out, const SimRegistry& registry, const SiteMap& map, size_t family,
                          const std::vector<SitePicture>& charts, const SiteText& site, const SiteWords& words) {
    // family must be a valid index into map.Families(); it is not checked.
    const Family& household = *map.Families()[family];
    const std::string title = FamilyName(household) + " - " + site.siteName;
    Head(out, title, site);
    Navigation(out);
    out += "<h1>" + E(FamilyName(household)) + "</h1>\n";
    if (household.homeless) out += "<p>" + E(tr("This family is homeless.")) + "</p>\n";
    for (const SitePicture& chart : charts) Picture(out, chart, true);
    size_t member = 0;
    // The counter walks household.members in the same order SiteMap numbered Place.member, so each
    // anchor matches its SimLink.
    for (const Sim* sim : household.members) Member(out, registry, map, words, *sim, member++);
    Foot(out);
}

// Every family member gets one entry. The entries are then stable-sorted, ignoring case, by family
// name and then first name. Ties keep the order of the family list.
std::string SiteSimIndexPage(const SiteMap& map, const SiteText& site) {
    struct Entry {
        std::string family, first;
        const Sim* sim;
        size_t familyIndex;
    };
    std::vector<Entry> entries;
    const std::vector<const Family*>& families = map.Families();
    for (size_t f = 0; f < families.size(); ++f)
        for (const Sim* sim : families[f]->members)
            entries.push_back({FamilyName(*families[f]), TextAsUtf8(sim->firstName), sim, f});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int byFamily = CompareNoCase(a.family, b.family);
        return byFamily != 0 ? byFamily < 0 : CompareNoCase(a.first, b.first) < 0;
    });
    std::string out;
    Head(out, tr("All Sims") + " - " + site.siteName, site);
    Navigation(out);
    out += "<h1>" + E(tr("All Sims")) + "</h1>\n<table>\n<thead><tr><th>" + E(tr("Family")) + "</th><th>" +
           E(tr("Name")) + "</th><th>" + E(tr("Life Stage")) + "</th></tr></thead>\n<tbody>\n";
    for (const Entry& entry : entries) {
        out += "<tr><td><a href=\"" + SiteMap::FamilyPageName(entry.familyIndex) + "\">" + E(entry.family) +
               "</a></td><td>";
        // A Sim listed in several families appears once per listing, but each time it links to the
        // entry of the first family.
        SimName(out, map, entry.sim);
        out += "</td><td>" + E(LifeStageText(entry.sim->LifeStage())) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
    Foot(out);
    return out;
}

std::string LinkedChartSvg(const ChartLayout& layout, const SiteMap& map, const SimRegistry& registry) {
    // The same numbers set both the size and the viewBox, so one chart unit is one pixel.
    const std::string w = std::to_string(layout.width), h = std::to_string(layout.height);
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
           "width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    doc += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"white\"/>\n";
    doc += "<g stroke=\"black\">\n";
    for (const ChartLine& line : layout.lines)
        doc += "<line x1=\"" + std::to_string(line.x1) + "\" y1=\"" + std::to_string(line.y1) + "\" x2=\"" +
               std::to_string(line.x2) + "\" y2=\"" + std::to_string(line.y2) + "\"/>\n";
    doc += "</g>\n";
    // Linked names look like links; what every name shares is said once.
    doc += "<style>a text { fill: #1a4d99; text-decoration: underline; }</style>\n";
    doc += "<g font-family=\"monospace\" font-size=\"" + std::to_string(SvgTreePainter::kFontPixels) + "px\">\n";
    for (const ChartBox& box : layout.boxes) {
        // A box whose id is -1, or whose id the registry does not find, is written as plain
        // unlinked text.
        const Sim* sim = box.simId == -1 ? nullptr : registry.FindSim(box.simId);
        const std::string link = sim == nullptr ? std::string() : map.SimLink(sim);
        // target "_top" makes a link clicked inside the page's object element open in the whole
        // window, not inside the object.
        if (!link.empty()) doc += "<a href=\"" + link + "\" target=\"_top\">";
        // The baseline sits four fifths of a line below the box top: with a line height of 20 it
        // would be y + 16. textLength fits the text to the width the layout measured.
        doc += "<text x=\"" + std::to_string(box.x) + "\" y=\"" +
               std::to_string(box.y + SvgTreePainter::kLineHeight * 4 / 5) + "\" textLength=\"" +
               std::to_string(box.width) + "\">" + XmlEscaped(box.text) + "</text>";
        doc += link.empty() ? "\n" : "</a>\n";
    }
    doc += "</g>\n</svg>\n";
    return doc;
}

// "tree", "family-data" and "homeless": the ancestor or descendant chart, the family tree set-up's
// report and the homeless families' list, from the same core code as the windows.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "CliText.h"
#include "Commands.h"
#include "base/ControlCharacters.h"
#include "base/FileIO.h"
#include "PngTreePainter.h"
#include "PosterPdf.h"
#include "familytree/ChartLayout.h"
#include "familytree/FamilyTree.h"
#include "familytree/SvgTreePainter.h"
#include "familytree/TreeChart.h"
#include "familytree/TreeSetupRules.h"
#include "model/NameLookup.h"
#include "model/Sim.h"
#include "moves/HouseholdMoves.h"

namespace {

bool WritePicture(const std::string& path, const std::string& bytes) {
    std::string error;
    if (WriteFileAtomically(path, bytes, &error)) return true;
    std::cerr << "nestrel-cli: " << error << "\n";  // the error names the file
    return false;
}

// The largest side of a picture the PNG writer can make.
constexpr int64_t kMaxPngSide = 32767;
// The least room a name takes in an upright chart: a line of text and the gap to the
// next generation, and across, a short name and the gap beside it.
constexpr int64_t kMinLevelHeight = 16 + 30;
constexpr int64_t kMinNameWidth = 3 * 8 + 16;

// The generations of a chart and the most names on one of them, from its text lines
// (two blanks of indentation per generation).
struct ChartExtent {
    std::vector<int64_t> namesPerLevel;
    int64_t widest = 0;
    void Add(std::string_view line) {
        const size_t level = line.find_first_not_of(' ') / 2;
        if (namesPerLevel.size() <= level) namesPerLevel.resize(level + 1, 0);
        widest = std::max(widest, ++namesPerLevel[level]);
    }
    int64_t MinHeight() const { return static_cast<int64_t>(namesPerLevel.size()) * kMinLevelHeight + 40; }
    int64_t MinWidth() const { return widest * kMinNameWidth + 40; }
};

}  // namespace

int RunTree(const CliOptions& options, const std::string& path, const std::string& rootName, bool deepest,
            const TreeRequest& request) {
    if (deepest == !rootName.empty()) {
        std::cerr << CliText("Name one Sim by its full name, or give --deepest.\n");
        return kExitError;
    }
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    FamilyTree tree;
    tree.Build(hood.registry);
    tree.LinkParents();
    int32_t rootId = -1;
    if (deepest) {
        rootId = tree.FindDeepestSim(hood.registry);
    } else if (const Sim* root = FindSimByTypedName(hood.registry, rootName)) {
        rootId = root->id;
    }
    if (rootId == -1) {
        if (deepest)
            std::cerr << CliText("No Sim in ") << path << CliText(" has a parent recorded.\n");
        else
            std::cerr << CliText("No Sim named \"") << rootName << CliText("\" in ") << path << "\n";
        return kExitError;
    }
    tree.SetRoot(rootId);
    const std::string chart = !request.chart.empty() ? request.chart : request.descendants ? "descendants" : "ancestors";
    ChartKind kind = ChartKind::Ancestors;
    if (chart == "descendants") kind = ChartKind::Descendants;
    else if (chart == "hourglass") kind = ChartKind::Hourglass;
    else if (chart == "dynasty") kind = ChartKind::Dynasty;
    else if (chart == "fan") kind = ChartKind::Fan;
    ChartOptions chartOptions;
    chartOptions.style = request.style == "boxes" ? ChartStyle::Boxes : ChartStyle::Compact;
    chartOptions.generations = request.generations;
    const bool up = kind == ChartKind::Ancestors || kind == ChartKind::Fan || kind == ChartKind::Hourglass;
    const bool down = kind == ChartKind::Descendants || kind == ChartKind::Dynasty || kind == ChartKind::Hourglass;
    // Printed as the lines come: a chart tens of thousands of generations deep is
    // never held whole. Control characters in names are shown, not sent to the terminal.
    ChartExtent extent;
    const ChartLineSink print = [&](std::string_view line) {
        std::cout << EscapeControlCharacters(line) << '\n';
        if (!request.pngOut.empty()) extent.Add(line);
    };
    if (up) EmitAncestorChart(tree, hood.registry, print);
    if (down) EmitDescendantChart(tree, hood.registry, print);
    if (!request.svgOut.empty()) {
        SvgTreePainter measure(0, 0);
        const ChartLayout layout = LayOutChart(tree, hood.registry, measure, kind, ChartOrientation::Upright, chartOptions);
        SvgTreePainter svg(layout.width, layout.height);
        DrawChart(layout, svg);
        if (!WritePicture(request.svgOut, svg.Document())) return kExitError;
    }
    if (!request.pdfOut.empty()) {
        PngTreePainter measure(0, 0);
        const ChartLayout layout = LayOutChart(tree, hood.registry, measure, kind, ChartOrientation::Upright, chartOptions);
        std::string bytes;
        bool made = false;
        if (!request.poster.empty()) {
            std::string title = CliText("%1 of %2");
            const std::string names[] = {CliText("Ancestors"), CliText("Descendants"), CliText("Hourglass"),
                                         CliText("Dynasty"), CliText("Fan")};
            const size_t at1 = title.find("%1");
            if (at1 != std::string::npos) title.replace(at1, 2, names[static_cast<int>(kind)]);
            const size_t at2 = title.find("%2");
            if (at2 != std::string::npos) title.replace(at2, 2, tree.SimOf(hood.registry, tree.RootIndex())->ShownFullName());
            made = PosterPdf(layout, title, request.poster, request.fit, bytes);
        } else {
            PngTreePainter pdf(layout.width, layout.height, &bytes);
            DrawChart(layout, pdf);
            made = pdf.FinishPdf();
        }
        if (!made) {
            std::cerr << CliText("Cannot draw the chart as PDF.\n");
            return kExitError;
        }
        if (!WritePicture(request.pdfOut, bytes)) return kExitError;
    }
    if (!request.pngOut.empty()) {
        // Refused before laying out: the layout of such a chart alone would take
        // gigabytes, for a picture that cannot be made. (Only the plain charts are
        // this wide; the others are measured once laid out.)
        if (request.generations == 0 && (kind == ChartKind::Ancestors || kind == ChartKind::Descendants) &&
            (extent.MinWidth() > kMaxPngSide || extent.MinHeight() > kMaxPngSide)) {
            std::cerr << "Cannot draw the chart as PNG: its " << extent.namesPerLevel.size()
                      << " generations, with up to " << extent.widest << " names on one, need at least "
                      << extent.MinWidth() << " x " << extent.MinHeight() << " pixels; a PNG picture can be at most "
                      << kMaxPngSide << " pixels on each side.\n";
            return kExitError;
        }
        PngTreePainter measure(0, 0);
        const ChartLayout layout = LayOutChart(tree, hood.registry, measure, kind, ChartOrientation::Upright, chartOptions);
        if (layout.width > kMaxPngSide || layout.height > kMaxPngSide) {
            std::cerr << CliText("Cannot draw the chart as PNG: at ") << layout.width << " x " << layout.height
                      << CliText(" pixels it is too large.\n");
            return kExitError;
        }
        PngTreePainter png(layout.width, layout.height);
        DrawChart(layout, png);
        std::string bytes;
        if (!png.Encode(bytes)) {
            std::cerr << CliText("Cannot draw the chart as PNG: at ") << layout.width << " x " << layout.height
                      << CliText(" pixels it is too large.\n");
            return kExitError;
        }
        if (!WritePicture(request.pngOut, bytes)) return kExitError;
    }
    return kExitOk;
}

int RunFamilyData(const CliOptions& options, const std::string& path) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    for (const std::string& line : FamilyDataLines(hood.registry)) std::cout << EscapeControlCharacters(line) << '\n';
    return kExitOk;
}

int RunHomeless(const CliOptions& options, const std::string& path) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    for (const HomelessRow& row : HomelessRows(hood.registry.families))
        std::cout << EscapeControlCharacters(row.name) << '\t' << row.memberCount << '\t'
                  << EscapeControlCharacters(row.members) << '\n';
    return kExitOk;
}

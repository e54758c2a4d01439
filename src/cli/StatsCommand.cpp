// "stats": the counts of the statistics window as tables (tab-separated, or one CSV
// table), and each chart as an SVG picture.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "CliText.h"
#include "Commands.h"
#include "base/ControlCharacters.h"
#include "base/FileIO.h"
#include "base/TableText.h"
#include "stats/BarChart.h"
#include "stats/NeighborhoodStats.h"
#include "stats/SvgBarPainter.h"

namespace {

// Names may hold control characters: they are shown, not sent to the terminal.
TableText Escaped(TableText table) {
    for (std::string& cell : table.header) cell = EscapeControlCharacters(cell);
    for (auto& row : table.rows)
        for (std::string& cell : row) cell = EscapeControlCharacters(cell);
    return table;
}

// Every count in one table, for a spreadsheet: the chart's name first on each row.
TableText OneTable(const NeighborhoodStats& stats) {
    TableText table;
    table.header = {"Chart", "Bar", "Number", "Share"};
    for (const auto& row : StatsOverviewTable(stats).rows) table.rows.push_back({"overview", row[0], row[1], ""});
    for (const StatChart& chart : stats.charts)
        for (const auto& row : StatChartTable(chart).rows) table.rows.push_back({chart.key, row[0], row[1], row[2]});
    return table;
}

bool WriteCharts(const NeighborhoodStats& stats, const std::string& folder) {
    std::error_code code;
    // Only the folder itself is made: a mistyped parent path is reported, not built.
    if (!std::filesystem::is_directory(folder, code) && !std::filesystem::create_directory(folder, code)) {
        std::cerr << "nestrel-cli: " << folder << ": " << code.message() << '\n';
        return false;
    }
    for (const StatChart& chart : stats.charts) {
        SvgBarPainter measure(0, 0);
        const BarChartLayout layout = LayOutBarChart(chart, measure);
        SvgBarPainter svg(layout.width, layout.height);
        DrawBarChart(layout, svg);
        std::string error;
        if (!WriteFileAtomically(folder + "/" + chart.key + ".svg", svg.Document(), &error)) {
            std::cerr << "nestrel-cli: " << error << '\n';  // the error names the file
            return false;
        }
    }
    return true;
}

}  // namespace

int RunStats(const CliOptions& options, const std::string& path, const std::string& svgFolder) {
    LoadedNeighborhood hood(options);
    if (!hood.LoadCareers() || !hood.LoadFile(path)) return kExitError;
    const NeighborhoodStats stats = ComputeNeighborhoodStats(hood.registry);
    if (!svgFolder.empty() && !WriteCharts(stats, svgFolder)) return kExitError;
    if (options.csv) {
        std::cout << CommaSeparated(Escaped(OneTable(stats)));
        return kExitOk;
    }
    std::cout << TabSeparated(Escaped(StatsOverviewTable(stats)));
    for (const StatChart& chart : stats.charts) std::cout << '\n' << TabSeparated(Escaped(StatChartTable(chart)));
    return kExitOk;
}

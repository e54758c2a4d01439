#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/TableText.h"

class Sim;
class SimRegistry;

/// One bar of a statistics chart: what is counted and how many.
struct StatBar {
    std::string label;
    size_t count = 0;
};

/// One statistics chart: a title, the bars in the order they are shown, and the number
/// the shares are taken of (every Sim counted, or every family).
struct StatChart {
    std::string key;    // a short name without blanks, for file names ("life-stage")
    std::string title;  // shown above the chart
    std::string unit;   // what a bar counts: "Sims" or "Families"
    std::vector<StatBar> bars;
    size_t total = 0;
};

/// How the neighborhood is made up. Sims are counted as members of their families,
/// homeless families included, as the neighborhood information counts them; families
/// with a home and homeless families are counted apart.
struct NeighborhoodStats {
    size_t families = 0;          // with a home
    size_t homelessFamilies = 0;
    size_t sims = 0;              // members of families with a home
    size_t homelessSims = 0;      // members of homeless families
    std::vector<StatChart> charts;
};

/// The generations of recorded parents above every Sim, by Sim id order of the
/// all-Sims list: 0 without a parent, 1 with parents named only (typed in, or Sims
/// without parents of their own), and so on. A line that comes back to a Sim already
/// on it (a damaged file) stops there, so every depth is finite; the walk takes time
/// linear in the Sims and their parents whatever the file holds.
std::vector<int> GenerationDepths(const SimRegistry& registry);

/// What a Sim does all day, as the career chart counts it: its career's name, or
/// "School", "Employee", "Unemployed" (Children, and Teens who are not employees, are
/// at school whatever their code says).
std::string CareerShownName(const Sim& sim);

/// Every chart, in this order: life stage, gender, sign, aspiration, career, career
/// level, relationship status, special groups (Townies, Vampires, at college), degree,
/// family size, generations. Texts pass through tr().
NeighborhoodStats ComputeNeighborhoodStats(const SimRegistry& registry);

/// The overview rows: families, homeless families, Sims, Sims in homeless families.
TableText StatsOverviewTable(const NeighborhoodStats& stats);

/// A chart as a table: its label column, "Number" and "Share" ("37.5%").
TableText StatChartTable(const StatChart& chart);

/// "%.1f%%" of count in total (0.0% when the total is 0).
std::string ShareText(size_t count, size_t total);

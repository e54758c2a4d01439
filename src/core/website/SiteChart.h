#pragma once
#include <cstddef>

#include "familytree/ChartLayout.h"

class Sim;
class SimRegistry;
class SiteMap;

/// A family's chart for its web page: the ancestors of a Sim (mother on the left,
/// father on the right, typed-in parents as "(d)" leaves, the root at the bottom) or its
/// descendants (children in the order of the neighborhood's list, a recorded partner
/// beside each, the root at the top), each name as wide as the SVG pictures measure it
/// and each parent centred over its subtree. A Sim met again is drawn once more, marked
/// " (repeat)", with nothing beyond it.
///
/// Laid out from the site's own parent and child lists in time proportional to the
/// chart, not to the neighborhood (a website lays out two charts for each of tens of
/// thousands of families). At most `generations` generations are drawn besides the
/// root's; a Sim of the last one drawn leads no further. Empty when the chart would hold
/// more than `mostNames` names, or only its root.
ChartLayout LayOutSiteChart(const SimRegistry& registry, const SiteMap& map, const Sim& root, ChartKind kind,
                            int generations, size_t mostNames);

#pragma once
#include <string>
#include <vector>

#include "stats/BarPainter.h"
#include "stats/NeighborhoodStats.h"

/// A text of a laid-out bar chart, by the box it fills (its top-left corner is where
/// it is drawn).
struct BarChartText {
    enum class Role { Title, Label, Value };
    Role role = Role::Label;
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct BarChartBar {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A horizontal bar chart ready to draw, in pixels: the title on top, then one row per
/// bar with its label on the left, the bar, and its count and share right of the bar.
/// Rows are a line of text apart and the columns side by side, so no two texts overlap
/// whatever the counts and labels; a bar is as long as its count's part of the
/// largest count (at least a pixel when it counts anything).
struct BarChartLayout {
    std::vector<BarChartText> texts;
    std::vector<BarChartBar> bars;
    int axisX = 0;  // the line the bars start from, from axisTop to axisBottom
    int axisTop = 0;
    int axisBottom = 0;
    int width = 0;
    int height = 0;
};

struct BarChartSpacing {
    int margin = 16;
    int titleGap = 10;   // below the title
    int rowGap = 6;      // between rows
    int columnGap = 10;  // between label and bar, bar and value
    int barLength = 320; // the longest bar
};

/// Lays the chart out with texts measured by `measure`. Values read "count (share)".
BarChartLayout LayOutBarChart(const StatChart& chart, TreePainter& measure, const BarChartSpacing& spacing = {});

/// Draws the layout moved by (dx, dy): bars, the axis, then the texts.
void DrawBarChart(const BarChartLayout& layout, BarPainter& painter, int dx = 0, int dy = 0);

/// The value text of a bar: "12 (37.5%)".
std::string BarValueText(size_t count, size_t total);

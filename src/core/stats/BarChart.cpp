/*
 * Lays out a horizontal bar chart in two passes. The first measures every label, value text and
 * the title to find the widest label, widest value, tallest line and largest count. The second
 * places rows top-down: the axis sits one column gap right of the widest label, labels are
 * right-aligned to it, bars are scaled to the largest count, and value texts follow each bar's
 * end. DrawBarChart only shifts and replays the stored boxes.
 */
#include "stats/BarChart.h"

#include <algorithm>

BarChartLayout LayOutBarChart(const StatChart& chart, TreePainter& measure, const BarChartSpacing& spacing) {
    BarChartLayout layout;
    size_t largest = 0;
    int labelWidth = 0, valueWidth = 0, lineHeight = 0;
    std::vector<std::string> values;
    values.reserve(chart.bars.size());
    for (const StatBar& bar : chart.bars) {
        largest = std::max(largest, bar.count);
        const TreePainter::Extent label = measure.Measure(bar.label);
        values.push_back(BarValueText(bar.count, chart.total));
        const TreePainter::Extent value = measure.Measure(values.back());
        labelWidth = std::max(labelWidth, label.width);
        valueWidth = std::max(valueWidth, value.width);
        lineHeight = std::max({lineHeight, label.height, value.height});
    }
    const TreePainter::Extent title = measure.Measure(chart.title);
    lineHeight = std::max(lineHeight, title.height);

    const int m = spacing.margin;
    layout.texts.push_back({BarChartText::Role::Title, chart.title, m, m, title.width, title.height});
    int y = m + title.height + spacing.titleGap;
    layout.axisX = m + labelWidth + spacing.columnGap;
    layout.axisTop = y;
    // Bars are 4 pixels shorter than a line, and at least 1. With lineHeight 18 a bar is 14 high
    // and sits 2 below the row top.
    const int barHeight = std::max(1, lineHeight - 4);
    for (size_t i = 0; i < chart.bars.size(); ++i) {
        const StatBar& bar = chart.bars[i];
        const TreePainter::Extent label = measure.Measure(bar.label);
        // Labels are right-aligned against the axis, as a table's numbers are.
        layout.texts.push_back({BarChartText::Role::Label, bar.label, layout.axisX - spacing.columnGap - label.width, y,
                                label.width, label.height});
        // With barLength 320, a count of 3 out of a largest 12 gives 80 pixels. A count of 1 out
        // of 1000 truncates to 0 and is raised to 1. A count of 0 stays 0.
        int length = 0;
        if (bar.count > 0 && largest > 0) {
            // Computed in floating point: counts may be far beyond what int products hold.
            length = static_cast<int>(static_cast<double>(bar.count) / static_cast<double>(largest) *
                                      spacing.barLength);
            length = std::max(length, 1);
        }
        layout.bars.push_back({layout.axisX, y + (lineHeight - barHeight) / 2, length, barHeight});
        const TreePainter::Extent value = measure.Measure(values[i]);
        layout.texts.push_back({BarChartText::Role::Value, values[i], layout.axisX + length + spacing.columnGap, y,
                                value.width, value.height});
        y += lineHeight + spacing.rowGap;
    }
    // The gap after the last row is taken back. Without bars the axis runs from axisTop to
    // axisTop.
    layout.axisBottom = chart.bars.empty() ? y : y - spacing.rowGap;
    // The width allows for the full bar length plus the widest value, whatever the actual bars, so
    // texts never pass the right edge.
    layout.width = std::max(m + title.width,
                            layout.axisX + spacing.barLength + spacing.columnGap + valueWidth) + m;
    layout.height = layout.axisBottom + m;
    return layout;
}

void DrawBarChart(const BarChartLayout& layout, BarPainter& painter, int dx, int dy) {
    for (const BarChartBar& bar : layout.bars)
        if (bar.width > 0) painter.Bar(bar.x + dx, bar.y + dy, bar.width, bar.height);
    painter.Line(layout.axisX + dx, layout.axisTop + dy, layout.axisX + dx, layout.axisBottom + dy);
    for (const BarChartText& text : layout.texts) painter.Text(text.text, text.x + dx, text.y + dy);
}

std::string BarValueText(size_t count, size_t total) {
    // 12 out of 32 reads "12 (37.5%)".
    return std::to_string(count) + " (" + ShareText(count, total) + ")";
}

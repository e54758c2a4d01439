// The bar chart layout: no two texts overlap and every bar fits, whatever the labels
// and counts; the SVG painter writes what the layout measured, escaped.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "stats/BarChart.h"
#include "stats/SvgBarPainter.h"

namespace {

// Measures every character 7 pixels wide and a line 15 high, and records bars.
class FixedMeasure : public BarPainter {
public:
    // Records every Bar call so that a test can compare the drawn positions with the layout.
    std::vector<BarChartBar> bars;
    // Width is 7 per byte, so "B" measures 7 by 15 and a 40-character label measures 280 wide.
    Extent Measure(const std::string& text) override { return {static_cast<int>(text.size()) * 7, 15}; }
    void Text(const std::string&, int, int) override {}
    void Line(int, int, int, int) override {}
    void Bar(int x, int y, int width, int height) override { bars.push_back({x, y, width, height}); }
};

// Rectangles are half-open: a box ending at x 10 and one starting at x 10 only touch and do not
// count as overlapping.
bool Overlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

StatChart ChartOf(const std::vector<StatBar>& bars, size_t total) {
    StatChart chart;
    chart.key = "test";
    // The title is longer than most labels, so the layout must also make room for a wide title.
    chart.title = "A title longer than most of the labels below it";
    chart.bars = bars;
    chart.total = total;
    return chart;
}

// Every text must lie inside the canvas and clear of every other text and every bar, and every bar
// must fit within the width and height.
void ExpectReadable(const BarChartLayout& layout) {
    for (size_t i = 0; i < layout.texts.size(); ++i) {
        const BarChartText& a = layout.texts[i];
        EXPECT_GE(a.x, 0) << a.text;
        EXPECT_GE(a.y, 0) << a.text;
        EXPECT_LE(a.x + a.width, layout.width) << a.text;
        EXPECT_LE(a.y + a.height, layout.height) << a.text;
        for (size_t j = i + 1; j < layout.texts.size(); ++j) {
            const BarChartText& b = layout.texts[j];
            EXPECT_FALSE(Overlap(a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height))
                << "\"" << a.text << "\" and \"" << b.text << "\"";
        }
        for (const BarChartBar& bar : layout.bars)
            EXPECT_FALSE(Overlap(a.x, a.y, a.width, a.height, bar.x, bar.y, bar.width, bar.height)) << a.text;
    }
    for (const BarChartBar& bar : layout.bars) {
        EXPECT_GE(bar.x, 0);
        EXPECT_LE(bar.x + bar.width, layout.width);
        EXPECT_LE(bar.y + bar.height, layout.height);
    }
}

TEST(BarChartTest, NoTextsOverlapAtAnyCount) {
    // Half the largest size_t, so one case has counts and a total far beyond the int range.
    const size_t huge = std::numeric_limits<size_t>::max() / 2;
    std::vector<StatBar> many;
    // 300 bars whose labels are 0 to 39 "x" followed by "y", with counts i * 997, so the first bar
    // counts 0.
    for (int i = 0; i < 300; ++i) many.push_back({std::string(static_cast<size_t>(i % 40), 'x') + "y", size_t(i) * 997});
    const struct {
        const char* name;
        std::vector<StatBar> bars;
        size_t total;
    } cases[] = {
        {"no bars", {}, 0},
        {"all zero", {{"Male", 0}, {"Female", 0}}, 0},
        {"one tiny among huge", {{"Small", 1}, {"Large", huge}, {"", 0}}, huge},
        {"long and short labels", {{"A very long label that is wider than the bars", 3}, {"B", 5}}, 8},
        {"three hundred rows", many, 300u * 997u * 300u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedMeasure measure;
        ExpectReadable(LayOutBarChart(ChartOf(c.bars, c.total), measure));
        // A painter made with size 0 by 0 serves only to measure, so the layout must stay readable
        // under both the fixed measure and the SVG measure.
        SvgBarPainter svg(0, 0);
        ExpectReadable(LayOutBarChart(ChartOf(c.bars, c.total), svg));
    }
}

TEST(BarChartTest, BarsFollowTheirCounts) {
    FixedMeasure measure;
    BarChartSpacing spacing;
    spacing.barLength = 200;
    const BarChartLayout layout =
        LayOutBarChart(ChartOf({{"a", 10}, {"b", 5}, {"c", 0}, {"d", 1}}, 16), measure, spacing);
    ASSERT_EQ(layout.bars.size(), 4u);
    // Widths scale to the largest count, not to the total: with a length of 200 and a largest
    // count of 10, count 5 gives 100, 1 gives 20 and 0 gives 0.
    EXPECT_EQ(layout.bars[0].width, 200);
    EXPECT_EQ(layout.bars[1].width, 100);
    EXPECT_EQ(layout.bars[2].width, 0);
    EXPECT_EQ(layout.bars[3].width, 20);
    // Each value stands right of its bar and says count and share.
    std::vector<std::string> values;
    for (const BarChartText& text : layout.texts)
        if (text.role == BarChartText::Role::Value) values.push_back(text.text);
    // Shares use the total of 16: 10 is 62.5%, 5 is 31.25% shown as 31.2%, and 1 is 6.25% shown as
    // 6.2%.
    EXPECT_EQ(values, (std::vector<std::string>{"10 (62.5%)", "5 (31.2%)", "0 (0.0%)", "1 (6.2%)"}));
    // The empty bar is not drawn; the others are, where the layout put them.
    DrawBarChart(layout, measure, 3, 4);
    ASSERT_EQ(measure.bars.size(), 3u);
    EXPECT_EQ(measure.bars[0].x, layout.bars[0].x + 3);
    EXPECT_EQ(measure.bars[2].y, layout.bars[3].y + 4);
}

TEST(BarChartTest, SvgHoldsEveryTextEscapedAtItsMeasuredWidth) {
    SvgBarPainter measure(0, 0);
    const BarChartLayout layout = LayOutBarChart(ChartOf({{"<script>alert(1)</script>", 2}, {"\"&", 1}}, 3), measure);
    // The first painter only measured; the second is sized from the layout and receives the
    // drawing.
    SvgBarPainter svg(layout.width, layout.height);
    DrawBarChart(layout, svg);
    const std::string doc = svg.Document();
    // Labels appear only in escaped form, never as a raw tag.
    EXPECT_EQ(doc.find("<script"), std::string::npos);
    EXPECT_NE(doc.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(doc.find(">&quot;&amp;</text>"), std::string::npos);
    // The label "\"&" is two characters, each the fixed advance.
    EXPECT_NE(doc.find("textLength=\"20\""), std::string::npos);
    // The first rect in the document must start at the origin with the full layout width.
    EXPECT_EQ(doc.find("<rect x=\"0\" y=\"0\" width=\"" + std::to_string(layout.width) + "\""),
              doc.find("<rect"));
}

}  // namespace

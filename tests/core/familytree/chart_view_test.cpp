// Zoom steps, fitting, the opening scale and cutting a chart into printed pages.
#include <cmath>

#include <gtest/gtest.h>

#include "familytree/ChartView.h"

namespace {

TEST(ChartViewTest, ZoomStepsGoToTheNextStepAndStopAtTheEnds) {
    EXPECT_DOUBLE_EQ(ZoomIn(1.0), 1.25);
    EXPECT_DOUBLE_EQ(ZoomOut(1.0), 0.8);
    EXPECT_DOUBLE_EQ(ZoomIn(0.7), 0.8);   // between steps: the next one up
    EXPECT_DOUBLE_EQ(ZoomOut(0.7), 0.67);
    EXPECT_DOUBLE_EQ(ZoomIn(4.0), 4.0);
    EXPECT_DOUBLE_EQ(ZoomOut(0.1), 0.1);
    EXPECT_DOUBLE_EQ(ZoomOut(ZoomIn(1.0)), 1.0);
}

TEST(ChartViewTest, FitAndOpeningScale) {
    struct Case {
        int chartW, chartH, areaW, areaH;
        double fit, opening;
    };
    const Case cases[] = {
        {500, 300, 1000, 600, 1.0, 1.0},     // fits at normal size: never enlarged
        {1000, 300, 800, 600, 0.8, 0.8},     // readable when fitted
        {3000, 300, 800, 600, 800.0 / 3000, 1.0},  // too small fitted: normal size
        {400, 1200, 800, 600, 0.5, 1.0},
        {100000, 100, 800, 600, 0.1, 1.0},   // never below the smallest zoom
        {0, 0, 800, 600, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FitZoom(c.chartW, c.chartH, c.areaW, c.areaH), c.fit) << c.chartW << "x" << c.chartH;
        EXPECT_DOUBLE_EQ(OpeningZoom(c.chartW, c.chartH, c.areaW, c.areaH), c.opening) << c.chartW << "x" << c.chartH;
    }
}

TEST(ChartViewTest, PrintFitsOnePageOrSpreadsOverPagesCoveringTheChart) {
    const PrintPlan fit = PlanPrint(3000, 500, 1000, 1400, true, 2.0);
    ASSERT_EQ(fit.pages.size(), 1u);
    EXPECT_DOUBLE_EQ(fit.scale, 1000.0 / 3000);
    EXPECT_DOUBLE_EQ(PlanPrint(100, 50, 1000, 1400, true, 2.0).scale, 2.0);  // not enlarged beyond normal

    // 3000 x 500 chart pixels at 2 page pixels each on 1000 x 800 pages: 500 x 400 chart
    // pixels a page, six across and two down.
    const PrintPlan spread = PlanPrint(3000, 500, 1000, 800, false, 2.0);
    EXPECT_DOUBLE_EQ(spread.scale, 2.0);
    ASSERT_EQ(spread.pages.size(), 12u);
    long area = 0;
    for (const PrintPage& page : spread.pages) {
        EXPECT_LE(page.x + page.width, 3000);
        EXPECT_LE(page.y + page.height, 500);
        area += static_cast<long>(page.width) * page.height;
    }
    EXPECT_EQ(area, 3000L * 500);
    EXPECT_EQ(spread.pages[6].x, 0);
    EXPECT_EQ(spread.pages[6].y, 400);
    EXPECT_EQ(spread.pages[11].height, 100);
    EXPECT_TRUE(PlanPrint(0, 10, 1000, 800, false, 2.0).pages.empty());
}

}  // namespace

TEST(ChartViewTest, PngPictureScaleShrinksToTheLargestPictureOrRefusesUnreadableOnes) {
    struct Case {
        int width, height;
        double scale;  // 0: refused
    } const cases[] = {
        {800, 600, 1.0},
        {kMaxPictureSide, 400, 1.0},
        {57950, 451, 32767.0 / 57950},            // an eight-generation chart: shrunk to fit
        {2 * kMaxPictureSide, 2 * kMaxPictureSide, 0},  // 400 megapixels at a quarter: still too many
        {4 * kMaxPictureSide + 4, 100, 0},        // below a quarter
        {20000, 20000, 0.7071},                   // the pixel budget, not a side, binds
        {0, 100, 0},
    };
    for (const Case& c : cases) {
        const double scale = PngPictureScale(c.width, c.height);
        EXPECT_NEAR(scale, c.scale, 0.002) << c.width << " x " << c.height;
        if (scale > 0) {
            EXPECT_LE(std::ceil(c.width * scale), kMaxPictureSide);
            EXPECT_LE(std::ceil(c.height * scale), kMaxPictureSide);
            EXPECT_LE(std::ceil(c.width * scale) * std::ceil(c.height * scale), kMaxPicturePixels);
        }
    }
}

TEST(ChartViewTest, APosterRepeatsTheOverlapOnEachPageAndLabelsEveryPage) {
    // 3000 x 500 chart pixels, 500 x 400 a page, 50 of them repeated: pages start every
    // 450 across (seven of them to reach 3000) and every 350 down (two).
    const PrintPlan poster = PlanPoster(3000, 500, 1000, 800, false, 2.0, 50);
    EXPECT_EQ(poster.columns, 7);
    EXPECT_EQ(poster.rows, 2);
    ASSERT_EQ(poster.pages.size(), 14u);
    EXPECT_EQ(poster.overlap, 50);
    for (const PrintPage& page : poster.pages) {
        EXPECT_EQ(page.x, page.column * 450);
        EXPECT_EQ(page.y, page.row * 350);
        EXPECT_LE(page.x + page.width, 3000);
        EXPECT_LE(page.y + page.height, 500);
    }
    // Every chart pixel is on some page: the last ones reach the edges.
    EXPECT_EQ(poster.pages.back().x + poster.pages.back().width, 3000);
    EXPECT_EQ(poster.pages.back().y + poster.pages.back().height, 500);
    EXPECT_EQ(PosterPageLabel(poster, 9), "Page 9 of 14 (row 2, column 2)");
    EXPECT_EQ(PosterPageLabel(poster, 15), "");
    // An overlap of a page or more is held to half a page, so the pages still advance.
    EXPECT_EQ(PlanPoster(3000, 500, 1000, 800, false, 2.0, 5000).overlap, 200);
    const PrintPlan one = PlanPoster(3000, 500, 1000, 800, true, 2.0, 50);
    EXPECT_EQ(PosterPageLabel(one, 1), "Page 1 of 1");
    // "Fit" reaches the whole of even the largest chart, down to dots.
    EXPECT_NEAR(WholeChartZoom(57950, 451, 700, 500), 700.0 / 57950, 1e-9);
    EXPECT_DOUBLE_EQ(WholeChartZoom(100, 100, 700, 500), 1.0);
    EXPECT_DOUBLE_EQ(WholeChartZoom(100000000, 100, 700, 500), kSmallestFitZoom);
}

/*
 * Turns chart and window sizes into zoom levels, and chart and page sizes into print or poster
 * plans and PNG picture scales. Zooming steps through a fixed ladder of scales and clamps at
 * kMinZoom and kMaxZoom. FitZoom, WholeChartZoom and OpeningZoom share one fitting ratio, each
 * clamped differently. PlanPrint is PlanPoster without overlap, and PosterPageLabel names the
 * pages of the plan PlanPoster returns.
 */
#include "familytree/ChartView.h"

#include <algorithm>
#include <cmath>

#include "base/Translate.h"

namespace {

// Kept in ascending order: ZoomIn scans upward and ZoomOut downward, and each returns the first
// step it meets.
constexpr double kSteps[] = {0.1, 0.25, 0.33, 0.5, 0.67, 0.8, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
// Scales within this of a step count as that step.
constexpr double kSame = 0.005;

}  // namespace

// The next step more than kSame above the zoom: for 0.999, 1.0 counts as the same step, so the
// result is 1.25; past the last step it is kMaxZoom.
double ZoomIn(double zoom) {
    for (double step : kSteps)
        if (step > zoom + kSame) return step;
    return kMaxZoom;
}

// For 0.502, the step 0.5 counts as the same, so the result is 0.33; below the first step it is
// kMinZoom.
double ZoomOut(double zoom) {
    for (size_t i = std::size(kSteps); i-- > 0;)
        if (kSteps[i] < zoom - kSame) return kSteps[i];
    return kMinZoom;
}

// Shrinks to fit but never enlarges: a 2000×500 chart in an 800×600 area gives min(0.4, 1.2) =
// 0.4. Any size of zero or less gives 1.0.
double FitZoom(int chartWidth, int chartHeight, int areaWidth, int areaHeight) {
    if (chartWidth <= 0 || chartHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return 1.0;
    const double fit = std::min(static_cast<double>(areaWidth) / chartWidth, static_cast<double>(areaHeight) / chartHeight);
    return std::clamp(fit, kMinZoom, 1.0);
}

// Like FitZoom, but the floor is kSmallestFitZoom.
double WholeChartZoom(int chartWidth, int chartHeight, int areaWidth, int areaHeight) {
    if (chartWidth <= 0 || chartHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return 1.0;
    const double fit = std::min(static_cast<double>(areaWidth) / chartWidth, static_cast<double>(areaHeight) / chartHeight);
    return std::clamp(fit, kSmallestFitZoom, 1.0);
}

// Fitting the chart is used only when it stays readable; otherwise the chart opens at normal size.
double OpeningZoom(int chartWidth, int chartHeight, int areaWidth, int areaHeight) {
    const double fit = FitZoom(chartWidth, chartHeight, areaWidth, areaHeight);
    return fit >= kReadableZoom ? fit : 1.0;
}

PrintPlan PlanPrint(int chartWidth, int chartHeight, int pageWidth, int pageHeight, bool fit, double normalScale) {
    return PlanPoster(chartWidth, chartHeight, pageWidth, pageHeight, fit, normalScale, 0);
}

PrintPlan PlanPoster(int chartWidth, int chartHeight, int pageWidth, int pageHeight, bool fit, double normalScale,
                     int overlap) {
    PrintPlan plan;
    if (chartWidth <= 0 || chartHeight <= 0 || pageWidth <= 0 || pageHeight <= 0 || normalScale <= 0) return plan;
    // One page holding the whole chart, scaled down to the page but never above normalScale.
    if (fit) {
        const double scale = std::min({static_cast<double>(pageWidth) / chartWidth,
                                       static_cast<double>(pageHeight) / chartHeight, normalScale});
        plan.scale = scale;
        plan.pages.push_back({0, 0, chartWidth, chartHeight, 0, 0});
        plan.rows = plan.columns = 1;
        return plan;
    }
    plan.scale = normalScale;
    // The part of the chart one page holds, in chart pixels.
    const int across = std::max(1, static_cast<int>(std::floor(pageWidth / normalScale)));
    const int down = std::max(1, static_cast<int>(std::floor(pageHeight / normalScale)));
    // Each page after the first in its row (column) starts `overlap` before the end of
    // the one before it; an overlap of half a page or more would never end.
    overlap = std::clamp(overlap, 0, std::min(across, down) / 2);
    plan.overlap = overlap;
    const int stepX = across - overlap, stepY = down - overlap;
    int row = 0;
    for (int y = 0;; y += stepY, ++row) {
        int column = 0;
        for (int x = 0;; x += stepX, ++column) {
            plan.pages.push_back({x, y, std::min(across, chartWidth - x), std::min(down, chartHeight - y), row, column});
            plan.columns = std::max(plan.columns, column + 1);
            // With a chart 1000 wide, pages 500 across and an overlap of 50, the pages start at x
            // = 0, 450 and 900, and the last is 100 wide.
            if (x + across >= chartWidth) break;
        }
        plan.rows = row + 1;
        if (y + down >= chartHeight) break;
    }
    return plan;
}

namespace {

// The text with "%1", "%2"... replaced by the numbers, so that a translation can put
// them in its own order.
std::string Numbered(std::string text, std::initializer_list<int> numbers) {
    int n = 0;
    for (int number : numbers) {
        const std::string mark = "%" + std::to_string(++n);
        const size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(number));
    }
    return text;
}

}  // namespace

// Pages are numbered from 1; any other number gives an empty label, and a single page has no row
// or column.
std::string PosterPageLabel(const PrintPlan& plan, int page) {
    const int count = static_cast<int>(plan.pages.size());
    if (page < 1 || page > count) return {};
    if (count == 1) return Numbered(tr("Page %1 of %2"), {page, count});
    const PrintPage& part = plan.pages[static_cast<size_t>(page - 1)];
    return Numbered(tr("Page %1 of %2 (row %3, column %4)"), {page, count, part.row + 1, part.column + 1});
}

// Returns a scale of at most 1 that keeps each side within kMaxPictureSide and the area within
// kMaxPicturePixels; the square root is used because the area shrinks by the square of the scale.
double PngPictureScale(int chartWidth, int chartHeight) {
    if (chartWidth <= 0 || chartHeight <= 0) return 0;
    const double width = chartWidth, height = chartHeight;
    double scale = std::min({1.0, kMaxPictureSide / width, kMaxPictureSide / height});
    scale = std::min(scale, std::sqrt(kMaxPicturePixels / (width * height)));
    // Rounding the shrunk size up must not cross the limits again.
    while (scale > 0 && (std::ceil(width * scale) > kMaxPictureSide || std::ceil(height * scale) > kMaxPictureSide ||
                         std::ceil(width * scale) * std::ceil(height * scale) > kMaxPicturePixels))
        scale *= 0.999;
    // A picture that would need less than a quarter of normal size gets 0.
    return scale < 0.25 ? 0 : scale;
}

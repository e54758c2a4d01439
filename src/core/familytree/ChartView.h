#pragma once
#include <string>
#include <vector>

/// How the family tree window and its printouts scale a chart: zoom steps, fitting a
/// chart into an area, the size a chart opens at, and how a chart is cut into pages.

/// The scale below which names are too small to read comfortably.
constexpr double kReadableZoom = 0.6;
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 4.0;

/// The next larger (smaller) of the zoom steps 10 % ... 400 %; a scale between two
/// steps goes to the nearer step in that direction.
double ZoomIn(double zoom);
double ZoomOut(double zoom);

/// The largest scale, not above normal size, at which a chart of this size fits in the
/// area (never below the smallest zoom).
double FitZoom(int chartWidth, int chartHeight, int areaWidth, int areaHeight);

/// The smallest scale "Fit" goes to: boxes are dots by then, and the whole chart of a
/// neighborhood of a hundred thousand Sims fits a window.
constexpr double kSmallestFitZoom = 0.0005;

/// The largest scale, not above normal size, at which the whole chart fits in the area,
/// however small that is (down to kSmallestFitZoom).
double WholeChartZoom(int chartWidth, int chartHeight, int areaWidth, int areaHeight);

/// Below this scale names are not drawn, only their boxes.
constexpr double kNamesZoom = 0.2;

/// The scale a chart opens at: fitted to the area when names stay readable there,
/// else normal size (the window then scrolls to the root).
double OpeningZoom(int chartWidth, int chartHeight, int areaWidth, int areaHeight);

/// One printed page: the part of the chart (in chart pixels) it shows, and where the
/// page lies in the poster (row and column from 0).
struct PrintPage {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int row = 0;
    int column = 0;
};

/// How a chart is printed: the scale from chart pixels to page pixels and the pages.
struct PrintPlan {
    double scale = 1;
    std::vector<PrintPage> pages;
    int rows = 0;
    int columns = 0;
    int overlap = 0;  // chart pixels each page repeats of its neighbours' edges
};

/// Fit: one page, the chart scaled down (never up) to the printable area. Spread: the
/// chart at `normalScale` (chart pixels to page pixels at normal size), cut into as
/// many pages across and down as it needs, row by row. An empty chart or page area
/// gives no pages.
PrintPlan PlanPrint(int chartWidth, int chartHeight, int pageWidth, int pageHeight, bool fit, double normalScale);
/// The same for a poster: spread pages repeat `overlap` chart pixels of the page before
/// them (left and above), so that the sheets can be trimmed and glued edge to edge.
PrintPlan PlanPoster(int chartWidth, int chartHeight, int pageWidth, int pageHeight, bool fit, double normalScale,
                     int overlap);

/// The label a poster's page carries: "Page 3 of 6 (row 2, column 1)"; one page is
/// just "Page 1 of 1".
std::string PosterPageLabel(const PrintPlan& plan, int page);

/// The largest picture the drawing library makes: so many pixels a side, and a pixel
/// count that keeps the picture's memory within reason.
constexpr int kMaxPictureSide = 32767;
constexpr double kMaxPicturePixels = 200e6;

/// The scale at which a chart of this size is saved as a PNG picture: 1 when it fits,
/// less when it must shrink to fit the largest picture, 0 when it would have to shrink
/// below a quarter of its size, where names can no longer be read.
double PngPictureScale(int chartWidth, int chartHeight);

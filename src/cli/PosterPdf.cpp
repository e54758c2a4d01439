#include "PosterPdf.h"

#include <algorithm>
#include <ctime>

#include "PngTreePainter.h"
#include "familytree/ChartView.h"

namespace {

constexpr double kA4Short = 595.28, kA4Long = 841.89, kA3Long = 1190.55;
constexpr double kMargin = 28;    // points round the sheet's edge
constexpr double kHeading = 44;   // points above the chart: the title and the page's label
constexpr double kNormal = 0.75;  // points per chart pixel: 96 pixels to the inch
constexpr int kOverlap = 40;      // chart pixels each sheet repeats of the one before
constexpr int kMapCell = 8;       // points a side of a sheet in the map

std::string Today() {
    const std::time_t now = std::time(nullptr);
    char text[16] = "";
    std::tm local{};
    if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace

bool PosterPdf(const ChartLayout& layout, const std::string& title, const std::string& paper, bool fit,
               std::string& bytes) {
    if (layout.Empty()) return false;
    double width = paper == "a3" ? kA4Long : kA4Short, height = paper == "a3" ? kA3Long : kA4Long;
    if (layout.width > layout.height) std::swap(width, height);  // a wide chart on a sheet turned sideways
    const int areaW = static_cast<int>(width - 2 * kMargin), areaH = static_cast<int>(height - 2 * kMargin - kHeading);
    const PrintPlan plan = PlanPoster(layout.width, layout.height, areaW, areaH, fit, kNormal, kOverlap);
    if (plan.pages.empty()) return false;
    const std::string date = Today();
    PngTreePainter pdf(static_cast<int>(width), static_cast<int>(height), &bytes);
    for (size_t i = 0; i < plan.pages.size(); ++i) {
        const PrintPage& part = plan.pages[i];
        pdf.PageSize(width, height);
        pdf.BoxText(title, static_cast<int>(kMargin), static_cast<int>(kMargin));
        pdf.BoxText(date + "    " + PosterPageLabel(plan, static_cast<int>(i) + 1), static_cast<int>(kMargin),
                    static_cast<int>(kMargin) + 20);
        if (plan.pages.size() > 1) {
            BoxLook cell;
            cell.radius = 0;
            const double left = width - kMargin - plan.columns * kMapCell;
            for (const PrintPage& other : plan.pages) {
                cell.fill = &other == &part ? BoxLook::Colour{0, 0, 0} : BoxLook::Colour{255, 255, 255};
                pdf.Box(static_cast<int>(left) + other.column * kMapCell, static_cast<int>(kMargin) + other.row * kMapCell,
                        kMapCell, kMapCell, cell);
            }
        }
        // A chart fitted to one sheet sits in the middle of the room below the heading.
        double x = kMargin, y = kMargin + kHeading;
        if (fit) {
            x += std::max(0.0, (areaW - part.width * plan.scale) / 2);
            y += std::max(0.0, (areaH - part.height * plan.scale) / 2);
        }
        pdf.BeginPart(x, y, plan.scale, part.width, part.height);
        DrawChart(layout, pdf, -part.x, -part.y);
        if (part.column > 0) pdf.DashedLine(plan.overlap, 0, plan.overlap, part.height);
        if (part.row > 0) pdf.DashedLine(0, plan.overlap, part.width, plan.overlap);
        pdf.EndPart();
        pdf.EndPage();
    }
    return pdf.FinishPdf(false);
}

#pragma once
#include <string>

#include <cairo.h>

#include "familytree/TreePainter.h"

/// Draws a family tree chart into an image with cairo, as the window draws it: a
/// 12-point fixed-pitch font (16 pixels), underlined, black on white boxes, black lines;
/// framed boxes and fan segments in their colours. Made without an image it only
/// measures. Made for PDF it draws a page of the chart's size in points.
class PngTreePainter : public TreePainter {
public:
    /// A white image of this size; (0, 0) only measures.
    PngTreePainter(int width, int height);
    /// A PDF document of one page of this size, written to `pdf` as it is finished.
    PngTreePainter(int width, int height, std::string* pdf);
    ~PngTreePainter() override;
    PngTreePainter(const PngTreePainter&) = delete;
    PngTreePainter& operator=(const PngTreePainter&) = delete;

    Extent Measure(const std::string& text) override;
    void Text(const std::string& text, int x, int y) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Box(int x, int y, int width, int height, const BoxLook& look) override;
    void BoxText(const std::string& text, int x, int y) override;
    void Wedge(const WedgeShape& wedge, const BoxLook& look) override;
    void TurnedText(const std::string& text, int cx, int cy, double degrees, double scale) override;

    /// The image as PNG bytes; false when the image could not be made (too large).
    bool Encode(std::string& bytes);
    /// Ends a PDF document (its last page too, unless EndPage did); false when it could
    /// not be made.
    bool FinishPdf(bool endPage = true);

    /// Poster pages of a PDF document: the size of the page about to be drawn (in
    /// points), a part of the chart drawn moved, scaled and cut to a rectangle, a dashed
    /// grey line, and the end of a page.
    void PageSize(double width, double height);
    void BeginPart(double x, double y, double scale, double clipWidth, double clipHeight);
    void EndPart();
    void DashedLine(double x1, double y1, double x2, double y2);
    void EndPage();

private:
    void SetUp();
    void Fill(const BoxLook& look);
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    double ascent_ = 0;
    double lineHeight_ = 0;
};

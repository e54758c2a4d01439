/*
 * Draws family tree charts with cairo, either on an RGB image later encoded as PNG, or into a PDF
 * stream appended to a caller's string. Both constructors create a surface and then call SetUp,
 * which paints it white, selects a 16-pixel monospace font and caches its ascent and rounded-up
 * line height for Measure and all text placement. Box and Wedge only build a path and hand it to
 * Fill, which fills and strokes it and then restores a solid, one-pixel pen. For PDF posters,
 * PageSize, BeginPart/EndPart and EndPage lay out each sheet before FinishPdf ends the document.
 */
#include "PngTreePainter.h"

#include <algorithm>
#include <cmath>

#include <cairo-pdf.h>

#include "base/Utf8Text.h"

namespace {

constexpr double kFontPixels = 16;  // 12 points at 96 dots per inch

// This is the cairo write callback for both the PDF stream and the PNG stream: it appends each
// block to the std::string passed as the closure and always reports success.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PngTreePainter::PngTreePainter(int width, int height) {
    // A measuring painter still needs a context for the font's metrics.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width > 0 ? width : 1, height > 0 ? height : 1);
    SetUp();
}

PngTreePainter::PngTreePainter(int width, int height, std::string* pdf) {
    // One pixel of the chart is one point of the page; viewers and printers scale the
    // page to the sheet.
    surface_ = cairo_pdf_surface_create_for_stream(Append, pdf, width > 0 ? width : 1, height > 0 ? height : 1);
    SetUp();
}

void PngTreePainter::SetUp() {
    cr_ = cairo_create(surface_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    cairo_select_font_face(cr_, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, kFontPixels);
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    ascent_ = font.ascent;
    // The line height is rounded up: for example, an ascent of 12.8 and a descent of 3.4 give 17.
    lineHeight_ = std::ceil(font.ascent + font.descent);
    cairo_set_line_width(cr_, 1);
}

PngTreePainter::~PngTreePainter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

TreePainter::Extent PngTreePainter::Measure(const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, TextAsUtf8(text).c_str(), &extents);
    // Every text has the same height, the line height, so rows line up whatever glyphs they hold.
    return {static_cast<int>(std::ceil(extents.x_advance)), static_cast<int>(lineHeight_)};
}

void PngTreePainter::Text(const std::string& text, int x, int y) {
    const Extent size = Measure(text);
    // The text's extent is cleared to white first, so any line drawn earlier underneath does not
    // show through the words.
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_rectangle(cr_, x, y, size.width, size.height);
    cairo_fill(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_move_to(cr_, x, y + ascent_);
    cairo_show_text(cr_, TextAsUtf8(text).c_str());
    // The underline, a pixel below the baseline.
    const double under = std::floor(y + ascent_ + 2) + 0.5;
    cairo_move_to(cr_, x, under);
    cairo_line_to(cr_, x + size.width, under);
    cairo_stroke(cr_);
}

void PngTreePainter::Line(int x1, int y1, int x2, int y2) {
    cairo_set_source_rgb(cr_, 0, 0, 0);
    // The half-pixel offset centres one-pixel strokes on pixel centres instead of smearing them
    // over two pixels.
    cairo_move_to(cr_, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr_, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr_);
}

void PngTreePainter::Fill(const BoxLook& look) {
    cairo_set_source_rgb(cr_, look.fill.red / 255.0, look.fill.green / 255.0, look.fill.blue / 255.0);
    // fill_preserve keeps the path so the border stroke below follows the same outline.
    cairo_fill_preserve(cr_);
    cairo_set_source_rgb(cr_, look.border.red / 255.0, look.border.green / 255.0, look.border.blue / 255.0);
    cairo_set_line_width(cr_, look.borderWidth);
    const double dashes[] = {6, 4};
    // A dash count of 0 means a solid border; both the dash and the width are reset afterwards so
    // later Line and Text strokes come out solid and one pixel wide.
    cairo_set_dash(cr_, dashes, look.dashed ? 2 : 0, 0);
    cairo_stroke(cr_);
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_set_line_width(cr_, 1);
}

void PngTreePainter::Box(int x, int y, int width, int height, const BoxLook& look) {
    // The corner radius is capped at half the smaller side: a radius of 10 on a 30×12 box becomes
    // 6, which gives a pill shape whose arcs never cross.
    const double r = std::min({static_cast<double>(look.radius), width / 2.0, height / 2.0});
    const double pi = 3.14159265358979323846;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + width - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr_, x + width - r, y + height - r, r, 0, pi / 2);
    cairo_arc(cr_, x + r, y + height - r, r, pi / 2, pi);
    cairo_arc(cr_, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr_);
    Fill(look);
}

void PngTreePainter::BoxText(const std::string& text, int x, int y) {
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_move_to(cr_, x, y + ascent_);
    cairo_show_text(cr_, TextAsUtf8(text).c_str());
}

void PngTreePainter::Wedge(const WedgeShape& w, const BoxLook& look) {
    const double pi = 3.14159265358979323846;
    // Cairo's angles run clockwise on the screen: the chart's anticlockwise angle a is -a.
    cairo_new_path(cr_);
    cairo_arc(cr_, w.cx, w.cy, w.outer, -w.from * pi / 180, -w.to * pi / 180);
    // A positive inner radius makes a ring segment, returning along the inner arc; otherwise the
    // path closes through the centre as a pie slice.
    if (w.inner > 0)
        cairo_arc_negative(cr_, w.cx, w.cy, w.inner, -w.to * pi / 180, -w.from * pi / 180);
    else
        cairo_line_to(cr_, w.cx, w.cy);
    cairo_close_path(cr_);
    Fill(look);
}

void PngTreePainter::TurnedText(const std::string& text, int cx, int cy, double degrees, double scale) {
    const Extent size = Measure(text);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_rotate(cr_, -degrees * 3.14159265358979323846 / 180);
    cairo_scale(cr_, scale, scale);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    // The text is measured with the untransformed font, then centred on (cx, cy) in the rotated
    // and scaled space; save and restore undo the transform.
    cairo_move_to(cr_, -size.width / 2.0, -size.height / 2.0 + ascent_);
    cairo_show_text(cr_, TextAsUtf8(text).c_str());
    cairo_restore(cr_);
}

void PngTreePainter::PageSize(double width, double height) { cairo_pdf_surface_set_size(surface_, width, height); }

// This must be paired with EndPart, whose restore undoes the translation, the scale and the clip
// together.
void PngTreePainter::BeginPart(double x, double y, double scale, double clipWidth, double clipHeight) {
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, scale, scale);
    cairo_rectangle(cr_, 0, 0, clipWidth, clipHeight);
    cairo_clip(cr_);
}

void PngTreePainter::EndPart() { cairo_restore(cr_); }

void PngTreePainter::DashedLine(double x1, double y1, double x2, double y2) {
    const double dashes[] = {4, 3};
    cairo_set_source_rgb(cr_, 0.45, 0.45, 0.45);
    cairo_set_dash(cr_, dashes, 2, 0);
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    cairo_stroke(cr_);
    cairo_set_dash(cr_, nullptr, 0, 0);
}

void PngTreePainter::EndPage() { cairo_show_page(cr_); }

// Pass false when EndPage has already ended the last page, so no extra blank page is emitted.
bool PngTreePainter::FinishPdf(bool endPage) {
    if (endPage) cairo_show_page(cr_);
    cairo_surface_finish(surface_);
    return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
}

bool PngTreePainter::Encode(std::string& bytes) {
    cairo_surface_flush(surface_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return false;
    bytes.clear();
    return cairo_surface_write_to_png_stream(surface_, Append, &bytes) == CAIRO_STATUS_SUCCESS;
}

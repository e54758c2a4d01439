/*
 * Builds an SVG picture of a chart. Each drawing call appends one element to a text body, and
 * Document wraps that body in a header, a white background and a monospace group that sets the
 * font size and the black fill. Measure gives each code point a fixed width, and every text
 * element is stretched to that width with textLength, so boxes laid out from Measure match the
 * drawn text. All text passes through XmlEscaped before it reaches the body.
 */
#include "familytree/SvgTreePainter.h"

#include <cmath>
#include <cstdio>

#include "base/Utf8Text.h"

namespace {

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "é" is the two bytes 0xC3
// 0xA9 and counts once.
int CodePoints(const std::string& utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Writes "#rrggbb" in lowercase hex: red 255, green 128, blue 0 gives "#ff8000".
std::string Hex(const BoxLook::Colour& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// Two decimals, for the wedge and turned-text coordinates that fall between pixels: 3.14159 gives
// "3.14".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Shared by Box and Wedge. A dashed border draws 6 units and leaves 4 blank.
std::string Paint(const BoxLook& look) {
    std::string paint = " fill=\"" + Hex(look.fill) + "\" stroke=\"" + Hex(look.border) + "\" stroke-width=\"" +
                        std::to_string(look.borderWidth) + "\"";
    if (look.dashed) paint += " stroke-dasharray=\"6,4\"";
    return paint;
}

}  // namespace

// Converts to UTF-8 first, so bytes of multi-byte characters (0x80 and above) pass through
// unchanged. The five XML-special characters are escaped, so names can sit in text and attribute
// values.
std::string XmlEscaped(const std::string& text) {
    const std::string utf8 = TextAsUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    for (unsigned char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Control characters are not allowed in XML 1.0 text.
                if (c < 0x20 && c != '\t') out += ' ';
                else out += static_cast<char>(c);
        }
    }
    return out;
}

SvgTreePainter::SvgTreePainter(int width, int height) : width_(width), height_(height) {}

// The width is code points times kCharWidth, so a five-letter name is 5 * kCharWidth wide. The
// height is always kLineHeight.
TreePainter::Extent SvgTreePainter::Measure(const std::string& text) {
    return {CodePoints(TextAsUtf8(text)) * kCharWidth, kLineHeight};
}

// The white rectangle covers any line drawn earlier under the label.
void SvgTreePainter::Text(const std::string& text, int x, int y) {
    const Extent size = Measure(text);
    body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(size.width) + "\" height=\"" + std::to_string(size.height) + "\" fill=\"white\"/>\n";
    // The baseline sits about four fifths down the line.
    body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + kLineHeight * 4 / 5) +
             "\" textLength=\"" + std::to_string(size.width) + "\" text-decoration=\"underline\">" + XmlEscaped(text) +
             "</text>\n";
}

void SvgTreePainter::Box(int x, int y, int width, int height, const BoxLook& look) {
    body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(width) +
             "\" height=\"" + std::to_string(height) + "\" rx=\"" + std::to_string(look.radius) + "\"" + Paint(look) +
             "/>\n";
}

// Same baseline as Text, but with no background or underline.
void SvgTreePainter::BoxText(const std::string& text, int x, int y) {
    const Extent size = Measure(text);
    body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + kLineHeight * 4 / 5) +
             "\" textLength=\"" + std::to_string(size.width) + "\">" + XmlEscaped(text) + "</text>\n";
}

// Angles run counter-clockwise in degrees, and y is subtracted because SVG's y grows downward. The
// large-arc flag is set only for spans over 180 degrees, so a root from 180 to 0 uses 0. The outer
// arc uses sweep 1 and the inner arc goes back with sweep 0. An inner radius of 0 closes the shape
// at the centre instead.
void SvgTreePainter::Wedge(const WedgeShape& w, const BoxLook& look) {
    const double pi = 3.14159265358979323846;
    const auto at = [&](double r, double degrees) {
        const double a = degrees * pi / 180;
        return Number(w.cx + r * std::cos(a)) + " " + Number(w.cy - r * std::sin(a));
    };
    const std::string large = std::abs(w.from - w.to) > 180 ? "1" : "0";
    // From the left end along the outer arc (clockwise on the screen), back along the
    // inner one.
    std::string d = "M " + at(w.outer, w.from) + " A " + Number(w.outer) + " " + Number(w.outer) + " 0 " + large +
                    " 1 " + at(w.outer, w.to);
    if (w.inner > 0)
        d += " L " + at(w.inner, w.to) + " A " + Number(w.inner) + " " + Number(w.inner) + " 0 " + large + " 0 " +
             at(w.inner, w.from);
    else
        d += " L " + Number(w.cx) + " " + Number(w.cy);
    body_ += "<path d=\"" + d + " Z\"" + Paint(look) + "/>\n";
}

// Centres the scaled text on (cx, cy), then rotates by -degrees because SVG rotates clockwise on
// screen. The font size is written only when scaled; otherwise the group's size applies.
void SvgTreePainter::TurnedText(const std::string& text, int cx, int cy, double degrees, double scale) {
    const Extent size = Measure(text);
    const double width = size.width * scale, height = size.height * scale;
    body_ += "<text x=\"" + Number(cx - width / 2) + "\" y=\"" + Number(cy - height / 2 + height * 4 / 5) +
             "\" textLength=\"" + Number(width) + "\"";
    if (scale != 1.0) body_ += " font-size=\"" + Number(kFontPixels * scale) + "px\"";
    body_ += " transform=\"rotate(" + Number(-degrees) + " " + std::to_string(cx) + " " + std::to_string(cy) + ")\">" +
             XmlEscaped(text) + "</text>\n";
}

void SvgTreePainter::Line(int x1, int y1, int x2, int y2) {
    body_ += "<line x1=\"" + std::to_string(x1) + "\" y1=\"" + std::to_string(y1) + "\" x2=\"" + std::to_string(x2) +
             "\" y2=\"" + std::to_string(y2) + "\" stroke=\"black\"/>\n";
}

// The viewBox equals the width and height, so one unit is one pixel.
std::string SvgTreePainter::Document() const {
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    doc += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"white\"/>\n";
    doc += "<g font-family=\"monospace\" font-size=\"" + std::to_string(kFontPixels) +
           "px\" fill=\"black\">\n";
    doc += body_;
    doc += "</g>\n</svg>\n";
    return doc;
}

/*
 * Writes a bar chart as SVG text without a toolkit. Measure sizes a text as its code points times
 * the tree painter's fixed character width; Text, Line and Bar each append one element to body_;
 * Document wraps whatever body_ holds at that moment in the svg root, over a white background and
 * inside a monospace group. Drawing calls must therefore come before Document, which changes
 * nothing and can be called again.
 */
#include "stats/SvgBarPainter.h"

#include "base/Utf8Text.h"
#include "familytree/SvgTreePainter.h"

namespace {

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "né" (three bytes) counts
// 2.
int CodePoints(const std::string& utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string Number(int value) { return std::to_string(value); }

}  // namespace

SvgBarPainter::SvgBarPainter(int width, int height) : width_(width), height_(height) {}

TreePainter::Extent SvgBarPainter::Measure(const std::string& text) {
    return {CodePoints(TextAsUtf8(text)) * SvgTreePainter::kCharWidth, SvgTreePainter::kLineHeight};
}

void SvgBarPainter::Text(const std::string& text, int x, int y) {
    const Extent size = Measure(text);
    // An empty text measures 0 wide and adds no element.
    if (size.width == 0) return;
    // The baseline sits about four fifths down the line; textLength holds the text to
    // the width it was laid out with, whichever fixed-pitch font the viewer has.
    body_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y + SvgTreePainter::kLineHeight * 4 / 5) +
             "\" textLength=\"" + Number(size.width) + "\" lengthAdjust=\"spacingAndGlyphs\">" + XmlEscaped(text) +
             "</text>\n";
}

void SvgBarPainter::Line(int x1, int y1, int x2, int y2) {
    body_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" +
             Number(y2) + "\" stroke=\"black\"/>\n";
}

void SvgBarPainter::Bar(int x, int y, int width, int height) {
    body_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) + "\" height=\"" +
             Number(height) + "\" fill=\"" + kBarColour + "\"/>\n";
}

// The viewBox matches width and height, so one user unit is one pixel of the layout.
std::string SvgBarPainter::Document(bool standalone) const {
    const std::string w = Number(width_), h = Number(height_);
    std::string doc = standalone ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" : "";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    doc += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"white\"/>\n";
    doc += "<g font-family=\"monospace\" font-size=\"" + Number(SvgTreePainter::kFontPixels) +
           "px\" fill=\"black\">\n";
    doc += body_;
    doc += "</g>\n</svg>\n";
    return doc;
}

#pragma once
#include <string>

#include "stats/BarPainter.h"

/// Draws a bar chart as an SVG document without a toolkit, in the family tree
/// pictures' fixed-pitch font and metrics (every character the same advance), so
/// that a text takes exactly the room the layout measured for it.
class SvgBarPainter : public BarPainter {
public:
    SvgBarPainter(int width, int height);

    Extent Measure(const std::string& text) override;
    void Text(const std::string& text, int x, int y) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Bar(int x, int y, int width, int height) override;

    /// The whole document; with `standalone` false, without the XML declaration, for
    /// putting inside a web page.
    std::string Document(bool standalone = true) const;

    static constexpr const char* kBarColour = "#4a78b5";

private:
    int width_;
    int height_;
    std::string body_;
};

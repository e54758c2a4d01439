#pragma once
#include <cstdint>
#include <string>

/// How a framed box of a chart is drawn: its fill, its border and the border's kind.
struct BoxLook {
    struct Colour {
        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;
    };
    Colour fill{255, 255, 255};
    Colour border{0, 0, 0};
    int borderWidth = 1;
    bool dashed = false;
    int radius = 6;  // of the rounded corners; half the side makes a circle
};

/// A ring segment of a fan chart: between two radii around (cx, cy), from one angle to
/// another, in degrees counted anticlockwise from the right (so 180 is the left and 90
/// the top of the circle).
struct WedgeShape {
    double cx = 0;
    double cy = 0;
    double inner = 0;
    double outer = 0;
    double from = 0;
    double to = 0;
};

/// What drawing a family tree needs of a surface: measuring a text in the current
/// font, drawing a text by its top-left corner and drawing a straight line. The window
/// implements it on a device context, the picture writers on a bitmap or an SVG file,
/// tests with a recorder.
///
/// Framed charts need a little more (boxes, plain texts, fan segments); a surface that
/// does not know these gets them drawn with lines and texts.
class TreePainter {
public:
    struct Extent {
        int width = 0;
        int height = 0;
    };
    virtual ~TreePainter() = default;
    virtual Extent Measure(const std::string& text) = 0;
    virtual void Text(const std::string& text, int x, int y) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;

    /// A framed box with rounded corners.
    virtual void Box(int x, int y, int width, int height, const BoxLook& look) {
        (void)look;
        Line(x, y, x + width, y);
        Line(x + width, y, x + width, y + height);
        Line(x + width, y + height, x, y + height);
        Line(x, y + height, x, y);
    }
    /// A text inside a box: by its top-left corner, without the underline and the white
    /// ground of a plain chart's names.
    virtual void BoxText(const std::string& text, int x, int y) { Text(text, x, y); }
    /// A segment of a fan chart.
    virtual void Wedge(const WedgeShape& wedge, const BoxLook& look) { (void)wedge, (void)look; }
    /// A text centred on (cx, cy), turned by `degrees` anticlockwise, in the font
    /// scaled by `scale` (the outer rings of a fan use a smaller one).
    virtual void TurnedText(const std::string& text, int cx, int cy, double degrees, double scale) {
        (void)degrees, (void)scale;
        const Extent size = Measure(text);
        BoxText(text, cx - size.width / 2, cy - size.height / 2);
    }
};

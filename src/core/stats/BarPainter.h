#pragma once
#include "familytree/TreePainter.h"

/// A tree painter that can also fill a bar: what a statistics chart needs beyond the
/// texts and lines of a family tree. Bar charts are drawn through it on the screen,
/// into pictures and into SVG documents.
class BarPainter : public TreePainter {
public:
    /// Fills the rectangle in the chart's bar colour.
    virtual void Bar(int x, int y, int width, int height) = 0;
};

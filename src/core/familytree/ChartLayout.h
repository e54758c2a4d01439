#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Progress.h"
#include "familytree/FamilyTree.h"
#include "familytree/TreePainter.h"

class Sim;
class SimRegistry;

/// Which chart of a Sim is drawn: its ancestors above it; its descendants below it;
/// both at once (hourglass); every descendant of a founder with all its partners beside
/// it, generations in rows (dynasty); or its ancestors as a half-circle fan.
enum class ChartKind { Ancestors, Descendants, Hourglass, Dynasty, Fan };

/// How each Sim is drawn: a framed box with its full name, life stage and sign,
/// coloured by gender; or its first name only, underlined.
enum class ChartStyle { Boxes, Compact };

/// How generations are stacked: upright (ancestors upward from the root at the bottom,
/// descendants downward from the root at the top) or sideways (the root at the left,
/// each generation in a column further to the right; mothers above fathers).
enum class ChartOrientation { Upright, Sideways };

/// Who a box stands for, which decides its colours: a woman, a man, or a parent known
/// only by a typed-in name.
enum class BoxPerson : uint8_t { Female, Male, Typed };

/// One name of a laid-out chart: the box its text fills (its top-left corner is where the
/// text is drawn) and the Sim it stands for (-1 for a typed-in parent). Framed boxes
/// hold their name (`text`) and the lines under it (`details`) with a padding; a fan's
/// segment has its `wedge` and `x`, `y`, `width`, `height` bound it.
struct ChartBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int32_t simId = -1;
    std::string text;
    std::vector<std::string> details;
    BoxPerson person = BoxPerson::Typed;
    bool framed = false;
    int padding = 0;     // framed: between the frame and the lines
    int lineHeight = 0;  // framed: of each line
    bool root = false;
    /// The box this one hangs from (its child in an ancestor chart, its parent in a
    /// descendant chart) or stands beside (a partner); -1 for the root.
    int link = -1;
    bool partner = false;
    /// Fan charts: the segment, and the angle the text is turned by.
    bool fan = false;
    WedgeShape wedge;
    double textRadius = 0;  // how far out the text's middle is; 0 for the root
    double textAngle = 0;
    double textScale = 1;   // of the font: the outer rings of a fan use a smaller one
};

/// The small button at a box's edge that folds its branch away or shows it again.
struct ChartMarker {
    int x = 0;  // the middle
    int y = 0;
    int radius = 6;
    int box = -1;
    int32_t simId = -1;
    bool collapsed = false;  // the branch is hidden: a click shows it
};

struct ChartLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

/// A chart ready to draw, in pixels at normal size; the area starts at (0, 0) and holds
/// every box with a margin around.
struct ChartLayout {
    std::vector<ChartBox> boxes;
    std::vector<ChartLine> lines;
    std::vector<ChartMarker> markers;
    int width = 0;
    int height = 0;
    int rootBox = -1;  // the root's box; -1 for an empty chart
    int generations = 0;
    bool Empty() const { return boxes.empty(); }
};

/// The spacing of a chart, in pixels at normal size.
struct ChartSpacing {
    int margin = 20;
    int nameGap = 16;      // between neighbouring names of one generation, side by side
    int stackGap = 8;      // between neighbouring names stacked one above the other
    int levelGap = 30;     // between generations stacked upright
    int columnGap = 40;    // between generations in columns (sideways)
    int partnerGap = 12;   // between a descendant and the partner beside it
    int padding = 6;       // inside a framed box, around its lines
};

/// What a chart shows beyond its kind and orientation.
struct ChartOptions {
    ChartStyle style = ChartStyle::Compact;
    /// How many generations are shown, the root's included; 0 shows all.
    int generations = 0;
    /// Sims whose branch is shown the other way than the generations limit says: folded
    /// away within the limit, shown beyond it.
    std::set<int32_t> toggled;
};

/// The generations a fan chart shows when no limit is set: so many can be read on one
/// sheet, and further rings would only be slivers.
constexpr int kFanGenerations = 8;

/// Lays out the chart of the tree's root as a tidy tree: each name as wide as its text,
/// each generation on its own level, parents centred over their child (children under
/// their parent) where room allows, and neighbouring subtrees pushed apart only as far
/// as their outlines at every level and the gap require, so that no two names overlap.
/// Missing parents take no room. A Sim met a second time (pedigree collapse or a cycle)
/// is drawn once more, marked " (repeat)", with nothing beyond it, so the chart holds
/// at most a few names per Sim and is laid out in time linear in its names.
/// Ancestors: the Sim's mother on the left (above when sideways), its father on the
/// right, typed-in parents as "(d)" leaves. Descendants: a Sim's children are the Sims
/// whose mother or father it is, in the order of the neighborhood's list; a recorded
/// partner stands beside each descendant. Empty when the tree has no root whose Sim
/// still exists.
ChartLayout LayOutChart(const FamilyTree& tree, const SimRegistry& registry, TreePainter& measure, ChartKind kind,
                        ChartOrientation orientation, const ChartSpacing& spacing = {});
/// The same with a style, a generations limit and folded branches. Hourglass charts put
/// the ancestors above (left of, sideways) the root and the descendants below (right
/// of); dynasty charts are descendant charts always in rows; fan charts are laid out by
/// LayOutFan. A branch cut by the limit or folded away gets a marker that shows it.
ChartLayout LayOutChart(const FamilyTree& tree, const SimRegistry& registry, TreePainter& measure, ChartKind kind,
                        ChartOrientation orientation, const ChartOptions& options, const ChartSpacing& spacing = {});

/// The ancestors of the tree's root as a half-circle fan: the root in the middle at the
/// bottom, each generation a ring around it, a Sim's mother on the left half of its
/// segment and its father on the right. Rings are as wide as their names need and far
/// enough out that each segment holds a line of text; names in the outer rings run
/// along the radius, in a smaller font from the sixth generation, and framed fans give
/// full names in the three inner rings and first names further out, so that eight
/// generations fit an A3 sheet at normal size.
ChartLayout LayOutFan(const FamilyTree& tree, const SimRegistry& registry, TreePainter& measure,
                      const ChartOptions& options, const ChartSpacing& spacing = {});

/// Moves a chart so that its boxes, lines and markers keep exactly the margin on every
/// side, and sizes it to them.
void TrimChart(ChartLayout& layout, int margin);

/// The lines of a framed box under its name: life stage and sign, then the marks
/// Townie, Vampire and at college that apply.
std::vector<std::string> BoxDetails(const Sim& sim);

/// The colours of a framed box: pale blue for men and pale orange for women (a pair that
/// colour-blind eyes tell apart and that prints as two greys), grey and dashed for a
/// typed-in parent, a thick border for the root.
BoxLook LookOf(const ChartBox& box);

/// A part of the chart, in chart pixels, for drawing only what is in view.
struct ChartArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Measures through another painter and remembers each text's size: a chart laid out
/// again at every paint then asks the toolkit only about names it has not seen.
class MeasureCache : public TreePainter {
public:
    explicit MeasureCache(TreePainter& measure) : measure_(measure) {}
    Extent Measure(const std::string& text) override;
    void Text(const std::string&, int, int) override {}
    void Line(int, int, int, int) override {}

private:
    TreePainter& measure_;
    std::unordered_map<std::string, Extent> sizes_;
};

/// Draws a laid-out chart moved by (dx, dy): the lines first, then every name.
void DrawChart(const ChartLayout& layout, TreePainter& painter, int dx = 0, int dy = 0);
/// Draws only the lines and boxes that reach into `visible` (a window's view), and the
/// markers when asked; without `names` the boxes are drawn empty (a chart too small to
/// read). Returns how many boxes were drawn.
size_t DrawChartPart(const ChartLayout& layout, TreePainter& painter, const ChartArea& visible, bool markers,
                     bool names = true);
/// One box as DrawChart draws it.
void DrawBox(const ChartBox& box, TreePainter& painter, int dx = 0, int dy = 0);

/// What drawing a chart counts as work done: one unit per line and per name.
uint64_t ChartDrawUnits(const ChartLayout& layout);
/// DrawChart telling `progress` the units drawn so far (a picture of a large chart
/// takes a while). The drawing is not stopped by it, nor is the end reported: the
/// picture is finished only once it is saved.
void DrawChart(const ChartLayout& layout, TreePainter& painter, ProgressReporter& progress);

/// The box holding the point, or -1.
int ChartBoxAt(const ChartLayout& layout, int x, int y);
/// The marker under the point, or -1.
int ChartMarkerAt(const ChartLayout& layout, int x, int y);

/// The children of every node: the nodes whose mother or father node it is, in the
/// order of the tree's nodes. Nodes whose Sim is gone have and are no children.
std::vector<std::vector<int>> ChildNodes(const FamilyTree& tree, const SimRegistry& registry);

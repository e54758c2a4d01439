#include "familytree/ChartNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Middle {
    double x, y;
};

// Where a box is for the arrows: its middle, or for a fan's segment where its name is.
Middle MiddleOf(const ChartBox& box) {
    if (!box.fan) return {box.x + box.width / 2.0, box.y + box.height / 2.0};
    const double angle = (box.wedge.from + box.wedge.to) / 2 * 3.14159265358979323846 / 180;
    const double radius = box.textRadius > 0 ? box.textRadius : box.wedge.outer / 3;
    return {box.wedge.cx + radius * std::cos(angle), box.wedge.cy - radius * std::sin(angle)};
}

// How far `to` lies the given way from `from`, as seen on the screen: the distance, or
// a negative number when it does not lie that way. Along the way counts once, across
// it twice, so that the box straight ahead wins over one off to the side.
double Along(Middle from, Middle to, ChartDirection direction, bool strict) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    double ahead = 0, aside = 0;
    switch (direction) {
        case ChartDirection::Up: ahead = -dy, aside = dx; break;
        case ChartDirection::Down: ahead = dy, aside = dx; break;
        case ChartDirection::Left: ahead = -dx, aside = dy; break;
        case ChartDirection::Right: ahead = dx, aside = dy; break;
    }
    if (ahead <= 0) return -1;
    // Across the whole chart only what lies within a wide cone that way counts.
    if (strict && std::abs(aside) > 2 * ahead) return -1;
    return ahead + 2 * std::abs(aside);
}

std::string Lower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

int NeighbourBox(const ChartLayout& layout, int box, ChartDirection direction) {
    if (box < 0 || box >= static_cast<int>(layout.boxes.size())) return -1;
    const ChartBox& here = layout.boxes[static_cast<size_t>(box)];
    const Middle from = MiddleOf(here);
    int best = -1;
    double bestScore = std::numeric_limits<double>::max();
    const auto consider = [&](int other, bool strict) {
        if (other == box) return;
        const double score = Along(from, MiddleOf(layout.boxes[static_cast<size_t>(other)]), direction, strict);
        if (score >= 0 && score < bestScore) {
            bestScore = score;
            best = other;
        }
    };
    for (size_t i = 0; i < layout.boxes.size(); ++i) {
        const ChartBox& other = layout.boxes[i];
        // The box it hangs from, those hanging from it, and those hanging from the same
        // box (partners beside one Sim, the two parents in a fan, siblings).
        const bool related = static_cast<int>(i) == here.link || other.link == box ||
                             (here.link >= 0 && other.link == here.link);
        if (related) consider(static_cast<int>(i), false);
    }
    if (best >= 0) return best;
    for (size_t i = 0; i < layout.boxes.size(); ++i) consider(static_cast<int>(i), true);
    return best;
}

int FindBox(const ChartLayout& layout, const std::string& text, int after) {
    if (text.empty() || layout.boxes.empty()) return -1;
    const std::string wanted = Lower(text);
    const int count = static_cast<int>(layout.boxes.size());
    const int start = after < 0 || after >= count ? 0 : after + 1;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        if (Lower(layout.boxes[static_cast<size_t>(i)].text).find(wanted) != std::string::npos) return i;
    }
    return -1;
}

int BoxOfSim(const ChartLayout& layout, int32_t simId) {
    if (simId == -1) return -1;
    for (size_t i = 0; i < layout.boxes.size(); ++i)
        if (layout.boxes[i].simId == simId) return static_cast<int>(i);
    return -1;
}

void RootHistory::Visit(int32_t simId) {
    if (simId == -1 || simId == Current()) return;
    roots_.resize(static_cast<size_t>(at_ + 1));
    roots_.push_back(simId);
    at_ = static_cast<int>(roots_.size()) - 1;
}

int32_t RootHistory::Back() {
    if (!CanGoBack()) return -1;
    return roots_[static_cast<size_t>(--at_)];
}

int32_t RootHistory::Forward() {
    if (!CanGoForward()) return -1;
    return roots_[static_cast<size_t>(++at_)];
}

void RootHistory::Forget(int32_t simId) {
    std::vector<int32_t> kept;
    int at = -1;
    for (int i = 0; i < static_cast<int>(roots_.size()); ++i) {
        if (roots_[static_cast<size_t>(i)] == simId) continue;
        // Two neighbours that are now the same root become one.
        if (!kept.empty() && kept.back() == roots_[static_cast<size_t>(i)]) {
            if (i <= at_) at = static_cast<int>(kept.size()) - 1;
            continue;
        }
        kept.push_back(roots_[static_cast<size_t>(i)]);
        if (i <= at_) at = static_cast<int>(kept.size()) - 1;
    }
    roots_ = std::move(kept);
    at_ = roots_.empty() ? -1 : std::max(0, at);
}

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "kinship/Kinship.h"

class Sim;
class SimRegistry;

/// The line of descent that makes two Sims blood relatives, for a small chart:
/// the nearest common ancestor, and the people from the ancestor's child down to
/// each of the two (empty when that Sim is the ancestor itself).
struct RelationPath {
    KinPerson ancestor;
    std::vector<KinPerson> downToA;  // A last
    std::vector<KinPerson> downToB;  // B last
};

/// The path of the closest blood relation of B to A (the first of FindRelations),
/// through its first nearest common ancestor; none when the two are not blood
/// relatives. Walks only the two Sims' ancestors, each once, so it is safe on files
/// whose parent links loop.
std::optional<RelationPath> ClosestBloodPath(const SimRegistry& registry, const Sim& a, const Sim& b);

/// The path laid out for drawing: the ancestor on top, the line down to A on the
/// left and the line down to B on the right (one column when either is the
/// ancestor), a box per person, each joined to the person below it.
struct PathChart {
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        std::string name;
        bool endOfLine = false;  // A or B: drawn emphasised
    };
    struct Line {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    std::vector<Box> boxes;
    std::vector<Line> lines;
    int width = 0, height = 0;
};
PathChart LayOutPath(const SimRegistry& registry, const RelationPath& path, int boxWidth, int boxHeight, int gap);

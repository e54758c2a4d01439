#pragma once
#include <cstdint>
#include <vector>

/// One edge of a matching problem: two vertices (0-based) and a positive weight.
struct WeightedEdge {
    int u;
    int v;
    int64_t weight;
};

/// A maximum-weight matching of a general graph (not only men and women: the
/// chemistry lists pair any two Sims), by Edmonds' blossom algorithm with dual
/// variables. Returns, per vertex, its partner or -1. Time grows with the cube
/// of the vertex count and memory with its square: meant for one group of Sims
/// linked by chemistry at a time. Edges with a weight of 0 or less, loops and
/// vertices out of range are ignored; of two edges between the same vertices
/// the heavier counts.
std::vector<int> MaximumWeightMatching(int vertexCount, const std::vector<WeightedEdge>& edges);

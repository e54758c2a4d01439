#pragma once
#include <string>
#include <vector>

class Sim;
class SimRegistry;

/// How B is related to A in sentences, translated: "B is A's TERM." (or "B and A
/// are not related."), "B is also A's TERM." for each further relation, then for
/// each relation its nearest common ancestors (or the Sims a relation through a
/// partner runs through). Names as shown.
std::vector<std::string> RelationSentences(const SimRegistry& registry, const Sim& a, const Sim& b);

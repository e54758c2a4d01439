#pragma once

#include <string>

class Sim;
struct SimCareerData;
class Prompter;

/// The promote action of the family dialog: promotes the Sim when it can be
/// promoted and tells the user the new position, or says that it cannot be;
/// both messages name the Sim, so the user sees which member was meant.
/// True when the Sim was promoted.
/// A level that needs more friends than the Sim has is still promoted (the player
/// may know better than the record), but only after saying so and a Yes.
bool PromoteSim(Sim& sim, Prompter& prompter);

/// The question to ask before promoting a Sim with this career, when its level
/// needs more friends than the Sim has; empty when nothing stands in the way.
std::string PromotionFriendsQuestion(const Sim& sim, const SimCareerData& career);

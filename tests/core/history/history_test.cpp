/*
 * Tests NeighborhoodHistory, the undo and redo record kept over a Hood's Sim registry. A step is
 * opened with Begin or a HistoryStep object and closed with End or when that object leaves scope.
 * The tests call registry.Touch on a Sim before writing its fields directly. State folds the
 * file's bytes, every record's description, the all-Sims order and the family friend tallies into
 * one string, and the tests compare it across undo and redo. The cases cover every kind of edit,
 * steps that change nothing, nesting, a step-count limit, a byte budget, the saved-state mark and
 * long seeded random sequences checked for consistent links.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editing/LoveRules.h"
#include "history/NeighborhoodHistory.h"
#include "history/UndoReach.h"
#include "model/Vocabulary.h"
#include "moves/HouseholdMoves.h"
#include "storage/NeighborhoodFixture.h"

namespace {

// Without NESTREL_SOURCE_DIR the example neighborhood is looked up relative to the working
// directory.
std::string ExamplePath() {
    const char* root = std::getenv("NESTREL_SOURCE_DIR");
    return std::string(root ? root : ".") + "/resources/Data/Example.NBD";
}

/// Everything a step could change: the file's bytes, the description of every
/// record, the order of the all-Sims list (which decides who a lookup finds
/// first) and the family friends the file does not hold.
std::string State(Hood& hood) {
    std::string state = hood.file.WriteToText();
    state += "\n--\n" + hood.Describe();
    state += "\n-- all Sims:";
    for (const Sim* sim : hood.registry.allSims) state += " " + std::to_string(sim->id);
    state += "\n-- families:";
    for (const Family* family : hood.registry.families) {
        // Each family is written as id[members/friends: friend-id x count ...], so a change to
        // friendCounts alone still changes the string.
        state += " " + std::to_string(family->id) + "[" + std::to_string(family->memberCount) + "/" +
                 std::to_string(family->friendCount) + ":";
        for (size_t i = 0; i < family->friendIds.size(); ++i)
            state += " " + std::to_string(family->friendIds[i]) + "x" + std::to_string(family->friendCounts[i]);
        state += "]";
    }
    return state;
}

Sim* Named(Hood& hood, const std::string& fullName) {
    // EXPECT_NE records a missing name and still returns the null pointer, because ASSERT macros
    // can only be used in functions that return void.
    Sim* sim = hood.registry.FindSimByName(fullName);
    EXPECT_NE(sim, nullptr) << fullName;
    return sim;
}

// One parameter of the suite: the step's name and the change made inside that step on a freshly
// read example neighborhood.
struct StepCase {
    const char* name;
    std::function<void(Hood&)> change;
};

class HistoryStepsTest : public testing::TestWithParam<StepCase> {};

// Every kind of change, undone and redone, gives back exactly the state before
// and after it, links on both sides included.
TEST_P(HistoryStepsTest, UndoAndRedoRestoreExactState) {
    Hood hood;
    ASSERT_TRUE(hood.file.ReadFile(ExamplePath()));
    NeighborhoodHistory history(hood.registry);
    const std::string before = State(hood);

    history.Begin(GetParam().name);
    GetParam().change(hood);
    // End returns false when the step changed nothing. Every case here must change something, or
    // the comparisons after it would prove nothing.
    ASSERT_TRUE(history.End()) << "the step changed nothing";
    const std::string after = State(hood);
    ASSERT_NE(before, after);
    EXPECT_EQ(history.UndoName(), GetParam().name);

    // The sequence undo, redo, undo shows that a redone step can itself be undone to the same
    // before state. CanUndo is false after the first undo because this step was the only one held.
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(State(hood), before);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.RedoName(), GetParam().name);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(State(hood), after);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(State(hood), before);
    // Lookups by name and id agree with the records put back.
    for (const Sim* sim : hood.registry.allSims) {
        // After the records are put back, both the id lookup and the full-name lookup must return
        // the very pointers held in allSims.
        EXPECT_EQ(hood.registry.FindSim(sim->id), sim);
        EXPECT_EQ(hood.registry.FindSimByName(sim->FullName()), sim) << sim->FullName();
    }
}

const StepCase kSteps[] = {
    {"Edit Sim", [](Hood& h) {
         Sim* lily = Named(h, "Lily Hartwell");
         h.registry.Touch(lily);
         // The modulo wraps the aspiration within 0 to 6 while still changing it.
         lily->aspiration = (lily->aspiration + 1) % 7;
         lily->career.careerText = "Changed";
         lily->townie = !lily->townie;
         h.registry.RenameSim(*lily, "Lilian");
     }},
    {"Marry a married Sim", [](Hood& h) {
         Sim* sim = Named(h, "Lily Hartwell");
         Sim* married = nullptr;
         // Keeps the last Sim who has a partner and is neither Lily nor her partner, so Lily
         // marries a Sim already married to someone else.
         for (Sim* other : h.registry.allSims)
             if (other->partnerId != -1 && other != sim && other->partnerId != sim->id) married = other;
         ASSERT_NE(married, nullptr);
         sim->SetPartner(h.registry, kStatusMarried, married->id);
     }},
    {"Friends and chemistry", [](Hood& h) {
         Sim* lily = Named(h, "Lily Hartwell");
         Sim* last = nullptr;
         // Afterwards last is the final Sim in allSims order.
         for (Sim* other : h.registry.allSims) last = other;
         lily->AddFriend(h.registry, last->id, true);
         lily->AddChemistry(h.registry, last->id, 2, true);
         // Chemistry is added and then cleared within the same step, so the history has to restore
         // links that changed twice.
         lily->ClearChemistry(h.registry);
     }},
    {"Delete Sim", [](Hood& h) { ASSERT_TRUE(h.registry.RemoveSim(Named(h, "Edna Hartwell"))); }},
    {"Delete a Sim others hold one-sided links to", [](Hood& h) {
         Sim* edna = Named(h, "Edna Hartwell");
         Sim* lily = Named(h, "Lily Hartwell");
         lily->AddFriend(h.registry, edna->id, false);
         lily->AddChemistry(h.registry, edna->id, 2, false);
         // The id is copied first because the edna pointer is not read after RemoveSim. The check
         // after removal requires Lily's friend link to Edna to be gone.
         const int32_t ednaId = edna->id;
         ASSERT_TRUE(h.registry.RemoveSim(edna));
         ASSERT_FALSE(lily->HasFriend(ednaId));
     }},
    {"Delete several Sims", [](Hood& h) {
         std::vector<Sim*> doomed;
         int n = 0;
         // Every third Sim is chosen, starting with the first: indexes 0, 3, 6 and so on. They are
         // collected before any removal so allSims is not changed while the loop walks it.
         for (Sim* sim : h.registry.allSims)
             if (n++ % 3 == 0) doomed.push_back(sim);
         for (Sim* sim : doomed) ASSERT_TRUE(h.registry.RemoveSim(sim));
     }},
    {"Delete Family", [](Hood& h) { h.registry.RemoveFamilyWithMembers(h.registry.families.Front()); }},
    {"Add Family", [](Hood& h) {
         Family* family = h.AddFamily("Newcomer");
         Sim* ann = h.AddSim(family, "Ann");
         h.AddSim(family, "Bob", 64, true);
         ann->AddFriend(h.registry, Named(h, "Lily Hartwell")->id, true);
         // Ann is married to Lily's partner, so that Sim's partner link changes in the same step.
         ann->SetPartner(h.registry, kStatusMarried, Named(h, "Lily Hartwell")->partnerId);
     }},
    {"Move Out", [](Hood& h) {
         Family* from = Named(h, "Lily Hartwell")->family;
         std::vector<int32_t> ids{Named(h, "Lily Hartwell")->id};
         // MoveOut returns the new family, or null when the move was not made.
         ASSERT_NE(MoveOut(h.registry, *from, ids, "Elsewhere"), nullptr);
     }},
    {"Transfer Sim", [](Hood& h) {
         Sim* lily = Named(h, "Lily Hartwell");
         Family* to = nullptr;
         for (Family* family : h.registry.families)
             if (family != lily->family && TransferProblem(*lily, *family).empty()) to = family;
         ASSERT_NE(to, nullptr);
         ASSERT_TRUE(TransferSim(h.registry, *lily, *to));
     }},
    {"Move out, then transfer the last member", [](Hood& h) {
         Sim* lily = Named(h, "Lily Hartwell");
         Family* home = lily->family;
         std::vector<int32_t> ids{lily->id};
         // After MoveOut, Lily is Solo's only member. Transferring her empties Solo, and the final
         // check requires that family to be gone from the registry.
         Family* solo = MoveOut(h.registry, *home, ids, "Solo");
         ASSERT_NE(solo, nullptr);
         Family* to = nullptr;
         for (Family* family : h.registry.families)
             if (family != home && family != solo && TransferProblem(*lily, *family).empty()) to = family;
         ASSERT_NE(to, nullptr);
         ASSERT_TRUE(TransferSim(h.registry, *lily, *to));
         ASSERT_FALSE(h.registry.families.Contains(solo));
     }},
    {"Rename, evict and sort", [](Hood& h) {
         Family* family = Named(h, "Lily Hartwell")->family;
         h.registry.RenameFamily(*family, "Aardvark");
         h.registry.SetHomeless(family, true);
         h.registry.SortAndIndex();
         h.registry.RecountAllFamilies();
     }},
    {"Parents", [](Hood& h) {
         Sim* lily = Named(h, "Lily Hartwell");
         h.registry.Touch(lily);
         // The mother becomes a typed-in name and the father becomes the first Sim in allSims.
         lily->mom.SetName("Someone Else");
         lily->dad.SetSim(h.registry.allSims.Front()->id);
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, HistoryStepsTest, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             // gtest parameter names may hold only letters, digits and
                             // underscores, so every other character is dropped: "Edit Sim"
                             // becomes EditSim. The cast to unsigned char keeps isalnum defined
                             // for bytes above 127.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// Calling Touch and setting a value back to where it was, followed by a recount, does not make a
// step: End returns false and there is nothing to undo.
TEST(HistoryTest, AStepThatChangesNothingIsNotKept) {
    Hood hood;
    ASSERT_TRUE(hood.file.ReadFile(ExamplePath()));
    NeighborhoodHistory history(hood.registry);
    history.Begin("Look");
    Sim* lily = Named(hood, "Lily Hartwell");
    hood.registry.Touch(lily);
    lily->aspiration += 1;
    lily->aspiration -= 1;  // changed and changed back
    lily->family->RecountFriends(hood.registry);
    EXPECT_FALSE(history.End());
    EXPECT_FALSE(history.CanUndo());
}

// The inner Finish returns false, and the removal made after it still belongs to the outer step.
// One undo therefore brings back both Sims under the outer name.
TEST(HistoryTest, NestedStepsAreOneStepNamedByTheOutermost) {
    Hood hood;
    ASSERT_TRUE(hood.file.ReadFile(ExamplePath()));
    NeighborhoodHistory history(hood.registry);
    const std::string before = State(hood);
    {
        HistoryStep outer(&history, "Edit Family");
        HistoryStep inner(&history, "Edit Sim");
        hood.registry.RemoveSim(Named(hood, "Lily Hartwell"));
        EXPECT_FALSE(inner.Finish());
        hood.registry.RemoveSim(Named(hood, "Edna Hartwell"));
    }
    EXPECT_EQ(history.StepCount(), 1u);
    EXPECT_EQ(history.UndoName(), "Edit Family");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(State(hood), before);
}

TEST(HistoryTest, KeepsTheNewestStepsUpToItsLimit) {
    Hood hood;
    Family* family = hood.AddFamily("Limit");
    Sim* sim = hood.AddSim(family, "Ann");
    // The limit is 100 steps, and step i sets the aspiration to i for i from 1 to 105. Steps 1 to
    // 5 are dropped, so undoing all 100 kept steps leaves the value 5 set by step 5, and the next
    // redo is "Step 6".
    NeighborhoodHistory history(hood.registry, 100);
    for (int i = 1; i <= 105; ++i) {
        HistoryStep step(&history, "Step " + std::to_string(i));
        hood.registry.Touch(sim);
        sim->aspiration = i;
    }
    EXPECT_EQ(history.StepCount(), 100u);
    int undone = 0;
    while (history.Undo()) ++undone;
    EXPECT_EQ(undone, 100);
    // The five oldest steps are gone: the value before step 6 is what is left.
    EXPECT_EQ(sim->aspiration, 5);
    EXPECT_EQ(history.RedoName(), "Step 6");
}

// Steps that each rewrite every Sim of a neighborhood of `sims` Sims with a long text,
// as a matchmaker session over a large neighborhood does.
struct WideSteps {
    Hood hood;
    std::vector<Sim*> sims;
    explicit WideSteps(int count) {
        Family* family = hood.AddFamily("Wide");
        for (int i = 0; i < count; ++i) sims.push_back(hood.AddSim(family, "S" + std::to_string(i)));
    }
    // Round r writes 200 copies of the letter 'a' + r % 26 into each Sim's career text; round 7,
    // for example, gives 200 'h's.
    void Step(NeighborhoodHistory& history, int round) {
        HistoryStep step(&history, "Round " + std::to_string(round));
        for (Sim* sim : sims) {
            hood.registry.Touch(sim);
            sim->career.careerText = std::string(200, static_cast<char>('a' + round % 26));
        }
    }
};

TEST(HistoryTest, TheOldestStepsGoFirstToStayWithinTheMemoryBudget) {
    WideSteps wide(50);
    // Measure one step, then allow three and a half of them.
    size_t oneStep;
    {
        NeighborhoodHistory probe(wide.hood.registry);
        wide.Step(probe, 0);
        oneStep = probe.Bytes();
    }
    // The third argument is the byte budget, 3.5 steps, so only three whole steps fit. After ten
    // rounds, rounds 8, 9 and 10 remain. Undoing them all leaves the text from round 7, and the
    // next redo is "Round 8".
    NeighborhoodHistory history(wide.hood.registry, 100, oneStep * 7 / 2);
    EXPECT_EQ(UndoReachText(history), "Nothing to undo");
    for (int round = 1; round <= 10; ++round) {
        wide.Step(history, round);
        EXPECT_LE(history.Bytes(), history.ByteBudget()) << round;
    }
    EXPECT_EQ(history.StepCount(), 3u);
    EXPECT_TRUE(history.DroppedForMemory());
    EXPECT_EQ(history.UndoName(), "Round 10");
    EXPECT_EQ(UndoReachText(history), "Undo goes back 3 steps (older ones were dropped to stay within 1 MB)");
    while (history.Undo()) {
    }
    EXPECT_EQ(history.RedoName(), "Round 8");
    EXPECT_EQ(wide.sims[0]->career.careerText, std::string(200, 'h')) << "as round 7 left it";
    // Undone steps count as long as they can be redone; a new step ends them.
    EXPECT_GT(history.Bytes(), 0u);
    wide.Step(history, 11);
    EXPECT_EQ(history.StepCount(), 1u);
    EXPECT_LE(history.Bytes(), history.ByteBudget());
    EXPECT_EQ(UndoReachText(history), "Undo goes back 1 step (older ones were dropped to stay within 1 MB)");
    // Clear empties the history, so Bytes returns to zero and the dropped-for-memory flag is
    // reset.
    history.Clear();
    EXPECT_EQ(history.Bytes(), 0u);
    EXPECT_FALSE(history.DroppedForMemory());
}

TEST(HistoryTest, AStepLargerThanTheBudgetIsNotKeptAndTheSavedStateIsLost) {
    WideSteps wide(20);
    // The budget is 1000 bytes, but one round over 20 Sims writes 20 × 200 = 4000 bytes of text,
    // so the step cannot be kept at all.
    NeighborhoodHistory history(wide.hood.registry, 100, 1000);
    EXPECT_TRUE(history.IsAtSavedState());
    wide.Step(history, 1);
    EXPECT_EQ(history.StepCount(), 0u);
    EXPECT_EQ(history.Bytes(), 0u);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.IsAtSavedState()) << "the file's state cannot be reached by undo any more";
    EXPECT_EQ(UndoReachText(history), "Nothing to undo: the last change was too large to keep within 1 MB");
}

// The empty history counts as saved. MarkSaved is called at degree 1. Undoing from 2 returns to
// that saved state, undoing again reaches 0, and redo returns to 1. A new step taken from 0 then
// discards the steps that led to 1, so no state is saved any more.
TEST(HistoryTest, TheSavedStateIsKnownAcrossUndoAndRedo) {
    Hood hood;
    Family* family = hood.AddFamily("Saved");
    Sim* sim = hood.AddSim(family, "Ann");
    NeighborhoodHistory history(hood.registry);
    auto step = [&](int value) {
        HistoryStep s(&history, "Set");
        hood.registry.Touch(sim);
        sim->degree = value;
    };
    EXPECT_TRUE(history.IsAtSavedState());
    step(1);
    EXPECT_FALSE(history.IsAtSavedState());
    history.MarkSaved();
    step(2);
    EXPECT_FALSE(history.IsAtSavedState());
    history.Undo();
    EXPECT_TRUE(history.IsAtSavedState());
    history.Undo();
    EXPECT_FALSE(history.IsAtSavedState());
    history.Redo();
    EXPECT_TRUE(history.IsAtSavedState());
    // A new step after undoing past the save makes the saved state unreachable.
    history.Undo();
    step(3);
    EXPECT_FALSE(history.IsAtSavedState());
    history.Undo();
    EXPECT_FALSE(history.IsAtSavedState());
    // Clearing starts afresh from a state that counts as saved.
    history.Clear();
    EXPECT_TRUE(history.IsAtSavedState());
    EXPECT_FALSE(history.CanUndo());
}

// ---- Long random sequences ------------------------------------------------------

/// Every partner, friend and chemistry link two-sided, no id dangling, every
/// Sim in the family it names.
void ExpectConsistent(const SimRegistry& registry, const std::string& where) {
    for (const Sim* sim : registry.allSims) {
        ASSERT_NE(sim->family, nullptr) << where;
        ASSERT_TRUE(sim->family->members.Contains(sim)) << where;
        if (sim->partnerId != -1) {
            const Sim* partner = registry.FindSim(sim->partnerId);
            ASSERT_NE(partner, nullptr) << where << ": " << sim->FullName();
            ASSERT_EQ(partner->partnerId, sim->id) << where << ": " << sim->FullName();
        }
        for (int32_t id : sim->friendIds) {
            const Sim* other = registry.FindSim(id);
            ASSERT_NE(other, nullptr) << where;
            ASSERT_TRUE(other->HasFriend(sim->id)) << where;
        }
        for (const ChemistryEntry& entry : sim->chemistry) {
            const Sim* other = registry.FindSim(entry.simId);
            ASSERT_NE(other, nullptr) << where;
            ASSERT_TRUE(other->chemistry.Contains(sim->id)) << where;
        }
        if (sim->mom.isSim) ASSERT_NE(registry.FindSim(sim->mom.simId), nullptr) << where;
    }
    for (const Family* family : registry.families)
        for (const Sim* member : family->members) ASSERT_EQ(member->family, family) << where;
}

/// One random change of the kinds the program makes, as one step.
void RandomChange(Hood& hood, std::mt19937& rng, int serial) {
    // A new family of three Sims is added when fewer than four Sims remain or kind is 0. Otherwise
    // a and b are picked independently and may be the same Sim, which the friend and chemistry
    // cases skip and the match case turns into making a single.
    SimRegistry& reg = hood.registry;
    std::vector<Sim*> sims(reg.allSims.begin(), reg.allSims.end());
    std::vector<Family*> families(reg.families.begin(), reg.families.end());
    // pick needs a non-empty list. Here sims has at least four entries, and families holds the
    // family of each of them.
    auto pick = [&rng](auto& items) { return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng)]; };
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    if (sims.size() < 4 || kind == 0) {
        Family* family = hood.AddFamily("Fam" + std::to_string(serial));
        for (int i = 0; i < 3; ++i) hood.AddSim(family, "M" + std::to_string(i), 1 << (serial % 12), i % 2 == 0);
        return;
    }
    Sim* a = pick(sims);
    Sim* b = pick(sims);
    switch (kind) {
        case 1: ApplyMatch(reg, *a, b == a ? kStatusSingle : kStatusMarried, b == a ? -1 : b->id); break;
        case 2: if (a != b) a->AddFriend(reg, b->id, true); break;
        case 3: if (a != b) a->AddChemistry(reg, b->id, serial % 3, true); break;
        case 4: reg.RemoveSim(a); break;
        case 5: {
            std::vector<int32_t> ids{a->id};
            // The move is made only when a's family has more than one member.
            if (a->family->members.Count() > 1) MoveOut(reg, *a->family, ids, "Out" + std::to_string(serial));
            break;
        }
        case 6: TransferSim(reg, *a, *pick(families)); break;
        case 7:
            reg.Touch(a);
            a->mom.SetSim(b->id);
            a->career.careerText = std::to_string(serial);
            break;
        case 8: a->Detach(reg); break;
        default:
            // A family is removed only while more than two exist, and the registry is re-sorted
            // after the choice either way.
            if (families.size() > 2) reg.RemoveFamilyWithMembers(pick(families));
            reg.SortAndIndex();
            break;
    }
}

// Three seeds of 300 actions each. states mirrors the history, with states[at] the current state.
// The step limit of 1000 exceeds the number of actions, so no step is dropped for count.
TEST(HistoryRandomTest, LongRandomSequencesUndoAndRedoExactly) {
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        Hood hood;
        for (int f = 0; f < 6; ++f) {
            Family* family = hood.AddFamily("Start" + std::to_string(f));
            for (int m = 0; m < 4; ++m) hood.AddSim(family, "S" + std::to_string(m), 1 << m, m % 2 == 1);
        }
        NeighborhoodHistory history(hood.registry, 1000);
        const std::string original = State(hood);
        // The states reached, as the history should give them back.
        std::vector<std::string> states{original};
        size_t at = 0;
        for (int i = 0; i < 300; ++i) {
            const int action = std::uniform_int_distribution<int>(0, 9)(rng);
            const std::string where = "seed " + std::to_string(seed) + " action " + std::to_string(i);
            // Whenever possible, about 20% of actions undo and 20% redo. The rest make a random
            // change as one step.
            if (action < 2 && history.CanUndo()) {
                ASSERT_TRUE(history.Undo());
                --at;
                ASSERT_EQ(State(hood), states[at]) << where << " undo";
            } else if (action < 4 && history.CanRedo()) {
                ASSERT_TRUE(history.Redo());
                ++at;
                ASSERT_EQ(State(hood), states[at]) << where << " redo";
            } else {
                history.Begin("Random");
                RandomChange(hood, rng, i);
                if (history.End()) {
                    // As the history does, a new step discards every state past at that could have
                    // been redone.
                    states.resize(at + 1);
                    states.push_back(State(hood));
                    ++at;
                } else {
                    ASSERT_EQ(State(hood), states[at]) << where << " a step said to change nothing";
                }
            }
            ExpectConsistent(hood.registry, where);
            // Every 25 actions the file is written to text and read into a fresh Hood. A failed
            // read is accepted only when the registry is empty.
            if (i % 25 == 0) {
                // The file reads back to the same neighborhood.
                Hood copy;
                ASSERT_TRUE(copy.file.ReadFromText(hood.file.WriteToText()) || hood.registry.IsEmpty());
                EXPECT_EQ(copy.Describe(true), hood.Describe(true)) << where;
            }
        }
        // Undoing every kept step must give back the neighborhood as it was before the first
        // action.
        while (history.Undo()) {
        }
        EXPECT_EQ(State(hood), original) << "seed " << seed;
    }
}

}  // namespace

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kinship/KinshipTerms.h"

class Sim;
class SimRegistry;

/// A person of the family lines: a Sim of the neighborhood, or a parent known
/// only by a typed-in name (one person per distinct name).
struct KinPerson {
    int32_t simId = -1;     // the Sim, when isSim
    std::string typedName;  // the typed-in name otherwise
    bool isSim = false;

    bool operator==(const KinPerson& other) const {
        return isSim == other.isSim && (isSim ? simId == other.simId : typedName == other.typedName);
    }
};

/// The name of a person as shown: the Sim's full name, or the typed-in name.
std::string KinPersonName(const SimRegistry& registry, const KinPerson& person);

/// One way a Sim B is related to a Sim A.
struct Relation {
    enum class Kind { Blood, ThroughPartner };
    Kind kind = Kind::Blood;
    // Blood: the nearest common ancestors are `up` generations above A and
    // `down` above B; `half` when the two lines below them do not come from the
    // same parents (half-siblings).
    int up = 0;
    int down = 0;
    bool half = false;
    PartnerRelation partner = PartnerRelation::Spouse;  // through a partner
    std::string term;                                   // what B is to A, in B's gender
    /// Blood: the nearest common ancestors. Through a partner: the Sims the link
    /// goes through (the married partner, the sibling, the parent…), none for a
    /// partner of A's own.
    std::vector<KinPerson> through;

    /// Generations walked through the common ancestor; for relations through a
    /// partner the steps of the link (one for A's partner).
    int Generations() const;
    /// The cousin degree: 0 for the direct line, siblings, aunts and nieces and
    /// for relations through a partner, 1 for first cousins (however removed)…
    int CousinDegree() const;
};

/// Finds how other Sims are related to one Sim A. Walks A's ancestors once and
/// each B's ancestors per question, so a question costs what the two lines hold,
/// never the neighborhood's size. Reads the registry, which must not change
/// while the query lives.
class KinshipQuery {
public:
    KinshipQuery(const SimRegistry& registry, const Sim& a);
    ~KinshipQuery();
    KinshipQuery(const KinshipQuery&) = delete;
    KinshipQuery& operator=(const KinshipQuery&) = delete;

    /// Every way B is related to A, the closest first (fewest generations through
    /// the common ancestor): all blood relations (several when cousins married),
    /// the same term given once with all its common ancestors. Only when there is
    /// no blood relation, the relations through a partner: B as A's partner, and
    /// the in-law and step relations through Married partner links. Empty when
    /// not related or when B is A. Safe on files whose parent links loop.
    std::vector<Relation> RelationsTo(const Sim& b);

    /// The blood relations only.
    std::vector<Relation> BloodRelationsTo(const Sim& b);

private:
    class Lines;
    const SimRegistry& registry_;
    const Sim& a_;
    std::unique_ptr<Lines> lines_;
};

/// Every way B is related to A (see KinshipQuery::RelationsTo).
std::vector<Relation> FindRelations(const SimRegistry& registry, const Sim& a, const Sim& b);

/// Whether A and B are blood relatives up to first cousins: related within the
/// fourth degree, counting the generations from each up to the nearest common
/// ancestor (parents 1, grandparents and siblings 2, great-grandparents, aunts
/// and nieces 3, first cousins, great-aunts and 2nd great-grandparents 4) — the
/// pairs a player would not match. Walks four generations above each Sim only.
bool AreCloseRelatives(const SimRegistry& registry, const Sim& a, const Sim& b);

/// What B is to A when the two are close relatives (AreCloseRelatives), the
/// closest blood relation's term ("first cousin"); empty text otherwise.
std::string CloseRelationTerm(const SimRegistry& registry, const Sim& a, const Sim& b);

/// The relations through a partner (spouse, partner, in-laws, steps) of B to A,
/// whatever the blood relation.
std::vector<Relation> PartnerRelations(const SimRegistry& registry, const Sim& a, const Sim& b);

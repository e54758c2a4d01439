#pragma once
#include <cstdint>
#include <string_view>

#include "model/ParentRef.h"

/// Who a parent reference stands for when family lines are joined (the GEDCOM
/// export, kinship): the Sim with `simId` when the reference is linked or carries
/// no typed name, otherwise one person per distinct typed-in name, compared byte
/// for byte, so that two Sims whose typed-in mother is "Ruth Calloway" share her.
struct ParentIdentity {
    enum class Kind { None, SimLink, TypedName };
    Kind kind = Kind::None;
    int32_t simId = -1;
    std::string_view typedName;  // the reference's own text: valid while it is unchanged

    bool IsNone() const { return kind == Kind::None; }
    bool operator==(const ParentIdentity& other) const {
        if (kind != other.kind) return false;
        if (kind == Kind::SimLink) return simId == other.simId;
        return kind == Kind::None || typedName == other.typedName;
    }
};

/// The person a reference names; None for an empty reference.
inline ParentIdentity IdentifyParent(const ParentRef& ref) {
    ParentIdentity who;
    if (ref.isSim || ref.name.empty()) {
        if (ref.simId < 0) return who;
        who.kind = ParentIdentity::Kind::SimLink;
        who.simId = ref.simId;
        return who;
    }
    who.kind = ParentIdentity::Kind::TypedName;
    who.typedName = ref.name;
    return who;
}

/// A Sim's recorded parents as the family lines join them: a Sim named as its
/// own parent is left out (it would make a loop in every chart), and the same
/// person given as mother and father counts once, as the mother.
struct RecordedParents {
    ParentIdentity mother;
    ParentIdentity father;
};
RecordedParents RecordedParentsOf(const ::Sim& child);

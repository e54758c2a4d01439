#pragma once
#include <cstdint>
#include <string>

#include "careers/CareerDefinition.h"

/// The career information text shown for a placement (life stage, career,
/// level, position, friends needed, salary, hours).
std::string BuildCareerText(const CareerDefinition* definition, int32_t careerCode,
                            int32_t lifeStage, int32_t level);

/// The level as the player reads it everywhere: "1" to "10" on the full-time track,
/// "Teen 1" to "Teen 3" or "Elder 1" to "Elder 3" on the part-time track.
std::string CareerLevelNumber(int32_t lifeStage, int32_t level);

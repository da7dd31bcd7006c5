#pragma once
// The fourteen artifacts, in artifact order (artifact number 1..14): the one
// list their enum, count, stems and every table over them come from.
#include <iterator>

/// X(stem): the artifact's stem, which names its saved flags, art and texts.
#define ARTIFACT_STEMS(X) \
    X(horn) X(ancientDevice) X(bone) X(meteorieOre) X(book) X(goldStack) X(goldRing) X(purpleRing) \
    X(ancientDice) X(cheese) X(wolfClaw) X(axe) X(rune) X(skull)

/// The artifacts by stem; the artifact number is the enumerator + 1.
enum class ArtifactKind : int {
#define ARTIFACT_ENUMERATOR(stem) stem,
    ARTIFACT_STEMS(ARTIFACT_ENUMERATOR)
#undef ARTIFACT_ENUMERATOR
};

inline constexpr int kArtifactCount = 0
#define ARTIFACT_COUNT_ONE(stem) +1
    ARTIFACT_STEMS(ARTIFACT_COUNT_ONE)
#undef ARTIFACT_COUNT_ONE
    ;
static_assert(kArtifactCount == 14);

/// The stems in artifact order.
inline constexpr const char* kArtifactStems[] = {
#define ARTIFACT_STEM_TEXT(stem) #stem,
    ARTIFACT_STEMS(ARTIFACT_STEM_TEXT)
#undef ARTIFACT_STEM_TEXT
};
static_assert(std::size(kArtifactStems) == kArtifactCount);

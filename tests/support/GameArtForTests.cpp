// The game's art, registered before any test runs, as the game does when it
// builds its scene: the drawing tests draw sprites by id without a scene.
#include "scene/art/ArtShapes.h"

namespace {

[[maybe_unused]] const bool kGameArtRegistered = (art::registerGameArt(), true);

}  // namespace

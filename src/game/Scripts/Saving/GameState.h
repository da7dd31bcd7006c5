#pragma once
// The whole working state of the game, saved and unsaved, lives in the owners'
// statics. The unsaved ones are listed in GameStateFields.def, the saved ones in
// GameDataFields.def.

/// Puts every owner's statics back to a new game: each unsaved static to its
/// start value and each saved static to the value a new save record holds.
/// Tests call it so that every test starts from a new game in any process.
void ResetAllGameState();

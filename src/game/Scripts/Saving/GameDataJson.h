#pragma once
// The save file's text: the record as pretty-printed JSON, one key per field in
// declaration order. Floats and doubles read back bit for bit; a non-finite one
// is written as the string "Infinity", "-Infinity" or "NaN".
#include <cstddef>
#include <string>
#include <string_view>

#include "game/Scripts/Saving/GameData.h"

std::string GameDataToJson(const GameData& data);

/// Reads a record from save-file text. A missing key keeps its new-game value,
/// an unknown key is ignored. Throws std::runtime_error, with a description, for
/// text that is not JSON, is empty or null, is not an object, holds none of the
/// record's keys, or has a value of the wrong type or out of its type's range.
GameData GameDataFromJson(std::string_view text);
/// The same, also telling how many of the record's keys the text held.
GameData GameDataFromJson(std::string_view text, std::size_t& keysFound);

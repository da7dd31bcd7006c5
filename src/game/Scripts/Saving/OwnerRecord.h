#pragma once
// Copies between the save record and the saved statics of its owners. The
// copies walk the rows of the record's field table (GameDataFields.def), so a
// new field is copied without anyone writing a line for it.
#include <cstddef>
#include <string_view>

class GameData;

/// Copies every static field of `owner` (of every owner when empty) from the record.
void CopyStaticsFromRecord(const GameData& data, std::string_view owner = {});

/// Copies every static field of `owner` (of every owner when empty) into the record.
void CopyStaticsToRecord(GameData& data, std::string_view owner = {});

/// The owner's static behind row `index` of the field table; nullptr for an
/// instance field.
void* OwnerStaticAddress(std::size_t index);

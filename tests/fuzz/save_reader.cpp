// libFuzzer target for the save-file reader: any text either reads as a record
// or is refused with a description; a record read writes back and reads again
// to the same bits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "game/Scripts/Saving/GameDataJson.h"

namespace {
bool identical(const GameData& a, const GameData& b) {
    for (const FieldInfo& f : kGameDataFields)
        if (std::memcmp(reinterpret_cast<const char*>(&a) + f.offset, reinterpret_cast<const char*>(&b) + f.offset,
                        fieldSize(f.type)) != 0)
            return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    GameData record;
    try {
        record = GameDataFromJson(text);
    } catch (const std::runtime_error&) {
        return 0;  // refused: the rollback path
    }
    const GameData again = GameDataFromJson(GameDataToJson(record));
    if (!identical(record, again)) {
        std::fprintf(stderr, "a record read from the fuzz input does not read back the same\n");
        std::abort();
    }
    return 0;
}

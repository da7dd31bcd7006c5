#pragma once
// The interface of every owner of saved state.
class GameData;

class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;
    /// Copies the owner's block of the record into the owner's fields.
    virtual void LoadData(const GameData& data) = 0;
    /// Copies the owner's fields into its block of the record.
    virtual void SaveData(GameData& data) = 0;
};

// Expansions for OwnerFields.inc: an owner's field declarations and its two copies.
#define GD_DECLARE_STATIC(type, name, value) static inline type name{};
#define GD_DECLARE_MEMBER(type, name, value) type name{};
#define GD_COPY_FROM_RECORD(type, name, value) name = data.name;
#define GD_COPY_TO_RECORD(type, name, value) data.name = name;

#pragma once
// The owners' resets that the full progress reset runs under its circle, in
// their order (the table is in ProgressReset.cpp).
#include <span>
#include <string_view>

class MainMenu;

struct OwnerReset {
    /// The owner whose state the row resets, as named in the save record.
    std::string_view owner;
    /// The operation called, for the log and the tests.
    std::string_view operation;
    void (*run)(MainMenu& menu);
};

/// Every row of the reset table, in the order they run.
std::span<const OwnerReset> OwnerResets();

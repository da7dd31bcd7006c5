#pragma once
// Stored settings: int, float and text values by key, kept apart from the save
// file in one small file in the user's config folder, rewritten atomically when
// a value changes (setting a value it already holds writes nothing).
#include <string>

namespace pf {

class Settings {
public:
    static bool hasKey(const std::string& key);
    static int getInt(const std::string& key, int fallback = 0);
    static float getFloat(const std::string& key, float fallback = 0);
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    /// A text value (an address, say); a key holding another kind reads as the fallback.
    static std::string getString(const std::string& key, const std::string& fallback = "");
    /// Texts with control characters (tab, newline ...) are refused.
    static void setString(const std::string& key, const std::string& value);
    static void deleteKey(const std::string& key);
    static void deleteAll();

    /// Where the settings live (config folder + "settings.txt").
    static std::string path();
    /// Re-reads the file (used at start and by tests to simulate a restart).
    /// A line that cannot be read is dropped alone, with a warning.
    static void reload();
    /// Writes the file now (also done on every change).
    static bool flush();
    /// Takes the values from a settings file's text instead of the file (the
    /// reader's fuzz target); the file itself is left alone.
    static void readText(const std::string& text);
    /// The text the file gets for the values now held.
    static std::string writtenText();
};

}  // namespace pf

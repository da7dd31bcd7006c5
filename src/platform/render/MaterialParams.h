#pragma once
// Named float and colour parameters of a drawn thing's material (a glow
// strength, an outline colour ...). The window backend reads the ones it knows.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace pf {

class MaterialParams {
public:
    void setFloat(std::string_view name, float value) { set(floats_, name, value); }
    /// The value set under this name, or `fallback`.
    float getFloat(std::string_view name, float fallback = 0) const { return get(floats_, name, fallback); }
    bool hasFloat(std::string_view name) const { return find(floats_, name) != nullptr; }

    void setColor(std::string_view name, Color value) { set(colors_, name, value); }
    /// The colour set under this name, or `fallback`.
    Color getColor(std::string_view name, Color fallback = Color::white()) const { return get(colors_, name, fallback); }
    bool hasColor(std::string_view name) const { return find(colors_, name) != nullptr; }

    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }

private:
    // A handful of entries at most: a vector beats a map here.
    template <class T>
    static const T* find(const std::vector<std::pair<std::string, T>>& v, std::string_view name) {
        for (auto& [k, x] : v)
            if (k == name) return &x;
        return nullptr;
    }
    template <class T>
    static void set(std::vector<std::pair<std::string, T>>& v, std::string_view name, T value) {
        for (auto& [k, x] : v)
            if (k == name) {
                x = value;
                return;
            }
        v.emplace_back(std::string(name), value);
    }
    template <class T>
    static T get(const std::vector<std::pair<std::string, T>>& v, std::string_view name, T fallback) {
        const T* p = find(v, name);
        return p ? *p : fallback;
    }

    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace pf

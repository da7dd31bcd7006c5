// The layers, read from the sources: the engine includes nothing of the game
// or the scene, the game nothing of the scene's builders, and only the
// engine's own sources see SDL and Box2D (the build links them privately, so
// a header that included them would break every file above it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct LayerRule {
    const char* folder;     ///< below src/
    const char* skip;       ///< a subfolder the rule leaves to its own row ("" for none)
    bool headersOnly;       ///< the rule holds for headers only
    const char* forbidden;  ///< the start of an include that may not appear
};

const LayerRule kRules[] = {
    {"platform", "", false, "\"game/"},
    {"platform", "", false, "\"scene/"},
    {"game", "", false, "\"scene/"},
    {"game", "", false, "<SDL"},
    {"game", "", false, "<box2d"},
    {"scene", "", false, "<SDL"},
    {"scene", "", false, "<box2d"},
    {"platform", "sdl", true, "<SDL"},
    {"platform", "sdl", true, "<box2d"},
};

/// The include lines of a file that start with the forbidden text.
std::vector<std::string> offendingIncludes(const fs::path& file, std::string_view forbidden) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find("#include");
        if (at == std::string::npos) continue;
        const std::size_t name = line.find_first_not_of(' ', at + 8);
        if (name != std::string::npos && line.compare(name, forbidden.size(), forbidden) == 0) out.push_back(line);
    }
    return out;
}

TEST(Layers, NoIncludeRunsAgainstTheLayers) {
    const fs::path src = fs::path(DELVMOOR_SOURCE_DIR) / "src";
    for (const LayerRule& rule : kRules) {
        const fs::path root = src / rule.folder;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        int files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const fs::path& p = entry.path();
            const std::string ext = p.extension().string();
            if (ext != ".h" && ext != ".cpp" && ext != ".inc" && ext != ".def") continue;
            if (rule.headersOnly && ext == ".cpp") continue;
            if (*rule.skip && fs::relative(p, root).begin()->string() == rule.skip) continue;
            ++files;
            for (const std::string& line : offendingIncludes(p, rule.forbidden))
                ADD_FAILURE() << fs::relative(p, src).string() << ": " << line;
        }
        EXPECT_GT(files, 0) << rule.folder;
    }
}

}  // namespace

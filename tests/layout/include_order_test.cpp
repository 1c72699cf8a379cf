// The folders are layers, and includes run one way only: a folder may
// include its own files and those of the folders below it, never one beside
// or above it. The game stand-in is a witness of the game as it is described,
// so it must not see the program's own tables at all.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {
namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string_view folder;  // as includes name it
    int rank;                 // folders of one rank do not include each other
};

// Lowest first. The README's layout table lists the folders in this order.
constexpr std::array kLayers = {
    Layer{"platform", 0}, Layer{"words", 1},   Layer{"settings", 2}, Layer{"extras", 2},
    Layer{"screen", 2},   Layer{"board", 3},   Layer{"play", 4},     Layer{"app", 5},
    Layer{"sim", 6},      Layer{"standin", 7}, Layer{"win32", 8},    Layer{"tools", 9},
};

std::optional<int> RankOf(std::string_view folder) {
    for (const Layer& layer : kLayers) {
        if (layer.folder == folder) return layer.rank;
    }
    return std::nullopt;
}

// What the stand-in may see of the program: the value types and ports, the
// game's dictionary, and the simulated desktop's hook for a window's content.
bool WitnessMayInclude(std::string_view header) {
    return header.starts_with("platform/") || header.starts_with("standin/") || header == "words/word_list.h" ||
           header == "sim/sim_content.h";
}

struct Include {
    std::string file;    // relative to the repository
    std::string header;  // as written between the quotes
};

// The header of a line `#include "header"` (spaces allowed around the #),
// or nothing for any other line.
std::optional<std::string> QuotedInclude(std::string_view line) {
    const auto skipSpaces = [&line] {
        const std::size_t n = line.find_first_not_of(" \t");
        line.remove_prefix(n == std::string_view::npos ? line.size() : n);
    };
    skipSpaces();
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    skipSpaces();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(7);
    const std::size_t before = line.size();
    skipSpaces();
    if (line.size() == before || !line.starts_with('"')) return std::nullopt;
    const std::size_t end = line.find('"', 1);
    if (end == std::string_view::npos || end == 1) return std::nullopt;
    return std::string(line.substr(1, end - 1));
}

std::vector<Include> IncludesUnder(const fs::path& root, const fs::path& folder) {
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (std::optional<std::string> header = QuotedInclude(line)) {
                found.push_back({fs::relative(entry.path(), root).generic_string(), std::move(*header)});
            }
        }
    }
    return found;
}

// The layer a file belongs to: src/<folder>/..., standin/... or tools/...;
// "" for a file of no layer (the tests, benchmarks and fuzz targets, which
// may include any layer).
std::string_view FolderOf(std::string_view file) {
    if (file.starts_with("standin/")) return "standin";
    if (file.starts_with("tools/")) return "tools";
    if (!file.starts_with("src/")) return "";
    file.remove_prefix(std::string_view("src/").size());
    return file.substr(0, file.find('/'));
}

// "" when the include keeps to the order, else why not.
std::string Judge(const Include& inc) {
    const std::string_view from = FolderOf(inc.file);
    const bool witness = from == "standin" || inc.file.starts_with("src/win32/standin/");
    const std::size_t slash = inc.header.find('/');
    if (slash == std::string::npos) return "";  // a file beside it
    const std::string_view to = std::string_view(inc.header).substr(0, slash);
    if (witness && to != "win32" && !WitnessMayInclude(inc.header)) {
        return "the stand-in must not read the program's own " + std::string(to) + " files";
    }
    const std::optional<int> fromRank = RankOf(from);
    const std::optional<int> toRank = RankOf(to);
    if (!fromRank || !toRank) return "";  // not one of the layers (a test, a library)
    if (to == from || *toRank < *fromRank) return "";
    return std::string(from) + " may not include " + std::string(to) + ", which is " +
           (*toRank == *fromRank ? "beside" : "above") + " it";
}

TEST(IncludeOrder, EveryQuotedIncludeIsReadAndNothingElse) {
    EXPECT_EQ(QuotedInclude("#include \"screen/hand.h\""), "screen/hand.h");
    EXPECT_EQ(QuotedInclude("  #  include\t\"a.h\"  // why"), "a.h");
    for (const char* other : {"#include <vector>", "// #include \"a.h\"", "#includes \"a.h\"", "#include\"a.h\"",
                              "#include \"\"", "#include \"a.h", "#define X \"a.h\""}) {
        EXPECT_EQ(QuotedInclude(other), std::nullopt) << other;
    }
}

TEST(IncludeOrder, TheJudgeKnowsTheOrder) {
    const struct {
        Include inc;
        bool allowed;
    } cases[] = {
        {{"src/board/x.cpp", "screen/screen.h"}, true},
        {{"src/board/x.cpp", "board/tile_grid.h"}, true},
        {{"src/screen/x.h", "board/board_player.h"}, false},
        {{"src/settings/x.cpp", "extras/extras.h"}, false},
        {{"src/app/x.cpp", "sim/sim_world.h"}, false},
        {{"tools/quill_sim/x.cpp", "app/main_window.h"}, true},
        {{"standin/x.cpp", "words/word_list.h"}, true},
        {{"standin/x.cpp", "words/glyphs.h"}, false},
        {{"standin/x.cpp", "screen/screen_table.h"}, false},
        {{"src/win32/standin/x.cpp", "board/tile_grid.h"}, false},
        {{"src/win32/standin/x.cpp", "win32/handles.h"}, true},
        {{"tests/board/x.cpp", "sim/sim_world.h"}, true},
        {{"bench/x.cpp", "standin/x.h"}, true},
        {{"fuzz/x.cpp", "tools/quill_sim/command_line.h"}, true},
        {{"fuzz/x.cpp", "board/tile_grid.h"}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Judge(c.inc).empty(), c.allowed) << c.inc.file << " -> " << c.inc.header;
}

TEST(IncludeOrder, NoIncludeRunsAgainstTheLayers) {
    const fs::path root = QUILL_SOURCE_DIR;
    std::size_t seen = 0;
    // The layers' folders only: the tests, benchmarks and fuzz targets may
    // include anything.
    for (const char* folder : {"src", "standin", "tools"}) {
        std::size_t inFolder = 0;
        for (const Include& inc : IncludesUnder(root, folder)) {
            ++seen;
            ++inFolder;
            const std::string why = Judge(inc);
            EXPECT_TRUE(why.empty()) << inc.file << " includes \"" << inc.header << "\": " << why;
        }
        EXPECT_GT(inFolder, 0u) << "no includes were read under " << folder;
    }
    EXPECT_GT(seen, 100u) << "the source tree was not found at " << root;
}

}  // namespace
}  // namespace quill

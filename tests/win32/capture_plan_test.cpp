#include "win32/capture_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace quill::win32 {
namespace {

TEST(CapturePlan, EachBandStaysWithinItsBytesAndHoldsAtLeastARow) {
    const struct {
        std::int32_t width;
        std::int32_t rows;
    } cases[] = {
        {848, 77},    // the game's area at one device pixel a game pixel: 8 bands
        {1696, 38},   // at scale 2: 32 bands
        {2544, 25},   // at scale 3
        {65536, 1},   // wider than a band: a row a band
        {100000, 1},  //
        {0, 65536},   // nothing to copy; never a band of no rows
        {-5, 65536},  //
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BandRows(c.width), c.rows) << c.width;
        if (c.width > 0 && c.rows > 1) {
            EXPECT_LE(std::int64_t{c.rows} * c.width * 4, kBandBytes) << c.width;
        }
    }
}

// Cuts a whole look into blocks, as the copy does.
std::vector<PixelBlock> Blocks(const std::vector<Point>& points) {
    std::vector<PixelBlock> blocks;
    for (std::size_t i = 0; i < points.size(); i = blocks.back().end) blocks.push_back(BlockFrom(points, i));
    return blocks;
}

TEST(CapturePlan, ALookIsCopiedInBlocksOfNeighboursThatHoldEveryPoint) {
    const struct {
        const char* what;
        std::vector<Point> points;
        std::vector<Rect> boxes;
    } cases[] = {
        {"one pixel", {{5, 7}}, {{5, 7, 6, 8}}},
        {"a probe at scale 2: one block", {{100, 50}, {101, 50}, {100, 51}, {101, 51}}, {{100, 50, 102, 52}}},
        {"two probes far apart: a block each",
         {{100, 50}, {101, 50}, {600, 400}, {601, 400}},
         {{100, 50, 102, 51}, {600, 400, 602, 401}}},
        {"neighbours within the side share a block, the next beyond it starts one",
         {{0, 0}, {7, 7}, {8, 0}},
         {{0, 0, 8, 8}, {8, 0, 9, 1}}},
        {"left and up of the first point too", {{10, 10}, {3, 3}, {2, 2}}, {{3, 3, 11, 11}, {2, 2, 3, 3}}},
        {"the same point twice", {{4, 4}, {4, 4}}, {{4, 4, 5, 5}}},
        {"off the screen's origin", {{-1920, -5}, {-1919, -4}}, {{-1920, -5, -1918, -3}}},
    };
    for (const auto& c : cases) {
        const std::vector<PixelBlock> blocks = Blocks(c.points);
        ASSERT_EQ(blocks.size(), c.boxes.size()) << c.what;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            EXPECT_EQ(blocks[b].box, c.boxes[b]) << c.what;
            for (std::size_t i = blocks[b].first; i < blocks[b].end; ++i) {
                EXPECT_TRUE(blocks[b].box.Contains(c.points[i])) << c.what;
            }
        }
    }
}

}  // namespace
}  // namespace quill::win32

#include "board/board_inspection.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "board_rig.h"
#include "extras/bitmap_file.h"
#include "screen/lcms_profiles.h"
#include "standin/canvas.h"
#include "standin/scaled_frame.h"
#include "standin/scene_painter.h"

namespace quill {
namespace {

using board_test::BoardColumns;

// Column 1 spells QACKS from its top tile and column 2 spells ZEBRA, so the four-word list offers
// two five-letter candidates; the expected report settles on QACKS with score 10.
constexpr BoardColumns kBoard = {"QACKSAB", "ZEBRA.TO", "MNOPQRS", "TUVWXYZA", "ABCDEFG", "HIJKLMNO", "PQRSTUV"};

class InspectPictureTest : public ::testing::Test {
protected:
    // words_ is declared before finder_, so it is already built when finder_ is constructed from
    // it.
    InspectPictureTest() : words_(board_test::TinyWordList({"QACK", "QACKS", "ZEBRA", "ZEB"})), finder_(words_) {}

    // Paints onto a 900 x 700 white bitmap and returns it encoded as bitmap-file bytes, the form
    // InspectPicture reads.
    std::vector<std::uint8_t> Picture(const std::function<void(Bitmap&)>& paint) {
        Bitmap picture(900, 700, 0xFFFFFF);
        paint(picture);
        const Image image = Image::Of(picture);
        return EncodeBitmapFile(image, {picture.width, picture.height});
    }

    WordList words_;
    LongestWordFinder finder_;
    // Painting and inspection both use this offset, so a reading that ignored the origin would
    // miss the gate and the board.
    const Point origin_{37, 21};
};

TEST_F(InspectPictureTest, ReadsTheBoardAndItsLongestWordFromABitmapFile) {
    const auto bytes = Picture([this](Bitmap& b) {
        board_test::PaintReadyGate(b, origin_);
        board_test::PaintBoard(b, origin_, kBoard);
    });

    const InspectOutcome outcome = InspectPicture(bytes, origin_, 1.0, ExpectedColours::Srgb(), finder_);

    ASSERT_TRUE(outcome.ok) << outcome.text;
    // Nothing of the back screen is painted, so screen and row are null; each path pair is column
    // then row.
    EXPECT_EQ(
        outcome.text,
        "{\"scale\": 1, \"screen\": null, \"row\": null, \"gate\": \"ok\", \"board\": [\"QACKSAB\", \"ZEBRA.TO\", "
        "\"MNOPQRS\", \"TUVWXYZA\", \"ABCDEFG\", \"HIJKLMNO\", \"PQRSTUV\"], \"longest\": {\"word\": "
        "\"QACKS\", \"score\": 10, \"path\": [[1,1],[1,2],[1,3],[1,4],[1,5]]}, \"colours\": \"sRGB\"}");
}

TEST_F(InspectPictureTest, APictureFromADisplayWithAProfileIsReadInThatDisplaysColours) {
    // A colour model built from the first listed display's profile; its Apply maps an sRGB colour
    // to that display's colours.
    const ColorModel p3(*ReadDisplayProfile(testing::LcmsProfileBytes(testing::kDisplays[0])));
    const auto bytes = Picture([this, &p3](Bitmap& b) {
        board_test::PaintReadyGate(b, origin_);
        board_test::PaintBoard(b, origin_, kBoard);
        // Every pixel passes through the profile, as a screenshot from that display would.
        for (Pixel& p : b.pixels) p = PixelOf(p3.Apply(ColorOf(p)));
    });
    // Read in p3's colours the gate passes; read as plain sRGB its probes miss and it reports "Not
    // in level", while the board is still read in both cases.
    const struct {
        ExpectedColours expected;
        const char* says;
    } readings[] = {
        {ExpectedColours(p3), "\"gate\": \"ok\", \"board\": [\"QACKSAB\""},
        {ExpectedColours(), "\"gate\": \"Not in level\", \"board\": [\"QACKSAB\""},
    };
    for (const auto& reading : readings) {
        const InspectOutcome outcome = InspectPicture(bytes, origin_, 1.0, reading.expected, finder_);
        ASSERT_TRUE(outcome.ok) << outcome.text;
        EXPECT_NE(outcome.text.find(reading.says), std::string::npos) << outcome.text;
        // The report ends with the description of the colour model used for the reading.
        EXPECT_NE(outcome.text.find("\"colours\": \"" + reading.expected.model().Description() + "\"}"),
                  std::string::npos)
            << outcome.text;
    }
    EXPECT_EQ(p3.Description(), "display profile Display P3, P3-like");
}

TEST_F(InspectPictureTest, NamesTheScreenAndTheFirstFailingGateProbe) {
    const auto bytes = Picture([this](Bitmap& b) {
        // The "< back <" arrow: its blue at (12, 25), white at (20, 25).
        b.At(origin_.x + 12, origin_.y + 25) = PixelOf(Rgb(39, 87, 165));
        board_test::PaintReadyGate(b, origin_);
        // Whitening the probe at kBoardGate[2] makes it the first failing probe, reported as a
        // missing "Submit".
        const GateProbe& submit = kBoardGate[2];
        b.At(origin_.x + submit.dx, origin_.y + submit.dy) = 0xFFFFFF;
    });

    const InspectOutcome outcome = InspectPicture(bytes, origin_, 1.0, ExpectedColours::Srgb(), finder_);

    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_NE(outcome.text.find("\"screen\": \"< back <\", \"row\": 8,"), std::string::npos) << outcome.text;
    EXPECT_NE(outcome.text.find("\"gate\": \"No \\\"Submit\\\"\""), std::string::npos) << outcome.text;
    // No board is painted, so there is no longest word.
    EXPECT_NE(outcome.text.find("\"longest\": null"), std::string::npos) << outcome.text;
}

// The back screen is known by two probes beside the board origin, which
// match at neighbouring scales too: its picture at a scale is still named
// with the scale of the picture's own size.
TEST_F(InspectPictureTest, TheBackScreenIsNamedWithItsScale) {
    Bitmap page(848, 600, 0xFFFFFF);
    standin::Canvas canvas(page, {0, 0}, Rect{0, 0, 848, 600});
    standin::PaintHighScores(canvas);
    // Each scale shrinks or grows the high-scores page with bilinear smoothing to the device size
    // ScaledSize gives for it.
    for (const double scale : {1.0, 1.1, 1.25, 1.5, 2.0, 3.0}) {
        const Size device = standin::ScaledSize({848, 600}, scale);
        const Bitmap picture = standin::ScalePicture(page, scale, standin::Smoothing::kBilinear, device);
        const auto bytes = EncodeBitmapFile(Image::Of(picture), {picture.width, picture.height});

        // Neither origin nor scale is given, so the scale comes from the picture's own size.
        const InspectOutcome outcome = InspectPicture(bytes, {}, std::nullopt, ExpectedColours::Srgb(), finder_);

        ASSERT_TRUE(outcome.ok) << outcome.text;
        char expected[64];
        // %.4g prints 1.0 as 1 and 1.25 as 1.25, the same form the report uses.
        std::snprintf(expected, sizeof expected, "{\"scale\": %.4g, \"screen\": \"< back <\", \"row\": 8,", scale);
        // rfind from position 0 only matches at the start, so this checks that the report begins
        // with the expected prefix.
        EXPECT_EQ(outcome.text.rfind(expected, 0), 0U) << outcome.text;
    }
}

TEST_F(InspectPictureTest, AtAScaleTooSmallToReadNoLetterIsGuessed) {
    const auto bytes = Picture([this](Bitmap& b) {
        board_test::PaintReadyGate(b, origin_);
        board_test::PaintBoard(b, origin_, kBoard);
    });

    // A scale of 0.8 is below what the glyphs can be read at, so the gate tells the user to reset
    // the browser's zoom.
    const InspectOutcome outcome = InspectPicture(bytes, origin_, 0.8, ExpectedColours::Srgb(), finder_);

    ASSERT_TRUE(outcome.ok) << outcome.text;
    EXPECT_NE(outcome.text.find("\"scale\": 0.8,"), std::string::npos) << outcome.text;
    EXPECT_NE(outcome.text.find("\"gate\": \"Page zoom too small: press Ctrl+0 in the browser\""), std::string::npos)
        << outcome.text;
    // The slice from "board" up to "colours" must hold none of the board's letters: at this scale
    // every tile stays unread.
    const std::size_t board = outcome.text.find("\"board\"");
    const std::string read = outcome.text.substr(board, outcome.text.find("\"colours\"") - board);
    for (const char letter : std::string_view("QACKSABZERTUVW")) {
        EXPECT_EQ(read.find(letter), std::string::npos) << letter << " in " << outcome.text;
    }
}

TEST_F(InspectPictureTest, TheOriginDefaultsToTheCorner) {
    Bitmap picture(820, 620, 0xFFFFFF);
    board_test::PaintBoard(picture, {0, 0}, kBoard);
    const auto bytes = EncodeBitmapFile(Image::Of(picture), {picture.width, picture.height});

    // An empty origin means (0, 0); no gate is painted, so it reads "Not in level", yet the board
    // is still read.
    const InspectOutcome outcome = InspectPicture(bytes, {}, 1.0, ExpectedColours::Srgb(), finder_);

    ASSERT_TRUE(outcome.ok);
    EXPECT_NE(outcome.text.find("\"gate\": \"Not in level\", \"board\": [\"QACKSAB\""), std::string::npos)
        << outcome.text;
}

TEST_F(InspectPictureTest, AnythingButABitmapIsAnErrorNotACrash) {
    // An encoded blank picture; the bad inputs are empty bytes, the bare "BM" signature, 100 bytes
    // of 0xFF, the file cut at 200 bytes, and the file shifted by one byte.
    std::vector<std::uint8_t> good = Picture([](Bitmap&) {});
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'B', 'M'},
        std::vector<std::uint8_t>(100, 0xFF),
        std::vector<std::uint8_t>(good.begin(), good.begin() + 200),  // cut short
        std::vector<std::uint8_t>(good.begin() + 1, good.end()),
    };
    for (const auto& bytes : bad) {
        const InspectOutcome outcome = InspectPicture(bytes, {}, 1.0, ExpectedColours::Srgb(), finder_);
        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.text.empty());
        // The error text has to fit on a single line.
        EXPECT_EQ(outcome.text.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace quill

/*
 * Tests the Picture and About menu commands by running the program in a simulated world with a
 * 640×480 screen. SetUp starts the program, and each test chooses menu items, then inspects the
 * simulated file store, the desktop and the message boxes the shell records. Saved pictures are
 * read back with DecodeBitmapFile to check their pixels. Failure tests make the file store
 * read-only or the screen capture fail, then check the info line and the message text.
 */
#include "extras/extras.h"

#include <gtest/gtest.h>

#include "app/main_on_sim.h"
#include "extras/bitmap_file.h"

namespace quill::sim {
namespace {

// The same path, with its backslashes escaped, that appears in PictureMessage.
constexpr const char* kPicturePath = "C:\\Quill\\Quill.bmp";

std::string PictureMessage() {
    return "A picture file named \"Quill\" was just created, showing a snapshot of what you currently see on your "
           "desktop.\r\n\r\nHere is the exact location of the bitmap:\r\nC:\\Quill\\Quill.bmp\r\n\r\nI saved it "
           "in the same place that you go to run my Quill.exe program when you use it.";
}

class ExtrasTest : public ::testing::Test {
protected:
    void SetUp() override { m.StartUp(); }
    // Each test gets a fresh world, and SetUp starts it before the test body runs.
    MainOnSim m{SimWorldOptions{.screen = {640, 480}}};
};

TEST_F(ExtrasTest, ThePictureIsTheWholeScreenWithoutQuillsOwnWindow) {
    const WindowId red = m.desktop.AddWindow("Red", "Plain", Rect{10, 20, 110, 70}, Rgb(255, 0, 0));
    m.Choose(Menu::Picture);

    const std::optional<std::vector<std::uint8_t>> file = m.files.Get(kPicturePath);
    ASSERT_TRUE(file.has_value());
    const DecodedBitmap picture = DecodeBitmapFile(*file);
    ASSERT_TRUE(picture.bitmap.has_value()) << picture.error;
    EXPECT_EQ(picture.bitmap->width, 640);
    EXPECT_EQ(picture.bitmap->height, 480);
    const Image image = Image::Of(*picture.bitmap);
    // The red window's rectangle starts at (10, 20), so that pixel is red and the one just to its
    // left, (9, 20), is desktop.
    EXPECT_EQ(image.At(10, 20), Rgb(255, 0, 0));
    EXPECT_EQ(image.At(9, 20), kDesktopColor);
    const Rect quill = m.shell.OuterRect();
    // A point five pixels inside Quill's outer rectangle shows the desktop, so the window was out
    // of the capture; the checks below show it visible again while the box is open.
    EXPECT_EQ(image.At(quill.left + 5, quill.top + 5), kDesktopColor);  // hidden for the picture

    ASSERT_EQ(m.shell.Messages().size(), 1u);
    const MessageBoxShown& box = m.shell.Messages()[0];
    EXPECT_EQ(box.title, "Picture");
    EXPECT_EQ(box.text, PictureMessage());
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_EQ(box.info, "Picture saved");  // while the box is open
    EXPECT_TRUE(box.windowVisible);
    EXPECT_TRUE(m.shell.Visible());

    // A second picture replaces the first under the same name.
    m.desktop.SetFill(red, Rgb(0, 0, 255));
    m.Choose(Menu::Picture);
    ASSERT_EQ(m.shell.Messages().size(), 2u);
    EXPECT_EQ(m.shell.Messages()[1].text, PictureMessage());
    const DecodedBitmap second = DecodeBitmapFile(m.files.Get(kPicturePath).value());
    ASSERT_TRUE(second.bitmap.has_value());
    EXPECT_EQ(Image::Of(*second.bitmap).At(10, 20), Rgb(0, 0, 255));
    // Taking pictures leaves main not running.
    EXPECT_FALSE(m.main.IsRunning());
}

TEST_F(ExtrasTest, APictureThatCannotBeWrittenLeavesNoFileAndSaysWhatWentWrong) {
    // A read-only store makes the save fail. The message must name the path and carry the store's
    // own reason.
    m.files.SetReadOnly(true);
    m.Choose(Menu::Picture);
    EXPECT_FALSE(m.files.Exists(kPicturePath));
    EXPECT_TRUE(m.shell.Visible());
    EXPECT_EQ(m.Info(), "Picture not saved");
    ASSERT_EQ(m.shell.Messages().size(), 1u);
    const MessageBoxShown& box = m.shell.Messages()[0];
    EXPECT_NE(box.text, PictureMessage());
    EXPECT_NE(box.text.find(kPicturePath), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("folder is read-only"), std::string::npos) << box.text;  // the file system's own words
    EXPECT_TRUE(box.windowVisible);
}

TEST_F(ExtrasTest, AScreenThatCannotBeCopiedKeepsTheLastPictureAndSaysSo) {
    m.Choose(Menu::Picture);
    const std::optional<std::vector<std::uint8_t>> last = m.files.Get(kPicturePath);
    ASSERT_TRUE(last.has_value());
    // Once the capture fails, the earlier file's bytes must stay exactly as they were.
    m.desktop.SetCaptureFails(true);
    m.Choose(Menu::Picture);
    EXPECT_EQ(m.files.Get(kPicturePath), last);
    EXPECT_EQ(m.Info(), "Picture not saved");
    EXPECT_TRUE(m.shell.Visible());
    ASSERT_EQ(m.shell.Messages().size(), 2u);
    EXPECT_EQ(m.shell.Messages()[1].text, std::string("The picture could not be saved as\r\n") + kPicturePath +
                                              "\r\n\r\nThe screen could not be copied.");
    EXPECT_EQ(m.shell.Messages()[1].info, "Picture not saved");
}

TEST_F(ExtrasTest, AboutShowsTheVersionAndDatesAndChangesNothing) {
    const std::string info = m.Info();
    m.Choose(Menu::About);
    ASSERT_EQ(m.shell.Messages().size(), 1u);
    const MessageBoxShown& box = m.shell.Messages()[0];
    EXPECT_EQ(box.title, "Quill");
    EXPECT_EQ(box.text, "Quill version 9\r\n\r\nReleased:  6.4.22\r\nBirth date:  8.27.19\r\n");
    EXPECT_EQ(box.icon, MessageIcon::Information);
    // About leaves the info line as it was.
    EXPECT_EQ(m.Info(), info);
    EXPECT_FALSE(m.main.IsRunning());
}

TEST_F(ExtrasTest, ThePictureAndAboutCanBeReachedOnlyWhilePaused) {
    // The first click sets the program running, so both menu items are refused. The second click
    // pauses it, and About works again.
    m.ClickStart();
    EXPECT_FALSE(m.shell.Choose(Menu::Picture));
    EXPECT_FALSE(m.shell.Choose(Menu::About));
    m.ClickStart();
    EXPECT_TRUE(m.shell.Choose(Menu::About));
}

}  // namespace
}  // namespace quill::sim

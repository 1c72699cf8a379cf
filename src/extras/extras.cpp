/*
 * Saves a snapshot of the desktop and shows the About box. SavePicture hides the window and waits,
 * so the window is not in the capture. It then encodes the screen, writes the file, shows the
 * window again and reports the outcome in the status line and a message box.
 */
#include "extras/extras.h"

#include "extras/bitmap_file.h"
#include "platform/appearance.h"

namespace quill {

void SavePicture(const PictureParts& parts, const std::string& appFolder) {
    Desktop& desktop = parts.desktop;
    Shell& shell = parts.shell;
    Files& files = parts.files;
    Control& control = parts.control;
    shell.Hide();
    // Gives the hidden window time to leave the screen; Control::Wait returns early once play is
    // paused.
    control.Wait(1000);
    const Size size = desktop.ScreenSize();
    const std::string path = appFolder + "Quill.bmp";
    std::vector<std::uint8_t> file;
    {
        // The screen's copy is held only until it is encoded.
        const Bitmap screen = desktop.CaptureWholeScreen();
        // The encoder reads every pixel of the screen size, so a smaller capture leaves the file
        // empty, and that is reported as a failed copy.
        if (screen.width >= size.width && screen.height >= size.height)
            file = EncodeBitmapFile(Image::Of(screen), size);
    }
    control.Wait(500);
    // An empty answer from Replace is taken as success, and any other text as the problem.
    const std::string problem = file.empty() ? "The screen could not be copied." : files.Replace(path, file);
    control.Wait(500);
    parts.status.Write(problem.empty() ? "Picture saved" : "Picture not saved");
    // The window comes back before either message box.
    shell.Show();
    if (!problem.empty()) {
        // Nothing was written: say what went wrong instead of claiming a picture.
        shell.ShowMessage("Picture", "The picture could not be saved as\r\n" + path + "\r\n\r\n" + problem,
                          MessageIcon::Exclamation);
        return;
    }
    shell.ShowMessage("Picture",
                      "A picture file named \"Quill\" was just created, showing a snapshot of what you currently "
                      "see on your desktop.\r\n\r\nHere is the exact location of the bitmap:\r\n" +
                          path +
                          "\r\n\r\nI saved it in the same place that you go to run my Quill.exe program when you "
                          "use it.",
                      MessageIcon::Exclamation);
}

// The version comes from the build's QUILL_VERSION, through kVersion.
void ShowAbout(Shell& shell) {
    const std::string caption = kCaption;
    shell.ShowMessage(
        caption,
        caption + " version " + std::to_string(kVersion) + "\r\n\r\nReleased:  6.4.22\r\nBirth date:  8.27.19\r\n",
        MessageIcon::Information);
}

}  // namespace quill

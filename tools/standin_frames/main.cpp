// standin-frames: the stand-in's pictures as PNG files, for showing in a real
// browser at display scales and reading back.
//
//   standin-frames OUTDIR [--boards N] [--scaled S]...
//
// Writes OUTDIR/screen_NN.png for each of the 15 menus and dialogs,
// OUTDIR/board_N.png for N levels (6 unless told, 1 to 50), and
// OUTDIR/frames.jsonl, one line a picture with what it shows. Each --scaled S
// (0.25 to 5) also writes OUTDIR/scaled_S/ with every picture as the
// stand-in's window shows it at scale S, smoothed, to hold against what a
// browser draws. Exit code 0 on success, 2 for bad arguments or a file that
// cannot be written.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame_set.h"
#include "platform/number_text.h"
#include "png_file.h"
#include "standin/scaled_frame.h"

namespace {

constexpr int kFailed = 2;
constexpr const char* kUsage = "usage: standin-frames OUTDIR [--boards N] [--scaled S]...\n";

struct Request {
    std::filesystem::path folder;
    int boards = 6;
    std::vector<std::pair<std::string, double>> scales;  // as typed, for the folders' names, and as numbers
};

std::optional<double> ScaleOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !(value >= quill::standin::kLeastScale) ||
        !(value <= quill::standin::kMostScale))
        return std::nullopt;
    return value;
}

std::optional<Request> Parse(const std::vector<std::string>& args) {
    if (args.empty() || args[0].starts_with("-")) return std::nullopt;
    Request request;
    request.folder = args[0];
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return std::nullopt;
        if (args[i] == "--boards") {
            const auto n = quill::ParseWhole<int>(args[i + 1], 1, 50);
            if (!n) return std::nullopt;
            request.boards = *n;
        } else if (const auto scale = ScaleOf(args[i + 1]); args[i] == "--scaled" && scale) {
            request.scales.emplace_back(args[i + 1], *scale);
        } else {
            return std::nullopt;
        }
    }
    return request;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Request> request = Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!request) {
        std::cerr << kUsage;
        return kFailed;
    }
    const std::filesystem::path& folder = request->folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& [scale, _] : request->scales)
        std::filesystem::create_directories(folder / ("scaled_" + scale), error);
    std::ofstream manifest(folder / "frames.jsonl");
    if (!manifest) {
        std::cerr << "standin-frames: " << (folder / "frames.jsonl").string() << ": cannot be written\n";
        return kFailed;
    }
    for (const quill_frames::Frame& frame : quill_frames::StandinFrames(request->boards)) {
        std::vector<std::pair<std::filesystem::path, quill::Bitmap>> pictures;
        pictures.emplace_back(folder / frame.file, frame.picture);
        for (const auto& [text, scale] : request->scales) {
            const quill::Size device =
                quill::standin::ScaledSize(quill::Size{frame.picture.width, frame.picture.height}, scale);
            pictures.emplace_back(
                folder / ("scaled_" + text) / frame.file,
                quill::standin::ScalePicture(frame.picture, scale, quill::standin::Smoothing::kBilinear, device));
        }
        for (const auto& [path, picture] : pictures) {
            if (!WriteFile(path, quill_frames::PngBytes(picture))) {
                std::cerr << "standin-frames: " << path.string() << ": cannot be written\n";
                return kFailed;
            }
        }
        manifest << quill_frames::ManifestLine(frame) << '\n';
    }
    manifest.flush();
    return manifest ? 0 : kFailed;
}

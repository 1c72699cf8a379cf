// Writes small ICC display profiles for tests: a header, a tag table, a
// white point, three colorants and a description, in either version's
// description type.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/color_model.h"

namespace quill::testing {

// The profile Write encodes: name becomes the description tag, white the wtpt tag, and column c of
// toXyzD50 the colorant tag at table index c + 2, so column 0 is rXYZ, 1 gXYZ and 2 bXYZ.
struct IccSpec {
    std::string name = "Test display";
    Matrix3 toXyzD50{};  // the colorants, as columns
    std::array<double, 3> white = {0.9642, 1.0, 0.8249};
    bool version4 = false;  // the description as multiLocalizedUnicodeType
};

class IccWriter {
public:
    // Lays down a zeroed 128-byte header, then the tag count and a zeroed table of 12-byte
    // entries; each tag's data is appended after the table and its entry filled afterwards, and
    // the total size is written into the first four bytes last, once known.
    static std::vector<std::uint8_t> Write(const IccSpec& spec) {
        IccWriter w;
        w.bytes_.assign(128, 0);
        w.bytes_[8] = spec.version4 ? 4 : 2;
        w.Put32At(12, Sig("mntr"));
        w.Put32At(16, Sig("RGB "));
        w.Put32At(20, Sig("XYZ "));
        w.Put32At(36, Sig("acsp"));
        const std::array<std::uint32_t, 5> tags = {Sig("desc"), Sig("wtpt"), Sig("rXYZ"), Sig("gXYZ"), Sig("bXYZ")};
        w.Put32(static_cast<std::uint32_t>(tags.size()));
        // The table starts at 132, after the header and the four-byte count; five entries take 60
        // bytes, so the first tag's data starts at 192.
        const std::size_t table = w.bytes_.size();
        w.bytes_.resize(table + tags.size() * 12);
        for (std::size_t i = 0; i < tags.size(); ++i) {
            const std::size_t start = w.bytes_.size();
            if (i == 0) {
                w.Description(spec);
            } else if (i == 1) {
                w.Xyz(spec.white);
            } else {
                const std::size_t c = i - 2;
                w.Xyz({spec.toXyzD50[0][c], spec.toXyzD50[1][c], spec.toXyzD50[2][c]});
            }
            const std::size_t entry = table + i * 12;
            w.Put32At(entry, tags[i]);
            w.Put32At(entry + 4, static_cast<std::uint32_t>(start));
            // The length is taken before padding, so it excludes the zero bytes added next to
            // bring the following tag to a four-byte boundary.
            w.Put32At(entry + 8, static_cast<std::uint32_t>(w.bytes_.size() - start));
            while (w.bytes_.size() % 4 != 0) w.bytes_.push_back(0);
        }
        w.Put32At(0, static_cast<std::uint32_t>(w.bytes_.size()));
        return w.bytes_;
    }

    // Packs the first four characters big-endian, first character in the high byte; the fifth
    // array slot is the terminator and is not read.
    static constexpr std::uint32_t Sig(const char (&t)[5]) {
        return (std::uint32_t(std::uint8_t(t[0])) << 24) | (std::uint32_t(std::uint8_t(t[1])) << 16) |
               (std::uint32_t(std::uint8_t(t[2])) << 8) | std::uint32_t(std::uint8_t(t[3]));
    }

private:
    void Put32(std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    void Put32At(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    }
    // An XYZType: signature, four reserved zero bytes, then each value as signed 16.16 fixed
    // point, e.g. 0.9642 times 65536 is 63189.81, stored as 63190; negative values keep their
    // two's-complement bits through the int32 cast.
    void Xyz(const std::array<double, 3>& xyz) {
        Put32(Sig("XYZ "));
        Put32(0);
        for (double v : xyz) Put32(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 65536))));
    }
    // The mluc offset 28 counts the 8-byte type header, record count and size, and one 12-byte
    // record; each character becomes two bytes, a zero then the character.
    void Description(const IccSpec& spec) {
        if (spec.version4) {
            Put32(Sig("mluc"));
            Put32(0);
            Put32(1);   // records
            Put32(12);  // record size
            bytes_.push_back('e');
            bytes_.push_back('n');
            bytes_.push_back('U');
            bytes_.push_back('S');
            Put32(static_cast<std::uint32_t>(spec.name.size() * 2));
            Put32(28);  // from the tag's start
            for (char c : spec.name) {
                bytes_.push_back(0);
                bytes_.push_back(static_cast<std::uint8_t>(c));
            }
            return;
        }
        Put32(Sig("desc"));
        Put32(0);
        // The ASCII count includes the terminating zero; the 78 zeros after it are the Unicode
        // language code and count, ScriptCode code and count, and its 67-byte field.
        Put32(static_cast<std::uint32_t>(spec.name.size() + 1));
        for (char c : spec.name) bytes_.push_back(static_cast<std::uint8_t>(c));
        bytes_.push_back(0);
        // No Unicode or ScriptCode description.
        for (int i = 0; i < 8 + 2 + 1 + 67; ++i) bytes_.push_back(0);
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace quill::testing

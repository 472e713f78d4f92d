#include "logo_png.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

uint32_t Big_Endian_At(int32_t at) {
    uint32_t value = 0;
    for (int32_t i = 0; i < 4; ++i) value = value << 8 | logo_png[at + i];
    return value;
}

TEST(Logo, Chunks_End_With_Iend_Exactly_At_The_Size) {
    const std::array<unsigned char, 8> signature{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    ASSERT_GT(logo_png_size, 8);
    EXPECT_EQ(std::memcmp(logo_png, signature.data(), signature.size()), 0);

    // Walk the chunks by their lengths: each must fit, and the last, IEND,
    // must end on the last byte.
    std::vector<std::string> kinds;
    int32_t at = 8;
    while (at < logo_png_size) {
        ASSERT_LE(at + 12, logo_png_size);
        const uint32_t length = Big_Endian_At(at);
        ASSERT_LE(length, static_cast<uint32_t>(logo_png_size - at - 12));
        kinds.emplace_back(reinterpret_cast<const char*>(logo_png + at + 4), 4);
        at += 12 + static_cast<int32_t>(length);
    }
    EXPECT_EQ(at, logo_png_size);
    const std::vector<std::string> expected{"IHDR", "IDAT", "IEND"};
    EXPECT_EQ(kinds, expected);

    // IHDR: 300 by 300, 8 bits, truecolour with alpha, no interlace.
    EXPECT_EQ(Big_Endian_At(8), 13u);
    EXPECT_EQ(Big_Endian_At(16), 300u);
    EXPECT_EQ(Big_Endian_At(20), 300u);
    const std::array<unsigned char, 5> rest{8, 6, 0, 0, 0};
    EXPECT_EQ(std::memcmp(logo_png + 24, rest.data(), rest.size()), 0);
}

TEST(Logo, Decodes_To_One_Colour_On_A_Transparent_Ground) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // The decoder gets the size as its only bound, as the window gives it.
    ASSERT_NE(
        png_image_begin_read_from_memory(&image, logo_png, static_cast<std::size_t>(logo_png_size)),
        0)
        << image.message;
    EXPECT_EQ(image.width, 300u);
    EXPECT_EQ(image.height, 300u);
    EXPECT_EQ(PNG_IMAGE_PIXEL_CHANNELS(image.format), 4u);

    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0)
        << image.message;
    ASSERT_EQ(pixels.size(), 300u * 300u * 4u);

    int transparent = 0, opaque = 0;
    std::optional<std::array<unsigned char, 3>> colour;
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const unsigned char alpha = pixels[at + 3];
        if (alpha == 0) {
            ++transparent;
            continue;
        }
        if (alpha == 255) ++opaque;
        const std::array<unsigned char, 3> rgb{pixels[at], pixels[at + 1], pixels[at + 2]};
        if (!colour) colour = rgb;
        ASSERT_EQ(rgb, *colour) << "pixel " << at / 4;
    }
    // The drawing stands on a transparent ground: the corners are clear, and
    // so is most of the picture (about three pixels in five); the drawing is
    // solid, not a faint haze.
    for (const std::size_t corner : {0u, 299u, 299u * 300u, 300u * 300u - 1u}) {
        EXPECT_EQ(pixels[corner * 4 + 3], 0) << "corner pixel " << corner;
    }
    EXPECT_GT(transparent, 300 * 300 / 2);
    EXPECT_GT(opaque, 300 * 300 / 4);
}

}  // namespace

/*
 * Paints sample norn portraits as 8-bit palette indexes and writes the palette and a norn's photo
 * album. poseFor turns the norn's look and the photo number into a Pose, Figure places the
 * ellipses of the head, ears, eyes and the rest, and pixel() layers the scene and those shapes
 * into a Paint for each pixel. paletteIndex then dithers that Paint's ramp shade into an index of
 * the layout PaletteBytes writes: 10 reserved entries, 16 shades per ramp, greys, then 10 reserved
 * entries. PhotoAlbumBytes stores each portrait from DrawPortrait bottom row first, with a time
 * and a comment text.
 */
#include "sample/PhotoAlbum.h"

#include "core/data/GameTextWriter.h"
#include "core/text/Windows1252.h"
#include "sample/GameTexts.h"
#include "sample/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace sippora::sample {

namespace {

// PaletteBytes divides each channel by 4 for the file's 0..63 range, so 255 becomes 63 and 166
// becomes 41.
struct Rgb {
    int r, g, b; // 0..255
};

// Windows' reserved colours: the first ten and the last ten entries.
constexpr Rgb ReservedLow[10] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},   {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128},  {0, 128, 128}, {192, 192, 192},
                                 {192, 220, 192}, {166, 202, 240}};
// These take palette entries 246..255, so White (255) is the last of them, {255, 255, 255}.
constexpr Rgb ReservedHigh[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                                  {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                                  {0, 255, 255},   {255, 255, 255}};
// Index 0 is ReservedLow[0], {0, 0, 0}.
constexpr std::uint8_t Black = 0;
constexpr std::uint8_t White = 255;

// Between them: ramps of 16 shades (dark to light) and a grey ramp.
enum Ramp {
    // A ramp's position fixes its palette entries: ramp r fills 10 + 16r to 25 + 16r, so Sky (10)
    // holds 170..185.
    Skin,
    FurBrown,
    FurGinger,
    FurGolden,
    FurBlue,
    FurLilac,
    FurRust,
    FurCream,
    FurDark,
    Grass,
    Sky,
    Foliage,
    Sand,
    Water,
    RampCount
};
constexpr Rgb RampColours[RampCount] = {
    {235, 170, 150}, {150, 95, 50}, {225, 130, 50},  {230, 195, 90}, {120, 135, 170},
    {165, 120, 185}, {170, 60, 45}, {225, 210, 170}, {75, 50, 40},   {70, 160, 60},
    {90, 150, 230},  {30, 100, 50}, {230, 200, 140}, {40, 140, 170},
};
constexpr int Shades = 16;
constexpr int FirstRampIndex = 10;
// 10 + 14 * 16 = 234.
constexpr int FirstGreyIndex = FirstRampIndex + RampCount * Shades; // 234
// 246 - 234 = 12 greys, at entries 234..245.
constexpr int GreyCount = 246 - FirstGreyIndex;

static_assert(FirstGreyIndex + GreyCount == 246);

// Shades 0..15 become t in 0..1. Below t 0.7 a channel rises from 12% of the base to the full
// base; above that it moves up to 80% of the way to 255. For a base channel of 150, shade 0 gives
// 18 and shade 15 gives 234.
Rgb shadeOf(Rgb base, int shade) {
    const double t = shade / double(Shades - 1);
    auto channel = [&](int value) {
        const double c = t < 0.7 ? value * (0.12 + 0.88 * t / 0.7)
                                 : value + (255 - value) * 0.8 * (t - 0.7) / 0.3;
        return static_cast<int>(std::lround(c));
    };
    return {channel(base.r), channel(base.g), channel(base.b)};
}

// A colour to paint: a ramp and a shade that may fall between two entries.
struct Paint {
    // Any ramp of 0 or more makes paletteIndex ignore index and dither shade within that ramp.
    int ramp = -1; // -1: the fixed palette index `index`
    double shade = 0;
    std::uint8_t index = 0;
};

Paint rampPaint(int ramp, double shade) {
    return {ramp, shade, 0};
}
Paint fixedPaint(std::uint8_t index) {
    return {-1, 0, index};
}

// An ordered-dither matrix holding each threshold 0..15 once per 4x4 tile.
constexpr double Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

std::uint8_t paletteIndex(const Paint& paint, int x, int y) {
    if (paint.ramp < 0) {
        return paint.index;
    }
    // The threshold adds an offset between -15/32 and +15/32, so a fractional shade alternates
    // between two neighbours. Shade 7.5 gives 7.03, rounded to 7, at threshold 0, and 7.97,
    // rounded to 8, at threshold 15. The clamp keeps a shade below 0 or above 15 inside its own
    // ramp.
    const double dithered = paint.shade + (Bayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
    const int shade = std::clamp(static_cast<int>(std::lround(dithered)), 0, Shades - 1);
    return static_cast<std::uint8_t>(FirstRampIndex + paint.ramp * Shades + shade);
}

// x goes into the high 32 bits and y into the low ones, both mixed with the seed. Two
// xor-shift-multiply rounds follow, and the top 53 bits scaled by 2^-53 give a value in [0, 1)
// that depends only on (x, y, seed).
double hash01(int x, int y, std::uint64_t seed) {
    std::uint64_t h = seed ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                      static_cast<std::uint32_t>(y);
    h = (h ^ (h >> 33)) * 0xff51afd7ed558ccdULL;
    h = (h ^ (h >> 33)) * 0xc4ceb9fe1a85ec53ULL;
    return static_cast<double>((h ^ (h >> 33)) >> 11) * 0x1.0p-53;
}

// Smooth noise in [0, 1): hashed lattice values, bilinearly blended.
double valueNoise(double x, double y, std::uint64_t seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // Smoothstep weights have zero slope at the lattice points, so neighbouring cells join without
    // creases.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = hash01(x0, y0, seed) * (1 - sx) + hash01(x0 + 1, y0, seed) * sx;
    const double bottom = hash01(x0, y0 + 1, seed) * (1 - sx) + hash01(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// An ellipse, possibly turned: where a point lies relative to it.
class Ellipse {
public:
    // cos and sin are computed once here because reach runs for every pixel.
    Ellipse(double cx, double cy, double rx, double ry, double angle = 0)
        : cx(cx), cy(cy), rx(rx), ry(ry), angle(angle), cos_(std::cos(angle)),
          sin_(std::sin(angle)) {}

    // Squared normalised distance: below 1 inside; nx, ny get the normalised
    // offset from the centre.
    double reach(double x, double y, double* nx = nullptr, double* ny = nullptr) const {
        const double dx = x - cx, dy = y - cy;
        // Rotates the offset by -angle into the ellipse's own axes, then divides by the radii. A
        // point on the boundary gives u² + v² = 1.
        const double u = (cos_ * dx + sin_ * dy) / rx, v = (-sin_ * dx + cos_ * dy) / ry;
        if (nx) {
            *nx = u;
            *ny = v;
        }
        return u * u + v * v;
    }

    double cx, cy, rx, ry, angle;

private:
    double cos_, sin_;
};

// Light from the upper left: 0 (turned away) to 1 (facing it).
double lighting(double nx, double ny) {
    // The normal's z comes from treating the normalised offset as a point on a unit sphere. The
    // light direction (-0.45, -0.5, 0.74) has length about 1, so the centre gets 0.74 and an
    // upper-left offset of (-0.45, -0.5) gets about 1.
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
    return std::max(0.0, -0.45 * nx - 0.5 * ny + 0.74 * nz);
}

enum class Scene { Meadow, Beach, Forest, Room };

struct Pose {
    Scene scene;
    // cx, cy is the head's centre in pixels, and scale multiplies every size in Figure.
    double cx, cy, scale;
    double earTilt;      // radians added to both ears' outward lean
    double gazeX, gazeY; // where the irises look, in eye radii
    bool blinking;
    double smile;
    double sunX;
    std::uint64_t seed;
};

Paint background(const Pose& pose, int x, int y) {
    const std::uint64_t seed = pose.seed;
    switch (pose.scene) {
    case Scene::Meadow:
    case Scene::Beach: {
        // The meadow's horizon waves between y 81 and 95, while the beach's stays at 84.
        const double horizon =
            pose.scene == Scene::Meadow ? 88 + 7 * std::sin(x / 17.0 + seed % 7) : 84.0;
        if (y < horizon) {
            const double dx = x - pose.sunX, dy = y - 18.0;
            // A sun of radius 10 pixels centred at (sunX, 18).
            if (dx * dx + dy * dy < 100) {
                return rampPaint(FurGolden, 14.5);
            }
            const double cloud = valueNoise(x / 14.0, y / 6.0, seed + 7);
            if (cloud > 0.72 && y < 55) {
                return rampPaint(Sky, 14.0 + (cloud - 0.72) * 4);
            }
            // The sky darkens from shade 12.5 at the top to 9 at the horizon.
            return rampPaint(Sky, 12.5 - 3.5 * y / horizon);
        }
        if (pose.scene == Scene::Meadow) {
            const double blades = valueNoise(x / 2.0, y / 7.0, seed + 3);
            return rampPaint(Grass, 10.5 - 5.0 * (y - horizon) / (140 - horizon) + 3 * blades - 1);
        }
        // Water fills the band from the horizon to y 104, with sand below it.
        if (y < 104) {
            const double wave = std::sin(x / 6.0 + y * 1.3 + seed % 5);
            return rampPaint(Water, 8 + (wave > 0.85 ? 5 : 2 * wave));
        }
        return rampPaint(Sand, 11 - 3.0 * (y - 104) / 36 + valueNoise(x / 3.0, y / 3.0, seed) * 2);
    }
    case Scene::Forest: {
        // A trunk 7 pixels wide every 38 pixels, shifted sideways by the seed.
        const double trunkX = std::fmod(x + 7.0 * (seed % 11), 38.0);
        if (trunkX < 7) {
            return rampPaint(FurBrown, 3 + trunkX / 2 + valueNoise(x, y / 9.0, seed) * 2);
        }
        const double leaves = valueNoise(x / 7.0, y / 7.0, seed + 11);
        if (y > 112) {
            return rampPaint(Foliage, 4 + leaves * 3);
        }
        return rampPaint(Foliage, 5 + leaves * 8 - y / 40.0);
    }
    case Scene::Room:
        if (y > 108) {
            // Floor boards 8 rows high, with a joint every 31 columns that moves 13 columns on
            // each board.
            const bool seam = (x + (y / 8) * 13) % 31 == 0 || y % 8 == 0;
            return rampPaint(FurBrown, seam ? 3 : 7 + valueNoise(x / 9.0, y, seed) * 2);
        }
        if (x > 8 && x < 34 && y > 14 && y < 44) { // a picture on the wall
            const bool frame = x < 11 || x > 31 || y < 17 || y > 41;
            return frame ? rampPaint(FurGolden, 6) : rampPaint(Sky, 9 + (y - 17) / 10.0);
        }
        // Wallpaper stripes 10 pixels wide, alternating between two shades.
        return rampPaint(FurCream, (x / 10) % 2 == 0 ? 11.5 : 12.5);
    }
    // Reached only by a Scene value outside the four cases.
    return fixedPaint(Black);
}

struct Looks {
    int fur, hair, iris;
};

// Fur and hair take the low 3 bits of the look's first and second 4-bit parts, and the iris takes
// 2 bits of the third. For look 0x215 that is Furs[5] (FurRust), Furs[1] (FurGinger) and Irises[2]
// (FurBrown).
Looks looksOf(std::uint64_t look) {
    static constexpr int Furs[8] = {FurBrown, FurGinger, FurGolden, FurBlue,
                                    FurLilac, FurRust,   FurCream,  FurDark};
    static constexpr int Irises[4] = {Sky, Grass, FurBrown, FurLilac};
    return {Furs[look & 7], Furs[(look >> 4) & 7], Irises[(look >> 8) & 3]};
}

// The norn's shapes for one pose, placed once per portrait.
struct Figure {
    // Members are initialised in declaration order. earAt needs pose and s, and insideOf needs
    // ears, so those fields must stay declared before ears and earInsides.
    Figure(const Pose& pose, const Looks& looks)
        : pose(pose), looks(looks), s(pose.scale),
          body(pose.cx, pose.cy + 64 * s, 46 * s, 34 * s), ears{earAt(-1), earAt(1)},
          earInsides{insideOf(ears[0]), insideOf(ears[1])}, head(pose.cx, pose.cy, 36 * s, 38 * s),
          snout(pose.cx, pose.cy + 17 * s, 17 * s, 12 * s),
          nose(pose.cx, pose.cy + 10 * s, 6 * s, 4 * s),
          eyes{Ellipse(pose.cx - 13 * s, pose.cy - 5 * s, 9 * s, 10 * s),
               Ellipse(pose.cx + 13 * s, pose.cy - 5 * s, 9 * s, 10 * s)} {}

    Ellipse earAt(int side) const {
        // The ears sit above the sides of the head and lean outward by 0.5 radians plus earTilt,
        // mirrored through side.
        return Ellipse(pose.cx + side * 31 * s, pose.cy - 38 * s, 11 * s, 30 * s,
                       side * (0.5 + pose.earTilt));
    }
    Ellipse insideOf(const Ellipse& ear) const {
        return Ellipse(ear.cx, ear.cy + 3 * s, ear.rx * 0.55, ear.ry * 0.72, ear.angle);
    }

    // Layers from the back to the front; the last hit wins.
    Paint pixel(int x, int y) const {
        // Shapes are tested at the pixel's centre.
        const double px = x + 0.5, py = y + 0.5;
        Paint paint = background(pose, x, y);
        double nx = 0, ny = 0;
        // Fur noise spans ±1.1 shades and is stretched vertically, so it forms streaks.
        const double fur = valueNoise(px / 1.6, py / 5.0, pose.seed + 21) * 2.2 - 1.1;

        if (body.reach(px, py, &nx, &ny) < 1) {
            paint = rampPaint(looks.fur, 2.5 + 8 * lighting(nx * 0.8, ny * 0.8) + fur);
        }
        for (int side = 0; side < 2; ++side) {
            const double outer = ears[side].reach(px, py, &nx, &ny);
            if (outer < 1) {
                // The outer rim of the ear gets a dark outline. Inside that, the inner ellipse
                // shows skin and the rest shows lit fur.
                paint = outer > 0.85 ? rampPaint(looks.fur, 2)
                        : earInsides[side].reach(px, py) < 1
                            ? rampPaint(Skin, 8.5 + 3 * lighting(nx, ny))
                            : rampPaint(looks.fur, 4 + 7 * lighting(nx, ny) + fur);
            }
        }
        const double headReach = head.reach(px, py, &nx, &ny);
        if (headReach < 1) {
            // Beyond 0.9 of the head's reach a dark rim outlines it.
            paint = headReach > 0.9 ? rampPaint(looks.fur, 2.5 + fur)
                                    : rampPaint(looks.fur, 3 + 10 * lighting(nx, ny) + fur);
        }
        // A tuft of hair on top, in spikes.
        const double tuftX = (px - pose.cx) / s;
        const double top = pose.cy - 33 * s;
        if (std::abs(tuftX) < 20 && py < top) {
            // Spikes come from |sin|, 10 to 19 units high, and shrink toward the sides: at |tuftX|
            // 20 only a sixth of that height is left.
            const double height =
                (10 + 9 * std::abs(std::sin(tuftX * 0.33))) * s * (1 - std::abs(tuftX) / 24);
            if (py > top - height) {
                paint = rampPaint(looks.hair, 5 + 6 * (top - py) / height + fur * 0.5);
            }
        }
        if (snout.reach(px, py, &nx, &ny) < 1) {
            paint = rampPaint(Skin, 6.5 + 7 * lighting(nx, ny));
        }
        if (nose.reach(px, py, &nx, &ny) < 1) {
            // A highlight on the upper left of the nose.
            paint = (nx < -0.1 && ny < -0.2) ? rampPaint(FurRust, 9) : rampPaint(FurRust, 2.5);
        }
        const double mouthX = (px - pose.cx) / (9 * s);
        // The curve's offset is -smile * 4s * (mouthX² - 0.5). For a positive smile the corners
        // rise by 2s * smile and the middle drops by as much, and a negative smile frowns.
        const double mouthY = pose.cy + 21 * s - pose.smile * 4 * s * (mouthX * mouthX - 0.5);
        if (std::abs(mouthX) < 1 && std::abs(py - mouthY) < 0.9) {
            paint = rampPaint(FurRust, 2);
        }
        for (const Ellipse& eye : eyes) {
            const double reach = eye.reach(px, py, &nx, &ny);
            if (reach < 1) {
                // The eye gets the paint beneath it, so a closed eye can show that paint around
                // the lid line.
                paint = eyePaint(reach, nx, ny, paint);
            }
        }
        return paint;
    }

    Paint eyePaint(double reach, double nx, double ny, Paint under) const {
        if (pose.blinking) {
            // A closed eye shows only a thin lid curve and leaves everything else to the face
            // beneath.
            return std::abs(ny - 0.15 * nx * nx) < 0.18 ? rampPaint(looks.fur, 1) : under;
        }
        if (reach > 0.8) {
            return rampPaint(looks.fur, 1);
        }
        // The gaze moves the iris by up to 0.3 eye radii.
        const double ix = nx - pose.gazeX * 0.3, iy = ny - pose.gazeY * 0.3;
        const double iris = ix * ix + iy * iy;
        // A catch light of radius about 0.14 sits up and to the left of the iris centre, and it is
        // tested first so it lies over the pupil.
        const double hx = ix + 0.25, hy = iy + 0.25;
        if (hx * hx + hy * hy < 0.02) {
            return fixedPaint(White);
        }
        // The pupil reaches radius 0.3 and the iris 0.6, with the eye's white beyond that.
        if (iris < 0.09) {
            return fixedPaint(Black);
        }
        if (iris < 0.36) {
            return rampPaint(looks.iris, 9 - 6 * std::sqrt(iris));
        }
        return rampPaint(FurCream, 14.5 - 2 * ny);
    }

    Pose pose;
    Looks looks;
    double s;
    Ellipse body;
    Ellipse ears[2];
    Ellipse earInsides[2];
    Ellipse head, snout, nose;
    Ellipse eyes[2];
};

Pose poseFor(const SampleNorn& norn, int photo) {
    // The seed depends only on the look and the photo number, so the same norn and photo always
    // give the same pose.
    Random random(mixSeed(norn.Look, 100 + static_cast<std::uint64_t>(photo)));
    Pose pose;
    pose.scene = static_cast<Scene>(random.below(4));
    pose.scale = 0.85 + 0.2 * random.unit();
    pose.cx = 60 + random.between(-10, 10);
    pose.cy = 80 + random.between(-6, 6);
    pose.earTilt = -0.2 + 0.4 * random.unit();
    pose.gazeX = -1 + 2 * random.unit();
    pose.gazeY = -1 + 2 * random.unit();
    pose.blinking = random.chance(0.12);
    pose.smile = -0.4 + 1.4 * random.unit();
    pose.sunX = 10 + random.between(0, 100);
    pose.seed = random.next();
    return pose;
}

// UTF-8 texts, converted to Windows-1252 when written at 699.
constexpr std::string_view Comments[] = {"Erster Ausflug", "At the beach!", "S\xC3\xBC\xC3\x9F!",
                                         "Smile", "Mit Geschwistern"};

} // namespace

// Writes 10 low reserved entries, 14 ramps of 16 shades (224), 12 greys and 10 high reserved
// entries: 256 entries, 768 bytes, in the order paletteIndex relies on.
Bytes PaletteBytes() {
    Bytes out;
    out.reserve(768);
    auto add = [&](Rgb colour) {
        out.push_back(static_cast<std::uint8_t>(colour.r / 4));
        out.push_back(static_cast<std::uint8_t>(colour.g / 4));
        out.push_back(static_cast<std::uint8_t>(colour.b / 4));
    };
    for (const Rgb& colour : ReservedLow) {
        add(colour);
    }
    for (const Rgb& base : RampColours) {
        for (int shade = 0; shade < Shades; ++shade) {
            add(shadeOf(base, shade));
        }
    }
    for (int grey = 0; grey < GreyCount; ++grey) {
        // The greys run from 20 (grey 0) to 20 + 11 * 215 / 11 = 235 (grey 11).
        const int value = 20 + grey * 215 / (GreyCount - 1);
        add({value, value, value});
    }
    for (const Rgb& colour : ReservedHigh) {
        add(colour);
    }
    return out;
}

Bytes DrawPortrait(const SampleNorn& norn, int photo) {
    // The pixel at (x, y) lands at y * PhotoWidth + x.
    const Figure figure(poseFor(norn, photo), looksOf(norn.Look));
    Bytes pixels;
    pixels.reserve(PhotoWidth * PhotoHeight);
    for (int y = 0; y < PhotoHeight; ++y) {
        for (int x = 0; x < PhotoWidth; ++x) {
            pixels.push_back(paletteIndex(figure.pixel(x, y), x, y));
        }
    }
    return pixels;
}

Bytes PhotoAlbumBytes(const SampleNorn& norn) {
    // A negative PhotoCount is stored as 0 photos.
    const int photos = std::max(0, norn.PhotoCount);
    Bytes out;
    out.reserve(2 + static_cast<std::size_t>(photos) * (PhotoWidth * PhotoHeight + 64));
    AppendLittleEndian(out, static_cast<std::uint64_t>(photos), 2);
    // Times and comments draw from their own seed, and DrawPortrait seeds each pose separately, so
    // the two streams do not shift each other.
    Random random(mixSeed(norn.Look, 99));
    std::int64_t taken = norn.BirthMinutes;
    for (int photo = 0; photo < photos; ++photo) {
        // Each photo's time comes at least 20 minutes after the previous one, the first after
        // birth, so the times rise through the album.
        taken += 20 + static_cast<std::int64_t>(random.below(600));
        AppendGameText(out, GameTimeText(taken));
        AppendLittleEndian(out, PhotoWidth, 4);
        AppendLittleEndian(out, PhotoHeight, 4);
        out.insert(out.end(), {0, 0});
        const Bytes pixels = DrawPortrait(norn, photo);
        // Row 139 is written first and row 0 last.
        for (int row = PhotoHeight - 1; row >= 0; --row) {
            const auto begin = pixels.begin() + row * PhotoWidth;
            out.insert(out.end(), begin, begin + PhotoWidth);
        }
        // About one photo in five gets a comment, and every photo ends with a second, empty text.
        AppendGameText(out, random.chance(0.2) ? Utf8ToWindows1252(random.pick(Comments)) : "");
        AppendGameText(out, "");
    }
    return out;
}

} // namespace sippora::sample

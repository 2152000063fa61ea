// Writes the client's resource pack: every picture the client loads, drawn here, the sound
// clips, made here, and the DejaVu faces under the font names the client asks for.
//
//   make_resources <pack folder> <folder of the DejaVu faces>
//
// The output depends on nothing but this program, so every build writes the same pack.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/PictureEncoder.h"
#include "PackIcons.h"
#include "PackPainter.h"
#include "PackSounds.h"

namespace fs = std::filesystem;
using namespace pack;

namespace {

constexpr float kPi = 3.14159265358979f;

// Root folder of the pack. main sets it before the first picture is drawn, and WriteFile joins its
// relative paths onto it, so nothing may be written before that assignment.
fs::path gOut;
// Goes up in WriteFile after a write has passed its check; main prints it as the closing count.
int gWritten = 0;

// The one way to disk for pictures, sounds and fonts. `relative` is a path below gOut; folders it
// names are created on the way, and a file already there is overwritten. A failure is thrown and
// ends the run in main.
void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
    const fs::path file = gOut / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open also fails the write above, so this one test covers a bad path
    // as well.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    ++gWritten;
}

// `path` comes without an extension, because callers build names by adding state suffixes or frame
// numbers first. The encoder reports failure as an empty result, which is turned into an exception
// here so that no empty file enters the pack.
void Save(const std::string& path, const Painter& p) {
    const auto bytes = engine::PictureEncoder::EncodePng(*p.Texture());
    if (bytes.empty()) throw std::runtime_error("cannot encode " + path);
    WriteFile(path + ".png", bytes);
}

// ---- Buttons, boxes and fields ----------------------------------------------------------------

enum class State { Plain, Focus, Pressed };
// Chooses the outline in Button: a rounded rectangle that fills the picture, or a circle fitted to
// the shorter side.
enum class Form { Rounded, Round };

// Ties a drawing state to the ending of its file name. Buttons, Rows and the panel's on/off switch
// all loop over this table, so a new entry adds a file to each of those sets.
struct StateSuffix {
    State state;
    const char* suffix;
};
constexpr StateSuffix kStates[] = {{State::Plain, ""}, {State::Focus, "_focus"}, {State::Pressed, "_click"}};

// A button face: raised when plain, lit with a gold rim when focused, sunk and darker when
// pressed (its pictogram moves down with it).
Painter Button(int w, int h, State state, const Icon& pictogram, Form form = Form::Rounded, float iconScale = 0.6f,
               Rgba face = colour::Face) {
    // Painted from back to front: drop shadow, body, gloss, rim, pictogram. Later fills cover
    // earlier ones, so the order of the steps matters.
    Painter p(w, h);
    // A pressed face moves down 2 pixels, into the room that the shadow takes in the other states.
    const float sink = state == State::Pressed ? 2.0f : 0.0f;
    // Builds the face's outline, shrunk by `inset` on each side and moved down by `dy`. Shadow,
    // body, gloss and rim share it and so stay aligned. The bottom 3 pixels are left free for the
    // shadow: with h = 65 the rounded face runs from y = 1 to 62, and the shadow, moved by 3, ends
    // at 65, still inside the picture.
    auto body = [&](float inset, float dy) {
        if (form == Form::Round) {
            // For an 80 × 80 button r is 39 and the circle's radius 38, centred at y = 38.5. It
            // spans 0.5 to 76.5, and its shadow ends at 79.5.
            const float r = std::min(w, h) / 2.0f - 1 - inset;
            return Circle(w / 2.0f, (h - 3) / 2.0f + dy, r - 1);
        }
        // The corner radius is a third of the height up to 14, so low buttons keep straight sides:
        // 40 high gives 13.3, 65 high gives 14.
        return RoundRect(1 + inset, 1 + inset + dy, w - 2 - 2 * inset, h - 4 - 2 * inset, std::min(h / 3.0f, 14.0f));
    };
    // A pressed button has no shadow, since it is meant to lie flat on the surface.
    if (state != State::Pressed) p.Fill(body(0, 3), WithAlpha(colour::Ink, 140));
    // The faces stay dark enough for the white captions the client draws over them.
    const Rgba light = Mix(face, colour::Paper, 0.18f);
    const Rgba dark = Mix(face, colour::Ink, 0.35f);
    switch (state) {
        case State::Plain: p.FillVertical(body(0, sink), light, face); break;
        case State::Focus: p.FillVertical(body(0, sink), Mix(face, colour::Paper, 0.3f), Mix(face, colour::Paper, 0.08f)); break;
        case State::Pressed: p.FillVertical(body(0, sink), dark, Mix(face, colour::Ink, 0.15f)); break;
    }
    if (state != State::Pressed) {
        Shape gloss = body(3, sink);
        // Cuts away what lies below the face's middle, which leaves the gloss on the upper half.
        // The rectangle reaches to the picture's bottom, so no part of the lower half survives.
        gloss = Subtract(gloss, RoundRect(0, (h - 3) / 2.0f, static_cast<float>(w), static_cast<float>(h), 0));
        p.Fill(gloss, WithAlpha(colour::Paper, 40));
    }
    const Rgba rim = state == State::Focus ? colour::Gold : (state == State::Pressed ? dark : colour::Edge);
    p.Fill(Outline(body(0, sink), state == State::Focus ? 3.0f : 2.0f), rim);
    // The pictogram is sized from the shorter side, so it fits wide buttons too: 80 × 80 at 0.55
    // gives 44.
    const float side = std::min(w, h) * iconScale;
    // Adding `sink` keeps the pictogram centred on the moved face. It is called without a test, so
    // callers must pass a callable Icon even for a face that gets its caption elsewhere.
    pictogram(p, w / 2.0f, (h - 3) / 2.0f + sink, side, state == State::Focus ? colour::GoldLight : colour::Paper);
    return p;
}

// Draws the same face once per entry of kStates and saves each under `path` plus that entry's
// suffix. Size, form, scale and colour are shared, so the client can swap the pictures without the
// button changing its place or size.
void Buttons(const std::string& path, int w, int h, const Icon& pictogram, Form form = Form::Rounded,
             float iconScale = 0.6f, Rgba face = colour::Face) {
    for (const auto& [state, suffix] : kStates)
        Save(path + suffix, Button(w, h, state, pictogram, form, iconScale, face));
}

// A framed box: a dark translucent body, a light rim and a thin gold line inside it.
Painter Box(int w, int h, int alpha = 248, float radius = 18) {
    // The body fills the picture to its edges, with no margin for a shadow. `alpha` applies to the
    // body's gradient alone; the rim and the gold line keep their own strength however translucent
    // the box is.
    Painter p(w, h);
    const Shape body = RoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), radius);
    p.FillVertical(body, WithAlpha(colour::Face, alpha), WithAlpha(colour::Frame, alpha));
    p.Fill(Outline(body, 3), colour::Edge);
    // The line lies 6 pixels in, so its radius is 6 smaller to run parallel to the outer corner:
    // 18 outside gives 12 inside. The floor of 2 keeps the radius positive for boxes with tight
    // corners.
    p.Fill(Outline(RoundRect(6, 6, w - 12.0f, h - 12.0f, std::max(2.0f, radius - 6)), 1.5f), WithAlpha(colour::Gold, 200));
    return p;
}

// A text field: a light inset with a rim the caret and text are drawn over.
Painter Field(int w, int h) {
    // The gradient is darker at the top and turns to plain Paper at the bottom, the reverse of a
    // raised button, which makes the field look sunk.
    Painter p(w, h);
    const Shape body = RoundRect(1, 1, w - 2.0f, h - 2.0f, std::min(h / 3.0f, 14.0f));
    p.FillVertical(body, Mix(colour::Paper, colour::Edge, 0.35f), colour::Paper);
    p.Fill(Outline(body, 2), colour::Frame);
    return p;
}

// A flat row plate of the panel's lists.
Painter Row(int w, int h, State state) {
    // Unlike Button, the plate stays in the same place in all three states and has no shadow; the
    // state shows in the face colour, and in the rim when focused.
    Painter p(w, h);
    const Shape body = RoundRect(1, 1, w - 2.0f, h - 2.0f, 10);
    const Rgba face = state == State::Pressed ? colour::FacePressed : (state == State::Focus ? colour::FaceLight : colour::Face);
    p.FillVertical(body, Mix(face, colour::Paper, 0.12f), face);
    p.Fill(Outline(body, state == State::Focus ? 3.0f : 1.5f), state == State::Focus ? colour::Gold : colour::Edge);
    return p;
}

// The row counterpart of Buttons: one plate per entry of kStates, named with the same suffixes.
void Rows(const std::string& path, int w, int h) {
    for (const auto& [state, suffix] : kStates) Save(path + suffix, Row(w, h, state));
}

// A soft round glow, strongest in the middle.
Painter Glow(int w, int h, Rgba c) {
    // The gradient keeps one colour and changes its opacity from that of `c` in the middle to
    // nothing at radius r, so the glow has no visible edge. r comes from the shorter side, so the
    // glow stays round in a picture that is not square.
    Painter p(w, h);
    const float r = std::min(w, h) / 2.0f;
    p.FillRadial(Circle(w / 2.0f, h / 2.0f, r), w / 2.0f, h / 2.0f, r, c, WithAlpha(c, 0));
    return p;
}

// A plain pictogram on a transparent square.
Painter IconPicture(int w, int h, const Icon& pictogram, Rgba c, float scale = 0.9f) {
    Painter p(w, h);
    // The dark copy goes first, 1 pixel right and 2 down, so that the coloured one drawn over it
    // leaves a thin shadow on the lower right.
    pictogram(p, w / 2.0f + 1, h / 2.0f + 2, std::min(w, h) * scale, WithAlpha(colour::Ink, 140));
    pictogram(p, w / 2.0f, h / 2.0f, std::min(w, h) * scale, c);
    return p;
}

// ---- The pre-game screens ---------------------------------------------------------------------

// A small fixed-seed generator for the placement of clouds.
class Scatter {
public:
    // The whole state is this one number, so equal seeds give equal sequences. That is what makes
    // the clouds come out the same in every run.
    explicit Scatter(uint32_t seed) : state_(seed) {}
    // Returns a value between lo and hi and moves the sequence on by one. Adding, removing or
    // reordering calls changes all later values, and with them the picture.
    float Next(float lo, float hi) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the overflow here is intended and
        // gives the same result on each platform.
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits are used: a float holds them exactly, and the low bits of such a
        // generator repeat after short cycles. Dividing by 2^24 gives a fraction from 0 to just
        // under 1. Seed 7 first gives the state 1025555898, the fraction 0.2388, and so about 50.7
        // for the range 40 to 85.
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t state_;
};

// A sea of clouds along the bottom of a band `period` wide: a back row tinted with the sky and
// a white front row. A puff crossing an edge is drawn again one period over, so copies placed
// side by side join without a seam.
void CloudSea(Painter& p, int period, uint32_t seed) {
    // The picture is expected to be `period` wide, as the caller makes it; with another width the
    // two edges would not match.
    const float h = static_cast<float>(p.Height());
    for (int row = 0; row < 2; ++row) {
        // Each row gets its own seed, so the front puffs do not repeat the placement of the back
        // ones.
        Scatter scatter(seed + row);
        // A slab that joins the puffs at the bottom. It reaches a full period past both sides and
        // below the picture, so its ends never show. At h = 220 the back slab starts at y = 165
        // and the front one at 175.
        Shape sea = RoundRect(-period, h - 55 + row * 10, 3.0f * period, 75, 0);
        // The step has no fixed size: x grows by at least 1.1 × 40 = 44 pixels per puff, which
        // also guarantees that the loop ends.
        for (float x = 0; x < period;) {
            const float r = scatter.Next(40, row == 0 ? 85 : 75);
            // A back puff rests with its lowest point 30 above the bottom edge, inside the slab;
            // front puffs sit lower, so the back row shows above them. At h = 220 the tallest back
            // puff, radius 85, reaches up to y = 20 and is not cut off.
            const float cy = h - 30 - r * (row == 0 ? 1.0f : 0.55f);
            // With a period of 1440, a puff at x = 1430 and radius 60 is cut at the right edge;
            // its copy at -10 supplies the missing part at the left edge.
            for (int shift = -1; shift <= 1; ++shift) sea = Union(sea, Circle(x + shift * period, cy, r));
            x += r * scatter.Next(1.1f, 1.5f);
        }
        const Rgba top = row == 0 ? Mix(colour::Cloud, colour::Sky, 0.35f) : colour::Cloud;
        const Rgba bottom = row == 0 ? Mix(colour::Cloud, colour::Sky, 0.55f) : Mix(colour::Cloud, colour::Sky, 0.25f);
        p.FillVertical(sea, top, bottom);
    }
}

// Thin streaks of cloud high in the sky, translucent so the white texts drawn over them stay
// readable.
void CloudStreaks(Painter& p, int period, int count, uint32_t seed) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        // The width is divided into `count` equal slots with one streak in the middle part of
        // each, so streaks spread out rather than bunch. For 872 and 3 a slot is about 291 wide,
        // and the first centre falls between 58 and 233.
        const float cx = (i + scatter.Next(0.2f, 0.8f)) * period / count;
        // Keeps centres 40 pixels from the top and bottom, which needs a picture at least 80 high
        // for the range to make sense.
        const float cy = scatter.Next(40, p.Height() - 40.0f);
        const float length = scatter.Next(90, 150);
        // The three copies are filled one by one rather than joined. They lie a whole period apart
        // and a streak reaches at most 150 from its centre, so at the period in use they cannot
        // overlap and double their opacity.
        for (int shift = -1; shift <= 1; ++shift) {
            const float x = cx + shift * period;
            Shape streak = Ellipse(x, cy, length, 12);
            for (int k = 0; k < 4; ++k) {
                // Four puffs run along the streak, from 0.55 of its length left of the centre to
                // 0.53 right of it.
                const float px = x - length * 0.55f + k * length * 0.36f;
                // A half sine makes the middle puffs larger: the radii are about 17.4, 22.3, 22.3
                // and 17.4.
                const float r = 14 + 9 * std::sin(kPi * (k + 0.5f) / 4);
                streak = Union(streak, Circle(px, cy - r * 0.5f, r));
            }
            p.FillVertical(streak, WithAlpha(colour::Cloud, 200), WithAlpha(Mix(colour::Cloud, colour::Sky, 0.3f), 170));
        }
    }
}

// Paints the cloud first, then the name rendered from the bold face in `fonts`. This is the one
// picture that needs a font file, so a missing face stops the run here.
void Logo(const fs::path& fonts) {
    Painter p(460, 170);
    // A cloud with the name across it.
    Shape cloud = Ellipse(230, 112, 200, 46);
    struct Puff {
        float x, y, r;
    };
    for (const Puff& puff : {Puff{90, 92, 44}, Puff{170, 70, 62}, Puff{260, 70, 62}, Puff{350, 92, 44}})
        cloud = Union(cloud, Circle(puff.x, puff.y, puff.r));
    // The shadow is the cloud joined with a flat ellipse below it. The cloud is painted over it
    // next, so what remains visible is mainly the part sticking out underneath.
    p.Fill(Union(cloud, Ellipse(230, 150, 150, 16)), WithAlpha(colour::Ink, 90));
    p.FillVertical(cloud, colour::Cloud, Mix(colour::Cloud, colour::Sky, 0.45f));
    p.Fill(Outline(cloud, 3), colour::Edge);
    auto face = engine::Font::Open((fonts / "DejaVuSans-Bold.ttf").string(), 96);
    // A face that did not open and a text that did not render both end as an empty `text`, so the
    // single test below handles either.
    auto text = face ? face->Render("Mây") : nullptr;
    if (!text) throw std::runtime_error("the logo's face does not open");
    // Top left corner of the text: centred across the picture, and centred in height on y = 112,
    // the middle of the cloud's main ellipse.
    const int ox = (p.Width() - text->Width()) / 2, oy = 112 - text->Height() / 2;
    // The rendered glyphs' coverage as a shape, moved by (d, d): a dark shadow, then the name.
    auto glyphs = [&](int d) {
        // `d` is captured by value because it is a parameter that ends with the call to glyphs,
        // while the returned Shape runs later. The text and its position are captured by
        // reference, which holds as long as the shape is used inside Logo.
        return Shape{[&, d](float x, float y) {
                         const int sx = static_cast<int>(x) - ox - d, sy = static_cast<int>(y) - oy - d;
                         // Turns coverage into the signed distance a Shape returns, negative
                         // inside. Full coverage, 255, gives -0.5, none gives 0.5, and half lies
                         // on the edge, so the soft borders of the glyphs are kept.
                         return 0.5f - (text->GetPixel(sx, sy) & 0xFF) / 255.0f;
                     },
                     static_cast<float>(ox + d), static_cast<float>(oy + d), static_cast<float>(ox + d + text->Width()),
                     static_cast<float>(oy + d + text->Height())};
    };
    p.Fill(glyphs(4), WithAlpha(colour::Ink, 170));
    // This fill asks for a colour per pixel. It depends on the row alone, running from light gold
    // at the top of the text to a reddish gold at its bottom.
    p.Fill(glyphs(0), [&](int, int y) {
        return Mix(colour::GoldLight, Mix(colour::Gold, colour::Red, 0.3f), static_cast<float>(y - oy) / text->Height());
    });
    Save("MainImages/ScreenManagers/img_logo", p);
}

// Draws the backdrop, the clouds, the logo, the waiting box and the eight loading frames. It takes
// the font folder just to pass it on to Logo.
void ScreenManagerPictures(const fs::path& fonts) {
    {
        // The colour changes from top to bottom only, so the strip can be repeated or stretched
        // sideways without a visible join.
        Painter p(64, 512);
        p.FillVertical(RoundRect(0, 0, 64, 512, 0), Rgba{40, 92, 170}, Rgba{176, 218, 250});
        Save("MainImages/ScreenManagers/img_bgr", p);
    }
    {
        Painter p(1440, 220);
        // The period passed equals the picture's width; the two have to change together or the
        // seam shows. The same holds for the streaks below.
        CloudSea(p, 1440, 7);
        Save("MainImages/ScreenManagers/img_may", p);
    }
    {
        Painter p(872, 140);
        CloudStreaks(p, 872, 3, 11);
        Save("MainImages/ScreenManagers/img_may1", p);
    }
    Logo(fonts);
    Save("MainImages/ScreenManagers/img_wait", Box(220, 220, 215, 28));
    for (int frame = 0; frame < 8; ++frame) {
        Painter p(96, 96);
        for (int k = 0; k < 8; ++k) {
            // Dot 0 is at the top. Since y grows downwards, rising k goes clockwise in steps of 45
            // degrees, and the lit dot therefore runs clockwise from frame to frame.
            const float a = -kPi / 2 + k * kPi / 4;
            // Adding 8 before the remainder keeps it from going negative: frame 0 and dot 1 give
            // 7, the oldest dot, not -1.
            const int age = (frame - k + 8) % 8;  // 0 for the lit dot, then its fading trail
            // The trail fades through 180, 140 and 100 to 60, and the floor holds the remaining
            // dots at 60 so that the full ring stays visible.
            const Rgba c = age == 0 ? colour::Gold : WithAlpha(colour::Paper, std::max(60, 220 - age * 40));
            p.Fill(Circle(48 + std::cos(a) * 32, 48 + std::sin(a) * 32, age == 0 ? 10.0f : 7.0f), c);
        }
        Save("MainImages/ScreenManagers/img_loading_" + std::to_string(frame), p);
    }
}

// The buttons here get icon::None where the client writes a caption on the face, and a tint mixed
// into the standard colour sets apart the ones with a different purpose.
void LoginPictures() {
    Save("MainImages/Logins/input_login", Field(400, 60));
    Buttons("MainImages/Logins/btn_login", 220, 65, icon::None);
    Buttons("MainImages/Logins/btn_register", 220, 65, icon::None, Form::Rounded, 0.6f, Mix(colour::Face, colour::Green, 0.35f));
    Buttons("MainImages/Logins/btn_select_server", 120, 50, icon::List, Form::Rounded, 0.8f);
    Buttons("MainImages/Logins/btn_clear_data", 200, 55, icon::None, Form::Rounded, 0.6f, Mix(colour::Face, colour::Red, 0.45f));
    Save("MainImages/Logins/popup_login", Box(560, 260));
    {
        Painter p(300, 50);
        const Shape plate = RoundRect(1, 1, 298, 48, 14);
        p.FillVertical(plate, WithAlpha(colour::Frame, 220), WithAlpha(colour::Ink, 220));
        p.Fill(Outline(plate, 2), colour::Edge);
        Save("MainImages/Logins/img_name_server", p);
    }
    Save("MainImages/RegisterScreens/img_bgr_reg", Box(560, 380));
}

void CreatePlayerPictures() {
    Save("MainImages/CreatePlayers/input_name_player", Field(400, 60));
    Buttons("MainImages/CreatePlayers/btn_confirm_name", 100, 60, icon::None, Form::Rounded, 0.6f, Mix(colour::Face, colour::Green, 0.35f));
    Buttons("MainImages/CreatePlayers/btn_return", 90, 70, icon::ArrowLeft, Form::Rounded, 0.7f);
    Buttons("MainImages/CreatePlayers/btn_select_player", 200, 70, icon::None);
    // The earth is painted first and the grass over it. The grass ellipse is 4 pixels flatter and
    // sits 4 higher, so both start at y = 4 but the grass ends at 44 in the middle, with earth
    // showing down to 72.
    Painter soil(300, 80);
    const Shape top = Ellipse(150, 28, 146, 24);
    soil.FillVertical(Union(top, RoundRect(20, 28, 260, 44, 20)), Rgba{150, 104, 62}, Rgba{92, 60, 36});
    soil.FillVertical(Ellipse(150, 24, 146, 20), Rgba{112, 196, 92}, Rgba{62, 140, 64});
    Save("MainImages/CreatePlayers/img_soil", soil);
}

// ---- The frame's toolkit: standard buttons, menus, dialogs, pop-ups, fields ----------------------

void ToolkitPictures() {
    Buttons("MainImages/GameCanvas/btn_cmd", 220, 65, icon::None);
    Buttons("MainImages/GameCanvas/btn_cmd_mini", 130, 40, icon::None);
    Save("MainImages/GameCanvas/img_clear_input", IconPicture(28, 28, icon::Cross, colour::Frame, 0.9f));
    Rows("MainImages/GameCanvas/Menus/img_menu", 200, 90);
    // The pop-up's nine tiles: 0 the middle, 1 to 3 the top row, 5 and 4 the left and right
    // edges, 6 to 8 the bottom row.
    constexpr int s = 20;
    for (int index = 0; index < 9; ++index) {
        Painter p(s, s);
        // The defaults describe the middle tile, so index 0 needs no case of its own.
        int col = 1, row = 1;
        switch (index) {
            case 1: col = 0, row = 0; break;
            case 2: col = 1, row = 0; break;
            case 3: col = 2, row = 0; break;
            case 5: col = 0, row = 1; break;
            case 4: col = 2, row = 1; break;
            case 6: col = 0, row = 2; break;
            case 7: col = 1, row = 2; break;
            case 8: col = 2, row = 2; break;
            default: break;
        }
        // Each tile is its part of one 3s × 3s box, so the pieces meet without a seam.
        const float ox = -col * s, oy = -row * s;
        // The box is shifted so that the part belonging to this tile lands on the picture. For
        // index 8 it starts at (-40, -40), and its lower right corner falls on (20, 20). The
        // radius must stay below the tile size of 20, or the curve would run on into the edge
        // tiles.
        const Shape box = RoundRect(ox, oy, 3 * s, 3 * s, 14);
        const float big = 1e4f;
        // The result is the same along any direction in which a tile has to stretch. The top edge
        // tile measures each column as if it were x = 10, the box's middle, so its columns are
        // identical; the middle tile has one distance throughout and is a uniform fill.
        const Shape stretched{[&, box](float x, float y) {
                                  // The middle stretches: points beyond the tile's own part map
                                  // onto the box's middle.
                                  const float bx = col == 1 ? ox + 1.5f * s : x;
                                  const float by = row == 1 ? oy + 1.5f * s : y;
                                  return box.distance(bx, by);
                              },
                              -big, -big, big, big};
        // The bounds given above are far larger than the tile, because a shape without ends in one
        // direction must not be cut off by its own box.
        p.Fill(stretched, WithAlpha(colour::Frame, 235));
        p.Fill(Outline(stretched, 3), colour::Edge);
        Save("MainImages/GameCanvas/Popups/" + std::to_string(index), p);
    }
    Save("MainImages/Displays/Dialogs/img_bgr_dialog", Box(800, 170));
    Save("MainImages/GameScrs/input_chat_popup", Field(500, 60));
    Save("MainImages/GameScrs/img_bgr_popup_chat", Box(560, 170));
    {
        Painter p(700, 56);
        const Shape band = RoundRect(0, 0, 700, 56, 28);
        p.FillVertical(band, WithAlpha(colour::Ink, 200), WithAlpha(colour::Frame, 200));
        p.Fill(Outline(band, 2), colour::Gold);
        Save("MainImages/GameScrs/img_bgr_chat_global", p);
    }
    {
        Painter p(50, 50);
        const Shape cell = RoundRect(1, 1, 48, 48, 8);
        p.Fill(cell, WithAlpha(colour::Ink, 170));
        p.Fill(Outline(cell, 2), colour::Edge);
        Save("MainImages/GameScrs/img_effect_bgr", p);
    }
    // The check box: unchecked, unchecked under the pointer, checked, checked under the pointer.
    for (int i = 0; i < 4; ++i) {
        Painter p(40, 40);
        const Shape box = RoundRect(3, 3, 34, 34, 7);
        p.Fill(box, colour::Paper);
        // Odd numbers are the pointer-over versions with the thicker gold rim; from 2 on the tick
        // is added. The client's number is thus 2 × checked + pointer.
        p.Fill(Outline(box, i % 2 == 1 ? 3.0f : 2.0f), i % 2 == 1 ? colour::Gold : colour::Frame);
        if (i >= 2) icon::Check(p, 20, 20, 34, colour::Green);
        Save("imgCheck" + std::to_string(i), p);
    }
    {
        Painter p(20, 16);
        // The tail of a speech bubble: flat along the top, where it meets the bubble, with its tip
        // at the lower left.
        p.Fill(Polygon({0, 0, 20, 0, 4, 16}), WithAlpha(colour::Paper, 235));
        Save("imgGoc", p);
    }
}

// ---- The game screen's HUD --------------------------------------------------------------------

void HudPictures() {
    const std::string dir = "MainImages/GameScrs/";
    // Pairs a file name, without folder or suffix, with its pictogram. The round buttons and the
    // menu's buttons are both listed this way, so a further one takes a single new entry.
    struct Hud {
        const char* name;
        Icon pictogram;
    };
    const Hud buttons[] = {{"img_chat", icon::Bubble},   {"img_change_focus", icon::Target}, {"img_menu_player", icon::Question},
                           {"img_area", icon::Pin},      {"img_gift", icon::Gift},           {"img_capsule", icon::Capsule},
                           {"img_bag", icon::Bag},       {"img_clan", icon::Flag},           {"img_mess", icon::Envelope},
                           {"img_option", icon::Gear},   {"img_logout", icon::Door},         {"img_task", icon::Scroll}};
    for (const auto& b : buttons) Buttons(dir + b.name, 80, 80, b.pictogram, Form::Round, 0.55f);
    Buttons(dir + "img_attack", 130, 130, icon::Sword, Form::Round, 0.55f, Mix(colour::Face, colour::Red, 0.45f));
    Buttons(dir + "img_auto_on", 80, 80, icon::Play, Form::Round, 0.55f, Mix(colour::Face, colour::Green, 0.5f));
    Buttons(dir + "img_auto_off", 80, 80, icon::Pause, Form::Round, 0.55f, Mix(colour::Face, colour::Ink, 0.3f));
    // This button is written in two states and not through Buttons, so it has no focused picture.
    Save(dir + "img_pean", Button(80, 80, State::Plain, icon::Bean, Form::Round, 0.6f, Mix(colour::Face, colour::Green, 0.3f)));
    Save(dir + "img_pean_click", Button(80, 80, State::Pressed, icon::Bean, Form::Round, 0.6f, Mix(colour::Face, colour::Green, 0.3f)));
    {
        Painter p(80, 80);
        // Centred like the face of an 80 × 80 round button, (40, 38.5), and 1 pixel smaller than
        // its radius of 38, so the rim stays visible around the dimmed part.
        p.Fill(Circle(40, 38.5f, 37), WithAlpha(colour::Ink, 170));
        Save(dir + "img_pean_cool_down", p);
    }
    {
        // The ring around the attack button.
        Painter p(290, 290);
        p.Fill(Outline(Circle(145, 145, 104), 6), WithAlpha(colour::Edge, 150));
        p.Fill(Outline(Circle(145, 145, 96), 2), WithAlpha(colour::Gold, 150));
        Save(dir + "img_line_skill", p);
    }
    Save(dir + "img_light", Glow(60, 60, WithAlpha(colour::GoldLight, 230)));
    Save(dir + "imgFocus", IconPicture(40, 30, icon::ArrowDown, colour::Gold, 1.0f));
    const Rgba genders[] = {colour::Sky, colour::Green, Mix(colour::Gold, colour::Red, 0.4f), colour::Edge};
    for (int i = 0; i < 4; ++i) {
        Painter p(30, 30);
        p.Fill(Circle(15, 15, 14), genders[i]);
        p.Fill(Outline(Circle(15, 15, 14), 2), colour::Ink);
        icon::Person(p, 15, 16, 24, colour::Paper);
        // The same picture is stored in two folders, one for the game screen and one for the
        // panel.
        Save(dir + "img_gender_" + std::to_string(i), p);
        Save("MainImages/Panels/img_gender_" + std::to_string(i), p);
    }
    // The own bar: a portrait ring at (57, 63) and the HP and MP troughs the fills go into.
    auto bar = [](bool focus) {
        Painter p(380, 105);
        const Shape plate = Union(RoundRect(60, 20, 316, 78, 16), Circle(57, 58, 46));
        p.FillVertical(plate, WithAlpha(colour::Face, 220), WithAlpha(colour::Ink, 220));
        p.Fill(Outline(plate, 2), focus ? colour::Gold : colour::Edge);
        p.Fill(Circle(57, 58, 40), WithAlpha(colour::Ink, 200));
        // The trough is 254 × 26 while the fill pictures are 250 × 22, which leaves a border of 2
        // pixels when the fill is placed at (99, 29).
        p.Fill(RoundRect(97, 27, 254, 26, 8), WithAlpha(colour::Ink, 230));
        // The focus version has just the upper trough; the lower one, 12 pixels further left,
        // belongs to the own bar.
        if (!focus) p.Fill(RoundRect(85, 71, 254, 26, 8), WithAlpha(colour::Ink, 230));
        return p;
    };
    Save(dir + "img_bar", bar(false));
    Save(dir + "img_bar_focus", bar(true));
    {
        Painter p(250, 22);
        p.FillVertical(RoundRect(0, 0, 250, 22, 7), Rgba{255, 120, 110}, Rgba{190, 40, 40});
        Save(dir + "img_bar_hp", p);
    }
    {
        Painter p(250, 22);
        p.FillVertical(RoundRect(0, 0, 250, 22, 7), Rgba{120, 200, 255}, Rgba{40, 90, 200});
        Save(dir + "img_bar_mp", p);
    }
    {
        Painter p(220, 28);
        p.Fill(RoundRect(0, 0, 220, 28, 10), WithAlpha(colour::Ink, 200));
        Save(dir + "img_bar_name_focus", p);
    }
    {
        Painter p(90, 90);
        p.Fill(Circle(45, 45, 40), Mix(colour::Red, colour::Ink, 0.3f));
        p.Fill(Circle(32, 38, 8), colour::Paper);
        p.Fill(Circle(58, 38, 8), colour::Paper);
        // The pupils sit 2 pixels towards the middle and 2 down from the centres of the eyes,
        // which gives the stare.
        p.Fill(Circle(34, 40, 4), colour::Ink);
        p.Fill(Circle(56, 40, 4), colour::Ink);
        p.Fill(Polygon({28, 60, 62, 60, 45, 70}), colour::Paper);
        p.Fill(Polygon({22, 14, 34, 12, 24, 30}), colour::GoldLight);
        p.Fill(Polygon({68, 14, 56, 12, 66, 30}), colour::GoldLight);
        Save(dir + "img_head_monster", p);
    }
    Save(dir + "img_bgr_task", Box(400, 130, 190, 14));
    Save(dir + "img_double_arrow", IconPicture(40, 40, icon::DoubleArrow, colour::Gold));
    const std::string skills = dir + "Skills/";
    Save(skills + "img_skill_bgr", Button(84, 84, State::Plain, icon::None, Form::Round));
    Save(skills + "img_skill_bgr_click", Button(84, 84, State::Pressed, icon::None, Form::Round));
    {
        Painter p(84, 84);
        // Exactly the face of the 84 × 84 round button above: radius 42 - 2 = 40, centred at y =
        // (84 - 3) / 2 = 40.5. If the slot's size changes, this has to follow.
        p.Fill(Circle(42, 40.5f, 40), WithAlpha(colour::Ink, 170));
        Save(skills + "img_skill_cooldown", p);
    }
    // The menu bar and its six buttons.
    {
        Painter p = Box(800, 130, 225, 24);
        Save(dir + "Menus/img_menu_bar", p);
    }
    const Hud menu[] = {{"img_player", icon::Person}, {"img_general", icon::Grid},      {"img_setting", icon::Gear},
                        {"img_clan", icon::Flag},     {"img_message", icon::Envelope}, {"img_exit", icon::Door}};
    for (const auto& b : menu) Buttons(dir + "Menus/" + b.name, 90, 90, b.pictogram, Form::Rounded, 0.6f);
    // The game pad: a base ring and the knob.
    {
        Painter p(200, 200);
        p.Fill(Circle(100, 100, 98), WithAlpha(colour::Ink, 110));
        p.Fill(Outline(Circle(100, 100, 98), 3), WithAlpha(colour::Edge, 170));
        for (int k = 0; k < 4; ++k) {
            // Four arrow heads, a quarter turn apart. (ux, uy) points outwards and (-uy, ux)
            // across it, so one set of formulas serves all of them.
            const float a = k * kPi / 2;
            const float cx = 100 + std::cos(a) * 78, cy = 100 + std::sin(a) * 78;
            const float ux = std::cos(a), uy = std::sin(a);
            // For k = 0 the tip is at (188, 100) and the base corners at (178, 110) and (178, 90),
            // inside the ring of radius 98.
            p.Fill(Polygon({cx + ux * 10, cy + uy * 10, cx - uy * 10, cy + ux * 10, cx + uy * 10, cy - ux * 10}),
                   WithAlpha(colour::Paper, 170));
        }
        Save("MainImages/GamePads/img_move", p);
    }
    {
        Painter p(90, 90);
        // The gradient's centre lies above and left of the knob's own, so the light seems to come
        // from there and the knob looks domed.
        p.FillRadial(Circle(45, 45, 42), 38, 36, 50, colour::FaceLight, colour::Frame);
        p.Fill(Outline(Circle(45, 45, 42), 3), colour::Edge);
        Save("MainImages/GamePads/img_move_1", p);
    }
}

// ---- The panel --------------------------------------------------------------------------------

void PanelPictures() {
    const std::string dir = "MainImages/Panels/";
    Save(dir + "img_bgr", Box(920, 600, 240, 22));
    Save(dir + "img_bgr_small", Box(700, 450, 240, 22));
    // Tab buttons: the selected one lit and taller-looking, the others dim.
    auto tab = [](bool selected, bool focus) {
        Painter p(150, 50);
        // The shape is 60 high in a picture of 50, so its lower rim and most of its lower corners
        // are cut off and the tab is open at the bottom.
        const Shape shape = RoundRect(2, 0, 146, 60, 14);
        const Rgba face = selected ? colour::FaceLight : Mix(colour::Frame, colour::Ink, 0.2f);
        p.FillVertical(shape, Mix(face, colour::Paper, focus ? 0.3f : 0.1f), face);
        p.Fill(Outline(shape, focus ? 3.0f : 2.0f), focus ? colour::Gold : colour::Edge);
        return p;
    };
    Save(dir + "img_title", tab(false, false));
    Save(dir + "img_title_focus", tab(false, true));
    Save(dir + "img_title_select", tab(true, false));
    Save(dir + "img_title_select_focus", tab(true, true));
    Buttons(dir + "btn_close", 60, 60, icon::Cross, Form::Round, 0.55f, Mix(colour::Face, colour::Red, 0.45f));
    {
        Painter p(200, 40);
        const Shape plate = RoundRect(1, 1, 198, 38, 12);
        p.Fill(plate, WithAlpha(colour::Ink, 210));
        p.Fill(Outline(plate, 2), colour::Gold);
        Save(dir + "img_border_coin", p);
    }
    Save(dir + "img_coin", IconPicture(30, 30, icon::Coin, colour::Gold));
    Save(dir + "img_diamond", IconPicture(30, 30, icon::Diamond, Rgba{120, 220, 255}));
    {
        Painter p(260, 250);
        // The floor disc is painted before the halo, so the faint sky glow also falls over it.
        p.FillRadial(Ellipse(130, 200, 126, 44), 130, 200, 126, WithAlpha(colour::FaceLight, 200), WithAlpha(colour::Frame, 60));
        p.FillRadial(Circle(130, 110, 100), 130, 110, 100, WithAlpha(colour::Sky, 90), WithAlpha(colour::Sky, 0));
        Save(dir + "img_wall_bag", p);
    }
    Save(dir + "img_bgr_info_player", Box(402, 395, 200, 14));
    Save(dir + "img_bgr_info_upgrade", Box(400, 380, 200, 14));
    Save(dir + "img_bgr_info_bag", Box(400, 300, 200, 14));
    Save(dir + "img_bgr_info_cs_bag", Box(400, 300, 200, 14));
    Save(dir + "img_icon_hp", IconPicture(30, 30, icon::Heart, colour::Red));
    Save(dir + "img_icon_mp", IconPicture(30, 30, icon::Drop, colour::Sky));
    Save(dir + "img_icon_dmg", IconPicture(30, 30, icon::Sword, colour::Gold));
    {
        // Drawn over the skill row: a frame, open in the middle so the slots show through.
        Painter p(840, 124);
        const Shape frame = RoundRect(1, 1, 838, 122, 16);
        p.Fill(Outline(frame, 4), colour::Edge);
        p.Fill(Outline(RoundRect(7, 7, 826, 110, 11), 1.5f), WithAlpha(colour::Gold, 200));
        Save(dir + "img_bgr_skill", p);
    }
    Save(dir + "img_hint_way", IconPicture(60, 40, icon::ArrowRight, colour::Gold, 1.0f));
    {
        Painter p(60, 60);
        const Shape cell = RoundRect(1, 1, 58, 58, 8);
        p.FillVertical(cell, Mix(colour::Frame, colour::Ink, 0.2f), colour::Ink);
        p.Fill(Outline(cell, 2), colour::Edge);
        Save(dir + "img_bgr_item", p);
    }
    {
        Painter p(70, 70);
        p.Fill(Outline(RoundRect(1, 1, 68, 68, 10), 4), colour::Gold);
        Save(dir + "img_click_item", p);
    }
    Save(dir + "img_bgr_potential", Row(400, 90, State::Plain));
    Save(dir + "img_bgr_potential_focus", Row(400, 90, State::Focus));
    Rows(dir + "btn_item_shop", 414, 90);
    Rows(dir + "btn_item_trade", 400, 80);
    Rows(dir + "btn_clan_member", 414, 90);
    {
        Painter p(130, 90);
        const Shape plate = RoundRect(1, 1, 128, 88, 12);
        p.FillVertical(plate, colour::FaceLight, colour::Face);
        p.Fill(Outline(plate, 2), colour::Edge);
        Save(dir + "img_area", p);
    }
    Save(dir + "img_bgr_achivement", Row(414, 90, State::Plain));
    Buttons(dir + "btn_small", 130, 60, icon::None);
    Buttons(dir + "btn_cmd_mini", 130, 40, icon::None);
    Save(dir + "input_chat", Field(600, 60));
    Save(dir + "btn_bag", Button(130, 44, State::Plain, icon::None));
    Save(dir + "btn_bag_click", Button(130, 44, State::Pressed, icon::None));
    Buttons(dir + "btn_add", 50, 50, icon::Plus, Form::Round, 0.6f, Mix(colour::Face, colour::Green, 0.35f));
    // The on/off switch: a track with the knob at its right (on) or left (off) end.
    for (bool on : {true, false}) {
        for (const auto& [state, suffix] : kStates) {
            Painter p(90, 44);
            const Shape track = RoundRect(2, 4, 86, 36, 18);
            const Rgba face = on ? colour::Green : Mix(colour::Frame, colour::Ink, 0.1f);
            // Pressing darkens the track strongly in both positions, while the hue still tells on
            // from off.
            const Rgba shown = state == State::Pressed ? Mix(face, colour::Ink, 0.6f) : face;
            p.FillVertical(track, Mix(shown, colour::Paper, state == State::Focus ? 0.3f : 0.1f), shown);
            p.Fill(Outline(track, state == State::Focus ? 3.0f : 2.0f), state == State::Focus ? colour::Gold : colour::Edge);
            // Both positions are 21 pixels from the track's middle at x = 45, so the knob, radius
            // 14, keeps the same gap of 8 at either end.
            const float knob = on ? 66.0f : 24.0f;
            // Pressed, the knob sinks and dims.
            p.Fill(Circle(knob, state == State::Pressed ? 24.0f : 22.0f, 14),
                   state == State::Pressed ? Mix(colour::Paper, colour::Edge, 0.6f) : colour::Paper);
            Save(dir + (on ? "btn_on" : "btn_off") + suffix, p);
        }
    }
    // The pictograms and the colours below are matched by position, and the index also becomes the
    // file number, so the two lists have to keep the same order and length.
    const Icon stats[] = {icon::Fist, icon::Heart, icon::Drop, icon::Shield};
    const Rgba statColours[] = {colour::Gold, colour::Red, colour::Sky, colour::Green};
    for (int i = 0; i < 4; ++i) Save(dir + "img_potential_" + std::to_string(i), IconPicture(60, 60, stats[i], statColours[i], 0.85f));
    // The upgrade glow: a background per level band and four frames of sparkles per colour.
    const Rgba bands[] = {colour::Sky, colour::Green, colour::Gold, Mix(colour::Gold, colour::Red, 0.5f), colour::Red};
    // The index in `bands` is the number in the file name; the loop's limit of 5 must match the
    // length of that list.
    for (int i = 0; i < 5; ++i) Save(dir + "EffectItemUpgrades/bg" + std::to_string(i), Glow(60, 60, WithAlpha(bands[i], 150)));
    struct Sparkle {
        const char* name;
        Rgba c;
    };
    for (const Sparkle& s : {Sparkle{"eff", colour::Paper}, Sparkle{"effr", colour::Red}, Sparkle{"effy", colour::Gold}}) {
        for (int frame = 0; frame < 4; ++frame) {
            Painter p(60, 60);
            for (int k = 0; k < 4; ++k) {
                // Stars sit a quarter turn apart and advance 22.5 degrees per frame. After four
                // frames that adds up to 90 degrees, which looks like frame 0 again, so the
                // animation loops without a jump.
                const float a = (frame * 22.5f + k * 90) * kPi / 180;
                icon::Star(p, 30 + std::cos(a) * 22, 30 + std::sin(a) * 22, 14, WithAlpha(s.c, 230));
            }
            Save(dir + "EffectItemUpgrades/" + s.name + std::to_string(frame), p);
        }
    }
    Buttons(dir + "TabInfos/btn_close", 50, 50, icon::Cross, Form::Round, 0.55f, Mix(colour::Face, colour::Red, 0.45f));
    Save(dir + "TabInfos/img_tab_info_item", Box(640, 480, 245, 18));
    Save(dir + "TabInfos/img_star", IconPicture(24, 24, icon::Star, WithAlpha(colour::Edge, 140), 1.0f));
    Save(dir + "TabInfos/img_star_use", IconPicture(24, 24, icon::Star, colour::Gold, 1.0f));
}

// ---- The world: shadows, ships, marks and the celebration banners ----------------------------------

void WorldPictures() {
    {
        Painter p(50, 16);
        // The gradient is measured along the long half axis, 24, so it fades towards the left and
        // right tips; above and below, the ellipse ends while the shade is still fairly dark.
        p.FillRadial(Ellipse(25, 8, 24, 7), 25, 8, 24, WithAlpha(colour::Ink, 150), WithAlpha(colour::Ink, 40));
        Save("imgBong", p);
    }
    {
        Painter p(120, 36);
        p.FillRadial(Ellipse(60, 18, 58, 16), 60, 18, 58, WithAlpha(colour::Ink, 150), WithAlpha(colour::Ink, 40));
        Save("shadowBig", p);
    }
    {
        Painter p(120, 40);
        p.FillRadial(Ellipse(60, 20, 58, 18), 60, 20, 58, Rgba{20, 14, 10, 235}, Rgba{90, 60, 36, 200});
        p.Fill(Outline(Ellipse(60, 20, 58, 18), 3), Rgba{120, 84, 50});
        Save("imgHole", p);
    }
    Save("imgLight", Glow(60, 60, WithAlpha(colour::GoldLight, 220)));
    {
        Painter p(34, 44);
        p.Fill(Circle(17, 17, 16), colour::Gold);
        p.Fill(Outline(Circle(17, 17, 16), 2), colour::Ink);
        icon::Question(p, 17, 18, 28, colour::Ink);
        // Painted after the rim so that the pointer covers the dark line at the foot of the disc,
        // and the two read as one marker with its tip at y = 43.
        p.Fill(Polygon({10, 30, 24, 30, 17, 43}), colour::Gold);
        Save("imgQuesion", p);
    }
    // The capsule ship, closed and with its hatch open, plain and gilded.
    for (bool vip : {false, true}) {
        for (bool open : {false, true}) {
            Painter p(120, 160);
            const Rgba hull = vip ? colour::Gold : Rgba{222, 230, 240};
            const Shape body = Ellipse(60, 80, 52, 72);
            // The gradient starts at (44, 56), up and left of the hull's centre, which makes the
            // hull look rounded. Both hull colours go through the same mixes, so the gilded ship
            // differs in colour alone.
            p.FillRadial(body, 44, 56, 90, Mix(hull, colour::Paper, 0.5f), Mix(hull, colour::Ink, 0.35f));
            p.Fill(Outline(body, 3), colour::Ink);
            p.Fill(RoundRect(8, 96, 104, 10, 4), Mix(hull, colour::Ink, 0.5f));
            // Open, a dark opening gets a warm light inside it; closed, the same place holds the
            // round window.
            if (open) {
                p.Fill(Ellipse(60, 60, 30, 34), WithAlpha(colour::Ink, 230));
                p.FillRadial(Ellipse(60, 64, 24, 26), 60, 64, 26, Rgba{255, 236, 170}, WithAlpha(colour::Gold, 60));
            } else {
                p.FillRadial(Circle(60, 58, 22), 54, 52, 26, colour::Sky, Mix(colour::Sky, colour::Ink, 0.5f));
                p.Fill(Outline(Circle(60, 58, 22), 3), colour::Ink);
            }
            // The two feet mirror each other about x = 60; a point moved on one side needs its
            // partner moved as well.
            p.Fill(Polygon({30, 140, 20, 158, 40, 158, 44, 146}), Mix(hull, colour::Ink, 0.4f));
            p.Fill(Polygon({90, 140, 100, 158, 80, 158, 76, 146}), Mix(hull, colour::Ink, 0.4f));
            // The first part is made a std::string because two plain character pointers cannot be
            // added. The combinations end in names such as imgSpaceshipVipOpen.
            Save(std::string("imgSpaceship") + (vip ? "Vip" : "") + (open ? "Open" : ""), p);
        }
    }
    // The level-up and task-complete banners: an upward arrow or a tick in a star, twice.
    for (int i = 1; i <= 2; ++i) {
        {
            Painter p(160, 70);
            p.FillRadial(Ellipse(80, 35, 78, 32), 80, 35, 80, WithAlpha(i == 1 ? colour::GoldLight : colour::Paper, 200), WithAlpha(colour::Gold, 0));
            icon::Star(p, 80, 35, 62, i == 1 ? colour::Gold : colour::GoldLight);
            p.Fill(Polygon({80, 12, 96, 32, 86, 32, 86, 52, 74, 52, 74, 32, 64, 32}), colour::Red);
            Save("imgLevelUp" + std::to_string(i), p);
        }
        {
            Painter p(160, 70);
            p.FillRadial(Ellipse(80, 35, 78, 32), 80, 35, 80, WithAlpha(i == 1 ? colour::Green : colour::Paper, 200), WithAlpha(colour::Green, 0));
            icon::Star(p, 80, 35, 62, i == 1 ? colour::Gold : colour::GoldLight);
            icon::Check(p, 80, 35, 30, colour::Green);
            Save("imgCompleteTask" + std::to_string(i), p);
        }
    }
}

// ---- Maps: layered hills, ground pictures and weather sheets ------------------------------------

struct Scenery {
    // The table below fills these by position. The first three colour layers 0, 1 and 2 of a
    // background, the last two the bank in the ground picture.
    Rgba far, mid, near, ground, grass;
};

// Ten looks, one per background id: meadow, dusk, desert, snow, forest, coast, rock, autumn,
// night and ash.
const Scenery kScenery[10] = {
    {{150, 176, 214}, {96, 168, 96}, {46, 118, 60}, {130, 92, 54}, {96, 186, 76}},
    {{176, 140, 190}, {136, 104, 150}, {86, 66, 110}, {104, 76, 70}, {150, 120, 160}},
    {{232, 196, 150}, {214, 170, 110}, {186, 136, 80}, {196, 150, 92}, {232, 200, 120}},
    {{206, 222, 240}, {186, 208, 230}, {150, 176, 206}, {170, 176, 190}, {246, 250, 255}},
    {{120, 160, 140}, {60, 124, 80}, {30, 84, 50}, {100, 70, 44}, {60, 150, 60}},
    {{150, 200, 230}, {100, 180, 190}, {60, 140, 150}, {200, 180, 130}, {230, 214, 160}},
    {{160, 160, 176}, {126, 124, 134}, {90, 88, 100}, {110, 104, 100}, {140, 150, 120}},
    {{210, 170, 130}, {200, 120, 60}, {150, 80, 40}, {120, 80, 50}, {214, 140, 60}},
    {{60, 70, 120}, {44, 54, 96}, {28, 34, 66}, {60, 50, 60}, {70, 110, 110}},
    {{170, 150, 150}, {130, 100, 100}, {90, 64, 64}, {80, 60, 56}, {150, 90, 70}},
};

// A silhouette whose top edge is a sum of waves that each repeat a whole number of times across
// the width, so copies placed side by side join without a seam.
Shape Skyline(int width, float base, float amplitude, int waves, float phase) {
    // Everything is captured by copy, because the returned Shape is used after these parameters
    // are gone. The distance is vertical, not to the nearest point: positive above the line,
    // negative below it, so the area under the curve is filled.
    return {[=](float x, float y) {
                // Three octaves that together rise at most `amplitude` above the base.
                float rise = 0;
                // Term k lies between 0 and 1/k, so the sum is at most 1 + 1/2 + 1/3, the divisor
                // below. With base 300 and amplitude 250 the line stays between y = 50 and 300.
                // waves × k must be a whole number for the ends to meet; the phase only shifts the
                // waves.
                for (int k = 1; k <= 3; ++k)
                    rise += (1 + std::sin(2 * kPi * (waves * k) * x / width + phase * k)) / (2 * k);
                return base - amplitude * rise / (1 + 1 / 2.0f + 1 / 3.0f) - y;
            },
            0, base - amplitude * 2, static_cast<float>(width), 1e4f};
}

void MapPictures() {
    // The limit is the length of kScenery; the id is also used for the file numbers and to vary
    // the shapes.
    for (int id = 0; id < 10; ++id) {
        const Scenery& s = kScenery[id];
        // Three layers per background: far ridges, rolling hills, near woods.
        struct Layer {
            int w, h;
            Rgba c;
            float amplitude;
            int waves;
        };
        const Layer layers[3] = {{800, 300, s.far, 250, 2}, {900, 260, s.mid, 190, 3}, {1000, 240, s.near, 150, 5}};
        for (int l = 0; l < 3; ++l) {
            const Layer& layer = layers[l];
            Painter p(layer.w, layer.h);
            // The base is the picture's bottom edge, so the amplitude is the greatest height of
            // the hills. The phase differs by background and by layer, which keeps the ridges from
            // having the same outline.
            const Shape hills = Skyline(layer.w, static_cast<float>(layer.h), layer.amplitude, layer.waves, id * 0.7f + l);
            p.FillVertical(hills, Mix(layer.c, colour::Paper, 0.15f), Mix(layer.c, colour::Ink, 0.15f));
            if (l == 2) {
                // Round tree tops along the near layer, spaced to repeat with the width.
                for (int t = 0; t < 10; ++t) {
                    // Ten trees at 50, 150 and so on to 950. With a radius of 26 none touches a
                    // side edge, so this row needs no wrapped copies.
                    const float x = (t + 0.5f) * layer.w / 10.0f;
                    const float top = layer.h - layer.amplitude * (0.6f + 0.3f * std::sin(t * 1.7f + id));
                    p.FillVertical(Circle(x, top, 26), Mix(layer.c, colour::Paper, 0.1f), layer.c);
                }
            }
            // Files are numbered in threes, far layer first: background 4 owns 12, 13 and 14.
            Save("Maps/Backgrounds/" + std::to_string(id * 3 + l), p);
        }
        // The ground picture: open above, a grassy earth bank along the bottom two tiles.
        constexpr int kTile = 72, kColumns = 30, kRows = 20;
        Painter p(kTile * kColumns, kTile * kRows);
        // The picture is 2160 × 1440 and the bank starts at 72 × 18 = 1296. The area above it is
        // never painted.
        const float groundTop = kTile * (kRows - 2);
        p.FillVertical(RoundRect(0, groundTop, kTile * kColumns, 2 * kTile, 0), s.ground, Mix(s.ground, colour::Ink, 0.35f));
        // The grass covers the top 14 pixels of the earth, so it has to be drawn after it.
        p.FillVertical(RoundRect(0, groundTop, kTile * kColumns, 14, 0), Mix(s.grass, colour::Paper, 0.2f), s.grass);
        for (int stone = 0; stone < kColumns; ++stone) {
            // The remainders scatter the stones without a random generator, in the same places on
            // each map. Stone 3 gets x = 216 + 20 + 15 = 251 and y = 1296 + 50 + 19 = 1365. The
            // offsets keep a stone within its own column, below the grass and above the lower
            // edge.
            const float x = stone * kTile + 20 + (stone * 37) % 32, y = groundTop + 50 + (stone * 53) % 70;
            p.Fill(Ellipse(x, y, 10, 6), Mix(s.ground, colour::Ink, 0.25f));
        }
        Save("Maps/" + std::to_string(id), p);
    }
    // Falling leaves, one frame below the other, each turned a little further.
    struct Leaves {
        const char* name;
        Rgba c;
    };
    const Leaves leaves[] = {{"lacay", {96, 176, 70}}, {"lacay2", {220, 130, 50}}, {"lacay3", {200, 60, 50}},
                             {"lacay4", {230, 200, 70}}, {"lacay5", {246, 170, 200}}};
    for (const Leaves& leaf : leaves) {
        Painter p(24, 96);
        for (int frame = 0; frame < 4; ++frame) {
            // The frames are at 0, 45, 90 and 135 degrees. A leaf looks the same after half a
            // turn, so the next step would be frame 0 again. It reaches 10 pixels from its centre
            // in a cell of 24 and does not spill into its neighbours.
            const float a = frame * kPi / 4, cx = 12, cy = 12 + frame * 24.0f;
            const float ux = std::cos(a), uy = std::sin(a);
            p.Fill(Polygon({cx - ux * 10, cy - uy * 10, cx - uy * 4, cy + ux * 4, cx + ux * 10, cy + uy * 10, cx + uy * 4, cy - ux * 4}),
                   leaf.c);
            p.Fill(Segment(cx - ux * 8, cy - uy * 8, cx + ux * 8, cy + uy * 8, 1.2f), Mix(leaf.c, colour::Ink, 0.4f));
        }
        Save(std::string("Maps/BackgroundEffects/") + leaf.name, p);
    }
    // Snow: three flake sizes; then a flake turning through four frames.
    {
        Painter p(16, 48);
        // The radii are 3, 5 and 7, the last still inside its cell of 16 pixels.
        for (int frame = 0; frame < 3; ++frame) p.Fill(Circle(8, 8 + frame * 16.0f, 3.0f + frame * 2), WithAlpha(colour::Cloud, 235));
        Save("Maps/BackgroundEffects/tuyet", p);
    }
    {
        Painter p(16, 64);
        for (int frame = 0; frame < 4; ++frame) {
            const float cy = 8 + frame * 16.0f;
            for (int k = 0; k < 3; ++k) {
                // Three bars 60 degrees apart make a six-armed flake. It turns 15 degrees per
                // frame, so four frames complete 60 degrees and the loop closes.
                const float a = frame * kPi / 12 + k * kPi / 3;
                p.Fill(Segment(8 - std::cos(a) * 6, cy - std::sin(a) * 6, 8 + std::cos(a) * 6, cy + std::sin(a) * 6, 1.6f),
                       WithAlpha(colour::Cloud, 240));
            }
        }
        Save("Maps/BackgroundEffects/tuyet2", p);
    }
}

// ---- Sounds and fonts -------------------------------------------------------------------------

void Sounds() {
    // The slot number is the file's name, from 0 to kSoundSlots - 1. Clips are made and encoded in
    // memory and pass through WriteFile, so they are counted with the pictures.
    for (int slot = 0; slot < kSoundSlots; ++slot) WriteFile("Sounds/" + std::to_string(slot) + ".wav", EncodeWav(EffectClip(slot)));
    WriteFile("Sounds/train.wav", EncodeWav(TuneClip()));
}

// Copies the faces byte for byte under new names. Several names share one source, which is then
// read and stored again for each, so that every name has a file of its own.
void Fonts(const fs::path& from) {
    struct Face {
        const char* name;
        const char* file;
    };
    const Face faces[] = {{"font_normal_big", "DejaVuSans-Bold.ttf"}, {"font_normal", "DejaVuSans.ttf"},
                          {"font_normal_small", "DejaVuSans.ttf"},    {"font_normal_mini", "DejaVuSansCondensed.ttf"},
                          {"font_fly_text", "DejaVuSans-Bold.ttf"},   {"normal", "DejaVuSans.ttf"}};
    for (const Face& face : faces) {
        const fs::path source = from / face.file;
        std::ifstream in(source, std::ios::binary);
        if (!in) throw std::runtime_error("missing face " + source.string() + " (package fonts-dejavu-core)");
        // The extra parentheses around the first argument keep this from being read as a function
        // declaration. The stream buffer iterators take the bytes as they are, without skipping
        // white space.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        WriteFile(std::string("Fonts/") + face.name + ".ttf", bytes);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 2 for a wrong call, 1 for a failure while writing, 0 when the whole pack was
    // written.
    if (argc != 3) {
        std::cerr << "usage: make_resources <pack folder> <folder of the DejaVu faces>\n";
        return 2;
    }
    try {
        // Must come before the drawing calls, which rely on it. The link test and the removal
        // below act on the link itself, so the folder it points to keeps its content.
        gOut = argv[1];
        // A link left where the pack goes (older builds linked a source folder here) is replaced.
        if (fs::is_symlink(gOut)) fs::remove(gOut);
        // An existing folder is accepted and not emptied: pictures are overwritten by name, and
        // files under other names stay.
        fs::create_directories(gOut);
        // The order of these calls is free, since they share nothing but gOut and the counter. The
        // first exception skips the rest and leaves in place what was written up to then.
        ScreenManagerPictures(argv[2]);
        LoginPictures();
        CreatePlayerPictures();
        ToolkitPictures();
        HudPictures();
        PanelPictures();
        WorldPictures();
        MapPictures();
        Sounds();
        Fonts(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "make_resources: " << e.what() << "\n";
        return 1;
    }
    std::cout << "make_resources: " << gWritten << " files in " << gOut.string() << "\n";
    return 0;
}

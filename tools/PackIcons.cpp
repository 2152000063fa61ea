/*
 * Builds small pictograms from circles, rounded rectangles, polygons and thick segments, and
 * paints them through Painter::Fill. Offsets and sizes are fractions of s measured from (cx, cy),
 * with y growing downwards, so a drawing scales freely and stays within half of s from its centre.
 * Parts joined by Union are painted in one pass, while parts filled separately are blended one
 * over another, so a translucent colour comes out denser where they overlap. No state is kept
 * between calls, but within a function a later Fill lies on top of an earlier one.
 */
#include "PackIcons.h"

#include <cmath>

namespace pack::icon {

namespace {
constexpr float kPi = 3.14159265358979f;
}

// Does nothing on purpose: it matches the Icon signature, so a button without a picture can still
// call its icon, where an empty std::function would throw.
void None(Painter&, float, float, float, Rgba) {}

void Bubble(Painter& p, float cx, float cy, float s, Rgba c) {
    // The tail's upper points, at 0.1 and 0.12 below the centre, lie inside the body, which ends
    // at 0.18, so the union leaves no gap between them.
    p.Fill(Union(RoundRect(cx - s * 0.4f, cy - s * 0.32f, s * 0.8f, s * 0.5f, s * 0.16f),
                 Polygon({cx - s * 0.2f, cy + s * 0.1f, cx - s * 0.3f, cy + s * 0.36f, cx, cy + s * 0.12f})),
           c);
}

void Bag(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(RoundRect(cx - s * 0.34f, cy - s * 0.16f, s * 0.68f, s * 0.5f, s * 0.1f), c);
    // The handle is a full ring centred just above the body's top edge; its lower half falls on
    // the body, which leaves only an arch visible in an opaque colour.
    p.Fill(Outline(Circle(cx, cy - s * 0.18f, s * 0.18f), s * 0.07f), c);
}

void Gift(Painter& p, float cx, float cy, float s, Rgba c) {
    const Shape box = RoundRect(cx - s * 0.34f, cy - s * 0.12f, s * 0.68f, s * 0.46f, s * 0.04f);
    const Shape lid = RoundRect(cx - s * 0.4f, cy - s * 0.26f, s * 0.8f, s * 0.14f, s * 0.04f);
    // The ribbon is a cutter, not paint: it runs from the lid's top at -0.26 to the box's bottom
    // at 0.34 and leaves a transparent stripe.
    const Shape ribbon = RoundRect(cx - s * 0.05f, cy - s * 0.26f, s * 0.1f, s * 0.6f, 0);
    p.Fill(Subtract(Union(box, lid), ribbon), c);
    p.Fill(Outline(Circle(cx - s * 0.12f, cy - s * 0.34f, s * 0.1f), s * 0.05f), c);
    p.Fill(Outline(Circle(cx + s * 0.12f, cy - s * 0.34f, s * 0.1f), s * 0.05f), c);
}

void Pin(Painter& p, float cx, float cy, float s, Rgba c) {
    const Shape head = Circle(cx, cy - s * 0.12f, s * 0.24f);
    // The tip's base corners are 0.233 from the head's centre (0.2 across, 0.12 down), just inside
    // its radius of 0.24, so the outline passes from circle to point without a step.
    const Shape tip = Polygon({cx - s * 0.2f, cy, cx + s * 0.2f, cy, cx, cy + s * 0.4f});
    p.Fill(Subtract(Union(head, tip), Circle(cx, cy - s * 0.12f, s * 0.09f)), c);
}

void Flag(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Segment(cx - s * 0.28f, cy - s * 0.38f, cx - s * 0.28f, cy + s * 0.4f, s * 0.08f), c);
    // The cloth starts at -0.26, inside the pole, whose right edge is at -0.24, so no seam opens
    // between the two.
    p.Fill(Polygon({cx - s * 0.26f, cy - s * 0.36f, cx + s * 0.36f, cy - s * 0.22f, cx - s * 0.26f, cy - s * 0.02f}), c);
}

void Envelope(Painter& p, float cx, float cy, float s, Rgba c) {
    const Shape body = RoundRect(cx - s * 0.38f, cy - s * 0.26f, s * 0.76f, s * 0.52f, s * 0.05f);
    const Shape fold = Polygon({cx - s * 0.38f, cy - s * 0.26f, cx + s * 0.38f, cy - s * 0.26f, cx, cy + s * 0.06f});
    // Only the fold's border is cut away. That includes its top side, so a smaller triangle
    // remains, separated from the rest of the body by a transparent line.
    p.Fill(Subtract(body, Outline(fold, s * 0.06f)), c);
}

void Gear(Painter& p, float cx, float cy, float s, Rgba c) {
    Shape gear = Circle(cx, cy, s * 0.26f);
    for (int i = 0; i < 8; ++i) {
        // Eight teeth at steps of 45 degrees. Each segment's round end adds half its width, so a
        // tooth reaches 0.36 + 0.065 = 0.425.
        const float a = i * kPi / 4;
        gear = Union(gear, Segment(cx, cy, cx + std::cos(a) * s * 0.36f, cy + std::sin(a) * s * 0.36f, s * 0.13f));
    }
    // The hole has to be cut last, because every tooth starts at the centre and would fill it
    // again.
    p.Fill(Subtract(gear, Circle(cx, cy, s * 0.11f)), c);
}

void Door(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Outline(RoundRect(cx - s * 0.34f, cy - s * 0.38f, s * 0.4f, s * 0.76f, s * 0.04f), s * 0.07f), c);
    p.Fill(Segment(cx - s * 0.06f, cy, cx + s * 0.3f, cy, s * 0.09f), c);
    // The head covers the round end of the shaft, which stops at 0.3 + 0.045 = 0.345, short of the
    // point at 0.4.
    p.Fill(Polygon({cx + s * 0.22f, cy - s * 0.14f, cx + s * 0.4f, cy, cx + s * 0.22f, cy + s * 0.14f}), c);
}

void Scroll(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Outline(RoundRect(cx - s * 0.3f, cy - s * 0.38f, s * 0.6f, s * 0.76f, s * 0.06f), s * 0.07f), c);
    for (int i = 0; i < 3; ++i) {
        const float y = cy - s * 0.18f + i * s * 0.18f;
        p.Fill(Segment(cx - s * 0.16f, y, cx + s * 0.16f, y, s * 0.07f), c);
    }
}

void Target(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Outline(Circle(cx, cy, s * 0.3f), s * 0.07f), c);
    p.Fill(Circle(cx, cy, s * 0.08f), c);
    // The four hairs cross the ring, whose band runs from 0.23 to 0.3. With round ends they begin
    // 0.145 from the centre, which keeps them clear of the dot of radius 0.08.
    p.Fill(Segment(cx, cy - s * 0.42f, cx, cy - s * 0.18f, s * 0.07f), c);
    p.Fill(Segment(cx, cy + s * 0.18f, cx, cy + s * 0.42f, s * 0.07f), c);
    p.Fill(Segment(cx - s * 0.42f, cy, cx - s * 0.18f, cy, s * 0.07f), c);
    p.Fill(Segment(cx + s * 0.18f, cy, cx + s * 0.42f, cy, s * 0.07f), c);
}

void Sword(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Polygon({cx + s * 0.36f, cy - s * 0.36f, cx + s * 0.3f, cy - s * 0.16f, cx - s * 0.12f, cy + s * 0.22f,
                    cx - s * 0.2f, cy + s * 0.14f, cx + s * 0.16f, cy - s * 0.3f}),
           c);
    // The guard runs at a right angle to the blade's diagonal; the grip below starts almost at the
    // guard's middle and carries on in the blade's direction.
    p.Fill(Segment(cx - s * 0.3f, cy + s * 0.04f, cx - s * 0.04f, cy + s * 0.3f, s * 0.08f), c);
    p.Fill(Segment(cx - s * 0.18f, cy + s * 0.18f, cx - s * 0.36f, cy + s * 0.36f, s * 0.1f), c);
}

void Capsule(Painter& p, float cx, float cy, float s, Rgba c) {
    // A radius of half the height, 0.17 of 0.34, turns both ends into half circles.
    const Shape pill = RoundRect(cx - s * 0.4f, cy - s * 0.17f, s * 0.8f, s * 0.34f, s * 0.17f);
    // The cut stands 0.03 out of the pill above and below, so the slit goes cleanly through both
    // edges.
    p.Fill(Subtract(pill, RoundRect(cx - s * 0.02f, cy - s * 0.2f, s * 0.04f, s * 0.4f, 0)), c);
}

void Question(Painter& p, float cx, float cy, float s, Rgba c) {
    // The hook: three quarters of a ring, then a short stem, then the dot.
    Shape ring = Outline(Circle(cx, cy - s * 0.14f, s * 0.2f), s * 0.09f);
    // The wedge's apex is the ring's centre and its far side lies beyond the ring's radius, so the
    // band is cut through completely, opening the hook at the lower left.
    ring = Subtract(ring, Polygon({cx, cy - s * 0.14f, cx - s * 0.3f, cy + s * 0.2f, cx - s * 0.3f, cy - s * 0.02f}));
    p.Fill(ring, c);
    // The stem begins inside the ring's lower band and ends, round cap included, at 0.185; the dot
    // starts at 0.24, which keeps the two apart.
    p.Fill(Segment(cx, cy + s * 0.04f, cx, cy + s * 0.14f, s * 0.09f), c);
    p.Fill(Circle(cx, cy + s * 0.3f, s * 0.06f), c);
}

void Play(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Polygon({cx - s * 0.22f, cy - s * 0.3f, cx + s * 0.32f, cy, cx - s * 0.22f, cy + s * 0.3f}), c);
}

void Pause(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(RoundRect(cx - s * 0.24f, cy - s * 0.28f, s * 0.16f, s * 0.56f, s * 0.04f), c);
    p.Fill(RoundRect(cx + s * 0.08f, cy - s * 0.28f, s * 0.16f, s * 0.56f, s * 0.04f), c);
}

void Bean(Painter& p, float cx, float cy, float s, Rgba c) {
    // The circle's top is at 0.18 and the ellipse's bottom at 0.24, so the bite is only 0.06 deep.
    p.Fill(Subtract(Ellipse(cx, cy, s * 0.34f, s * 0.24f), Circle(cx, cy + s * 0.34f, s * 0.16f)), c);
}

void Person(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Circle(cx, cy - s * 0.18f, s * 0.16f), c);
    // The wide rectangle removes everything below 0.36, giving the shoulders a flat base. It may
    // overhang the icon, since Subtract never paints outside its first shape.
    p.Fill(Subtract(Ellipse(cx, cy + s * 0.3f, s * 0.3f, s * 0.28f), RoundRect(cx - s, cy + s * 0.36f, 2 * s, s, 0)), c);
}

void Grid(Painter& p, float cx, float cy, float s, Rgba c) {
    for (int i = 0; i < 4; ++i) {
        // The lowest bit of i picks the column and i < 2 the row, so i = 2 is bottom left. Cells
        // of 0.28 starting at -0.32 and 0.04 leave a centred gap of 0.08.
        const float x = cx + (i % 2 == 0 ? -s * 0.32f : s * 0.04f), y = cy + (i < 2 ? -s * 0.32f : s * 0.04f);
        p.Fill(RoundRect(x, y, s * 0.28f, s * 0.28f, s * 0.05f), c);
    }
}

void Cross(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Segment(cx - s * 0.26f, cy - s * 0.26f, cx + s * 0.26f, cy + s * 0.26f, s * 0.12f), c);
    p.Fill(Segment(cx + s * 0.26f, cy - s * 0.26f, cx - s * 0.26f, cy + s * 0.26f, s * 0.12f), c);
}

void Plus(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Segment(cx - s * 0.3f, cy, cx + s * 0.3f, cy, s * 0.13f), c);
    p.Fill(Segment(cx, cy - s * 0.3f, cx, cy + s * 0.3f, s * 0.13f), c);
}

void ArrowLeft(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Segment(cx - s * 0.1f, cy, cx + s * 0.32f, cy, s * 0.14f), c);
    p.Fill(Polygon({cx - s * 0.36f, cy, cx - s * 0.04f, cy - s * 0.3f, cx - s * 0.04f, cy + s * 0.3f}), c);
}

// Mirror image of ArrowLeft, with each x offset negated; change both together to keep them a pair.
void ArrowRight(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Segment(cx - s * 0.32f, cy, cx + s * 0.1f, cy, s * 0.14f), c);
    p.Fill(Polygon({cx + s * 0.36f, cy, cx + s * 0.04f, cy - s * 0.3f, cx + s * 0.04f, cy + s * 0.3f}), c);
}

void ArrowDown(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Polygon({cx - s * 0.36f, cy - s * 0.24f, cx + s * 0.36f, cy - s * 0.24f, cx, cy + s * 0.3f}), c);
}

void DoubleArrow(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Polygon({cx - s * 0.34f, cy - s * 0.3f, cx - s * 0.02f, cy, cx - s * 0.34f, cy + s * 0.3f}), c);
    p.Fill(Polygon({cx + s * 0.02f, cy - s * 0.3f, cx + s * 0.34f, cy, cx + s * 0.02f, cy + s * 0.3f}), c);
}

void List(Painter& p, float cx, float cy, float s, Rgba c) {
    for (int i = 0; i < 3; ++i) {
        const float y = cy - s * 0.24f + i * s * 0.24f;
        p.Fill(Circle(cx - s * 0.28f, y, s * 0.06f), c);
        p.Fill(Segment(cx - s * 0.12f, y, cx + s * 0.32f, y, s * 0.09f), c);
    }
}

void Bin(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Polygon({cx - s * 0.26f, cy - s * 0.18f, cx + s * 0.26f, cy - s * 0.18f, cx + s * 0.2f, cy + s * 0.38f,
                    cx - s * 0.2f, cy + s * 0.38f}),
           c);
    p.Fill(RoundRect(cx - s * 0.34f, cy - s * 0.32f, s * 0.68f, s * 0.08f, s * 0.03f), c);
    p.Fill(RoundRect(cx - s * 0.1f, cy - s * 0.4f, s * 0.2f, s * 0.08f, s * 0.03f), c);
}

void Check(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Segment(cx - s * 0.28f, cy, cx - s * 0.06f, cy + s * 0.22f, s * 0.13f), c);
    // Both strokes share the point (-0.06, 0.22), where their round ends form a smooth corner.
    p.Fill(Segment(cx - s * 0.06f, cy + s * 0.22f, cx + s * 0.3f, cy - s * 0.24f, s * 0.13f), c);
}

void Star(Painter& p, float cx, float cy, float s, Rgba c) {
    std::vector<float> xy;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, straight up, and steps by 36; even points are the outer tips and
        // odd ones the inner corners.
        const float a = -kPi / 2 + i * kPi / 5;
        const float r = (i % 2 == 0 ? 0.46f : 0.2f) * s;
        xy.push_back(cx + std::cos(a) * r);
        // The shift down by 0.04 balances the height: the top tip lands at -0.42 and the two
        // lowest at 0.46 * 0.809 + 0.04, about 0.41.
        xy.push_back(cy + std::sin(a) * r + s * 0.04f);
    }
    p.Fill(Polygon(std::move(xy)), c);
}

void Heart(Painter& p, float cx, float cy, float s, Rgba c) {
    const Shape left = Circle(cx - s * 0.16f, cy - s * 0.1f, s * 0.18f);
    const Shape right = Circle(cx + s * 0.16f, cy - s * 0.1f, s * 0.18f);
    // At this height the circles are about 0.33 wide to each side, so the triangle's corners meet
    // their outlines.
    const Shape tip = Polygon({cx - s * 0.33f, cy - s * 0.04f, cx + s * 0.33f, cy - s * 0.04f, cx, cy + s * 0.36f});
    p.Fill(Union(Union(left, right), tip), c);
}

void Fist(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(RoundRect(cx - s * 0.3f, cy - s * 0.22f, s * 0.6f, s * 0.42f, s * 0.12f), c);
    p.Fill(RoundRect(cx - s * 0.18f, cy + s * 0.14f, s * 0.36f, s * 0.24f, s * 0.04f), c);
    for (int i = 0; i < 3; ++i) {
        const float x = cx - s * 0.15f + i * s * 0.15f;
        // The finger lines use a fixed ink, not c, and must come after the hand to be seen.
        p.Fill(Segment(x, cy - s * 0.2f, x, cy - s * 0.04f, s * 0.04f), WithAlpha(colour::Ink, 150));
    }
}

void Drop(Painter& p, float cx, float cy, float s, Rgba c) {
    // The point's base corners fall just inside the circle, which is 0.23 wide on each side at
    // that height against their 0.22.
    p.Fill(Union(Circle(cx, cy + s * 0.1f, s * 0.26f),
                 Polygon({cx - s * 0.22f, cy - s * 0.02f, cx, cy - s * 0.42f, cx + s * 0.22f, cy - s * 0.02f})),
           c);
}

void Bolt(Painter& p, float cx, float cy, float s, Rgba c) {
    // The points must stay in this order round the outline; the zigzag comes from the two inner
    // corners at (-0.02, 0.06) and (0.02, -0.08).
    p.Fill(Polygon({cx + s * 0.08f, cy - s * 0.42f, cx - s * 0.26f, cy + s * 0.06f, cx - s * 0.02f, cy + s * 0.06f,
                    cx - s * 0.1f, cy + s * 0.42f, cx + s * 0.26f, cy - s * 0.08f, cx + s * 0.02f, cy - s * 0.08f}),
           c);
}

void Shield(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Polygon({cx - s * 0.32f, cy - s * 0.34f, cx + s * 0.32f, cy - s * 0.34f, cx + s * 0.3f, cy + s * 0.04f,
                    cx, cy + s * 0.4f, cx - s * 0.3f, cy + s * 0.04f}),
           c);
}

void Coin(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Circle(cx, cy, s * 0.42f), c);
    // An ink ring between 0.24 and 0.3 suggests a raised rim, whatever colour the coin has.
    p.Fill(Outline(Circle(cx, cy, s * 0.3f), s * 0.06f), WithAlpha(colour::Ink, 90));
}

void Diamond(Painter& p, float cx, float cy, float s, Rgba c) {
    p.Fill(Polygon({cx - s * 0.4f, cy - s * 0.1f, cx - s * 0.2f, cy - s * 0.32f, cx + s * 0.2f, cy - s * 0.32f,
                    cx + s * 0.4f, cy - s * 0.1f, cx, cy + s * 0.4f}),
           c);
    // Marks the girdle between the two widest corners, in a fixed paper colour over the filled
    // stone.
    p.Fill(Segment(cx - s * 0.4f, cy - s * 0.1f, cx + s * 0.4f, cy - s * 0.1f, s * 0.04f), WithAlpha(colour::Paper, 160));
}

}  // namespace pack::icon

#pragma once
// The pictograms of the pack's buttons: each one drawn in a single colour, centred on a point,
// filling a square of the given side.
#include <functional>
#include <string>

#include "PackPainter.h"

namespace pack {

using Icon = std::function<void(Painter&, float cx, float cy, float side, Rgba colour)>;

namespace icon {
void None(Painter&, float, float, float, Rgba);
void Bubble(Painter& p, float cx, float cy, float s, Rgba c);     // chat
void Bag(Painter& p, float cx, float cy, float s, Rgba c);        // bag
void Gift(Painter& p, float cx, float cy, float s, Rgba c);       // gift box
void Pin(Painter& p, float cx, float cy, float s, Rgba c);        // area of the map
void Flag(Painter& p, float cx, float cy, float s, Rgba c);       // clan
void Envelope(Painter& p, float cx, float cy, float s, Rgba c);   // messages
void Gear(Painter& p, float cx, float cy, float s, Rgba c);       // options
void Door(Painter& p, float cx, float cy, float s, Rgba c);       // leave
void Scroll(Painter& p, float cx, float cy, float s, Rgba c);     // task
void Target(Painter& p, float cx, float cy, float s, Rgba c);     // change target
void Sword(Painter& p, float cx, float cy, float s, Rgba c);      // attack
void Capsule(Painter& p, float cx, float cy, float s, Rgba c);    // capsule
void Question(Painter& p, float cx, float cy, float s, Rgba c);   // question
void Play(Painter& p, float cx, float cy, float s, Rgba c);       // automatic play on
void Pause(Painter& p, float cx, float cy, float s, Rgba c);      // automatic play off
void Bean(Painter& p, float cx, float cy, float s, Rgba c);       // healing bean
void Person(Painter& p, float cx, float cy, float s, Rgba c);     // the character
void Grid(Painter& p, float cx, float cy, float s, Rgba c);       // general menu
void Cross(Painter& p, float cx, float cy, float s, Rgba c);      // close
void Plus(Painter& p, float cx, float cy, float s, Rgba c);       // add
void ArrowLeft(Painter& p, float cx, float cy, float s, Rgba c);  // back
void ArrowRight(Painter& p, float cx, float cy, float s, Rgba c);
void ArrowDown(Painter& p, float cx, float cy, float s, Rgba c);
void DoubleArrow(Painter& p, float cx, float cy, float s, Rgba c);
void List(Painter& p, float cx, float cy, float s, Rgba c);       // server list
void Bin(Painter& p, float cx, float cy, float s, Rgba c);        // clear data
void Check(Painter& p, float cx, float cy, float s, Rgba c);      // tick
void Star(Painter& p, float cx, float cy, float s, Rgba c);
void Heart(Painter& p, float cx, float cy, float s, Rgba c);
void Fist(Painter& p, float cx, float cy, float s, Rgba c);       // strength
void Drop(Painter& p, float cx, float cy, float s, Rgba c);       // mana
void Bolt(Painter& p, float cx, float cy, float s, Rgba c);       // speed
void Shield(Painter& p, float cx, float cy, float s, Rgba c);     // constitution
void Coin(Painter& p, float cx, float cy, float s, Rgba c);
void Diamond(Painter& p, float cx, float cy, float s, Rgba c);
}  // namespace icon

}  // namespace pack

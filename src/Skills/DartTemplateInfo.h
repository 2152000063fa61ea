#pragma once
// A frame set of a projectile: the flight, the impact (and a monster projectile's charge).
#include <vector>

class MyReader;
class MyWriter;

class DartTemplateInfo {
public:
    // Server icon ids of the frames.
    std::vector<int> icon;
    // In a skill projectile's flight part, the launch point's offset from the feet.
    int dx = 0;
    int dy = 0;
    // Milliseconds per frame; for a beam's flight part, how long the beam shows.
    int delay = 0;

    bool operator==(const DartTemplateInfo&) const = default;

    // The layout in the data tables: signed byte frame count k, k 16-bit icon ids, 16-bit dx,
    // 16-bit dy, signed byte delay.
    static DartTemplateInfo Read(MyReader& reader);
    void Write(MyWriter& writer) const;
    // A signed byte count k and k 16-bit icon ids.
    static std::vector<int> ReadIcons(MyReader& reader);
    static void WriteIcons(MyWriter& writer, const std::vector<int>& icons);
};

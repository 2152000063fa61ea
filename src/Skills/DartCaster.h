#pragma once
// The character a skill projectile belongs to, as the projectile sees it: its figure, what it
// aims at, telling the server of a hit, and the end of its animation with the projectile. The
// character (`Player`) implements it.
#include <memory>

class Figure;
class SkillDart;

class DartCaster {
public:
    virtual ~DartCaster() = default;

    // The caster's own figure.
    virtual Figure& CasterFigure() = 0;
    // Its monster target, else its character target, else none.
    virtual std::shared_ptr<Figure> DartAim() const = 0;
    // The hit (none for a kind that strikes no target) reaches the server when the own
    // character cast it.
    virtual void ReportDartHit(const std::shared_ptr<Figure>& hit) = 0;
    // The caster lets its projectile and its animation go, then stands or falls unless dead. The
    // projectile it held is handed back: it may be the last reference to the one ending.
    virtual std::shared_ptr<SkillDart> EndDart() = 0;
};

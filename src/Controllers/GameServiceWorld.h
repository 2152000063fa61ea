#pragma once
// The world as the requests read it: the own character (`Player::me`), the current map's area,
// the notice line and the wait box.
#include "Services/ServiceWorld.h"

class GameServiceWorld : public ServiceWorld {
public:
    void Notice(const std::u16string& text, int type) override;
    void ShowWait() override;
    void NewOwnCharacter() override;
    std::optional<TaskStep> OwnTask() const override;
    bool InClan() const override;
    bool InTeam() const override;
    int AreaId() const override;
    bool OwnSpent() const override;
    std::optional<int64_t> OwnCoins() const override;
    std::optional<Position> TakeMoveToReport() override;
    bool SelectedSkillActsAlone() const override;
    std::optional<int> SkillId(const Skill& skill) const override;
    Target TargetOf(const Entity& target) const override;
    int SlotOf(const Item& item) const override;
};

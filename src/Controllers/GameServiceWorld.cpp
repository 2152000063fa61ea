/*
 * Answers the requests' questions from the live class-level state of Player and Map, keeping no
 * copy of its own. A missing own character is an ordinary case and gives nullopt or false.
 * TakeMoveToReport is more than a query, since it also records on the character what it returned.
 */
#include "Controllers/GameServiceWorld.h"

#include <memory>

#include "Dialogs/InfoDlg.h"
#include "Displays/InfoMe.h"
#include "Entites/Monster.h"
#include "Entites/Player.h"
#include "Items/Item.h"
#include "Models/Map.h"
#include "Skills/Skill.h"
#include "Tasks/Task.h"

void GameServiceWorld::Notice(const std::u16string& text, int type) { InfoMe::addInfo(text, type); }
void GameServiceWorld::ShowWait() { InfoDlg::ShowWait(); }
// Swaps the shared pointer: whoever still holds the previous character keeps that object, while
// later queries here read the new one.
void GameServiceWorld::NewOwnCharacter() { Player::me = std::make_shared<Player>(); }

std::optional<ServiceWorld::TaskStep> GameServiceWorld::OwnTask() const {
    const auto& me = Player::me;
    if (!me || !me->task) return std::nullopt;
    return TaskStep{me->task->id, me->task->index};
}

bool GameServiceWorld::InClan() const { return Player::me && Player::me->clan; }
bool GameServiceWorld::InTeam() const { return Player::me && Player::me->team; }
int GameServiceWorld::AreaId() const { return Map::areaId; }

bool GameServiceWorld::OwnSpent() const {
    const auto& me = Player::me;
    return me && (me->hp <= 0 || me->isDie);
}

std::optional<int64_t> GameServiceWorld::OwnCoins() const {
    if (!Player::me) return std::nullopt;
    return Player::me->xu;
}

std::optional<ServiceWorld::Position> GameServiceWorld::TakeMoveToReport() {
    const auto me = Player::me;
    // These refusals come before the position is marked as sent, so a move made during a map
    // change is still pending and can be reported afterwards.
    if (!me || Player::isChangingMap || me->isSpaceship || me->y <= 0) return std::nullopt;
    if (me->x == me->xSend && me->y == me->ySend) return std::nullopt;
    // Marking happens on the hand-over, so the caller has to send what it gets. At (100, 200) the
    // first call returns that position and the next gives nullopt until x or y changes.
    me->xSend = me->x;
    me->ySend = me->y;
    return Position{me->x, me->y};
}

bool GameServiceWorld::SelectedSkillActsAlone() const {
    const auto& me = Player::me;
    return me && me->mySkill && me->mySkill->template_ && me->mySkill->template_->type == 1;
}

std::optional<int> GameServiceWorld::SkillId(const Skill& skill) const {
    if (!skill.template_) return std::nullopt;
    return skill.template_->id;
}

ServiceWorld::Target GameServiceWorld::TargetOf(const Entity& target) const {
    // Both flags are false for an entity that is neither a Player nor a Monster, so the caller has
    // to allow for that third case.
    return {dynamic_cast<const Player*>(&target) != nullptr, dynamic_cast<const Monster*>(&target) != nullptr,
            target.id};
}

int GameServiceWorld::SlotOf(const Item& item) const { return item.indexUI; }

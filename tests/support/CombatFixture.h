#pragma once
// A fixture for fights on a map: the world of WorldObjectFixture on a floor 40 tiles wide (its top
// at y = 720), the own character standing on it, the effect frame sets the fights name, monster
// templates made to order, and the requests sent kept by an unconnected session.
#include <memory>
#include <string>
#include <vector>

#include "Controllers/GameServiceWorld.h"
#include "Displays/InfoMe.h"
#include "Effects/EffectLoop.h"
#include "Effects/EffectManager.h"
#include "Entites/BigMonster.h"
#include "Entites/Monster.h"
#include "Entites/MonsterDart.h"
#include "Entites/MonsterManager.h"
#include "Entites/MonsterMoveType.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterStatus.h"
#include "Entites/PlayerStatus.h"
#include "GraphicCustoms/StaticObj.h"
#include "Models/InfoItem.h"
#include "Networks/Message.h"
#include "Networks/Session.h"
#include "Services/Service.h"
#include "Skills/SkillManager.h"
#include "WorldObjectFixture.h"
#include "TableFill.h"

class CombatFixture : public WorldObjectFixture {
protected:
    static constexpr int kFloorY = 720;

    void SetUp() override {
        WorldObjectFixture::SetUp();
        SetFloorMap(40, 12, 10);
        for (int id : {8, 9, 13, 17})
            fill::EffectImage(
                id, std::make_shared<EffectImage>(id, 0, 0, 30, std::vector<int>{id * 10, id * 10 + 1}));
        Service::session = std::make_shared<Session>(nullptr);
        Service::world = std::make_shared<GameServiceWorld>();
        auto& me = *Player::me;
        me.x = 500;
        me.y = kFloorY;
        me.hp = me.maxHp = 1000;
        me.mp = me.maxMp = 1000;
        me.SetStatus(PlayerStatus::STAND);
    }

    void TearDown() override {
        if (Service::session) Service::session->Close();
        WorldObjectFixture::TearDown();
    }

    // A monster template with a projectile of its own (light, bullet and explode frame counts).
    static std::shared_ptr<MonsterTemplate> AddMonsterTemplate(int id, int type, int speed, int rangeMove,
                                                               std::vector<int> iconsMove, int lights = 0,
                                                               int bullets = 1, bool meteorite = false) {
        auto dart = std::make_shared<MonsterDartTemplate>();
        dart->id = id;
        dart->isMeteorite = meteorite;
        for (int i = 0; i < lights; ++i) dart->light.icon.push_back(500 + i);
        for (int i = 0; i < bullets; ++i) dart->bullet.icon.push_back(600 + i);
        dart->light.delay = 50;
        dart->bullet.delay = 20;
        dart->explode.icon = {700, 701};
        dart->explode.delay = 40;
        fill::MonsterDart(id, dart);
        auto t = std::make_shared<MonsterTemplate>();
        t->id = id;
        t->type = type;
        t->speed = speed;
        t->rangeMove = rangeMove;
        t->iconsMove = std::move(iconsMove);
        t->iconInjure = 90;
        t->iconAttack = 91;
        t->w = 40;
        t->h = 60;
        t->dart = dart;
        fill::Monster(id, t);
        return t;
    }

    // A monster of that kind on the map, alive with 100 hit points, spawned where it stands.
    template <class T = Monster>
    std::shared_ptr<T> AddMonster(int templateId, int id, int x, int y) {
        auto mob = std::make_shared<T>(templateId);
        mob->id = id;
        mob->x = mob->xFirst = x;
        mob->y = mob->yFirst = y;
        mob->hp = mob->maxHp = mob->hpShow = 100;
        screen().monsters.push_back(mob);
        return mob;
    }

    std::shared_ptr<Player> AddPlayer(int id, int x, int y) {
        auto other = std::make_shared<Player>();
        other->id = id;
        other->x = x;
        other->y = y;
        other->hp = other->maxHp = 500;
        screen().players.push_back(other);
        return other;
    }

    // The requests queued so far: command, then the payload's bytes (unsigned).
    static std::vector<std::vector<int>> Sent() {
        std::vector<std::vector<int>> out;
        if (!Service::session) return out;
        for (const auto& m : Service::session->PendingSends()) {
            std::vector<int> row{m->id};
            for (int8_t b : m->GetData()) row.push_back(b & 0xFF);
            out.push_back(row);
        }
        return out;
    }

    static std::vector<std::u16string> Notices() {
        std::vector<std::u16string> out;
        if (InfoMe::info) out.push_back(InfoMe::info->info);
        for (const auto& item : InfoMe::infoWait) out.push_back(item->info);
        return out;
    }

    // One tick of the game screen's walk over the monster projectiles: by index, the count read
    // again at every step, since a projectile may take itself out.
    static void UpdateMonsterDarts() {
        auto& darts = MonsterManager::instance().darts;
        for (size_t i = 0; i < darts.size(); ++i) darts[i]->Update();
    }
};

#include "Screens/GameScreen.h"

#include <algorithm>
#include <exception>

#include "Controllers/Controller.h"
#include "Dialogs/ChatTextField.h"
#include "Displays/InfoMe.h"
#include "Effects/Effect.h"
#include "Engine/Log.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterDart.h"
#include "Entites/MonsterManager.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/Spaceship.h"
#include "Skills/SkillDart.h"
#include "Frames/FrameManager.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "InputCustoms/GamePad.h"
#include "InputCustoms/TextField.h"
#include "Models/BackgroudEffect.h"
#include "Models/FlyText.h"
#include "Models/Map.h"
#include "Models/TextGlobal.h"
#include "Models/Waypoint.h"
#include "Screens/ScreenManager.h"
#include "Services/Service.h"

std::shared_ptr<Image> GameScreen::imgSelect;
std::array<std::shared_ptr<Image>, 4> GameScreen::imgGender;
const std::array<std::u16string, 6> GameScreen::strFlags = {u"Tắt", u"Đồ sát", u"Cờ Đỏ",
                                                            u"Cờ Xanh", u"Cờ Vàng", u"Cờ Lục"};
int GameScreen::hpPoint = 0;
std::shared_ptr<Image> GameScreen::imgLineSkill;
std::shared_ptr<Image> GameScreen::imgLight;
std::array<std::u16string, GameScreen::kFlyTextSlots> GameScreen::flyTextString;
std::array<int, GameScreen::kFlyTextSlots> GameScreen::flyTextX, GameScreen::flyTextY, GameScreen::flyTextYTo,
    GameScreen::flyTextDx, GameScreen::flyTextDy, GameScreen::flyTextState, GameScreen::flyTime;
std::array<std::shared_ptr<MyFont>, GameScreen::kFlyTextSlots> GameScreen::flyTextColor;
std::vector<std::u16string> GameScreen::chatvips;
int GameScreen::xTeamPaint = 0, GameScreen::yTeamPaint = 0, GameScreen::xMinTeamPaint = 0,
    GameScreen::yMinTeamPaint = 0, GameScreen::xMaxTeamPaint = 0, GameScreen::yMaxTeamPaint = 0;

namespace {
bool staticImagesLoaded = false;

void ClearFlyTextSlots() {
    for (int i = 0; i < GameScreen::kFlyTextSlots; ++i) {
        GameScreen::flyTextString[i].clear();
        GameScreen::flyTextX[i] = GameScreen::flyTextY[i] = GameScreen::flyTextYTo[i] = 0;
        GameScreen::flyTextDx[i] = GameScreen::flyTextDy[i] = GameScreen::flyTime[i] = 0;
        GameScreen::flyTextState[i] = -1;
        GameScreen::flyTextColor[i].reset();
    }
}
}  // namespace

void GameScreen::LoadStaticImages() {
    if (staticImagesLoaded) return;
    staticImagesLoaded = true;
    for (size_t i = 0; i < imgGender.size(); ++i)
        imgGender[i] = GameCanvas::LoadImage("MainImages/GameScrs/img_gender_" + std::to_string(i));
    imgSelect = GameCanvas::LoadImage("MainImages/GameScrs/imgFocus");
    imgLineSkill = GameCanvas::LoadImage("MainImages/GameScrs/img_line_skill");
    imgLight = GameCanvas::LoadImage("MainImages/GameScrs/img_light");
}

void GameScreen::ResetStatics() {
    staticImagesLoaded = false;
    imgSelect.reset();
    imgGender = {};
    hpPoint = 0;
    imgLineSkill.reset();
    imgLight.reset();
    ClearFlyTextSlots();
    chatvips.clear();
    xTeamPaint = yTeamPaint = xMinTeamPaint = yMinTeamPaint = xMaxTeamPaint = yMaxTeamPaint = 0;
}

GameScreen::GameScreen(ScreenManager* screenManager)
    : MyScreen(screenManager), gamePad(std::make_shared<GamePad>()) {
    LoadStaticImages();
    const std::string dir = "MainImages/GameScrs/";
    imgBgrTask = GameCanvas::LoadImage(dir + "img_bgr_task");
    imgDoubleArrow = GameCanvas::LoadImage(dir + "img_double_arrow");
    imgHeadMonster = GameCanvas::LoadImage(dir + "img_head_monster");
    imgBarFocus = GameCanvas::LoadImage(dir + "img_bar_focus");
    imgBarFocusName = GameCanvas::LoadImage(dir + "img_bar_name_focus");
    imgBar = GameCanvas::LoadImage(dir + "img_bar");
    imgBarHp = GameCanvas::LoadImage(dir + "img_bar_hp");
    imgBarMp = GameCanvas::LoadImage(dir + "img_bar_mp");
    textGlobal = std::make_shared<TextGlobal>();
    chatTxtField = std::make_shared<ChatTextField>();
    chatTxtField->name = u"Chat";
    chatTxtField->parentScreen = this;
    chatTxtField->textField->name = u"nhập nội dung chat";
    ClearFlyTextSlots();
    xMinTeamPaint = GameCanvas::w - 20;
    yMinTeamPaint = xMaxTeamPaint = yMaxTeamPaint = 0;
    xTeamPaint = xMaxTeamPaint;
    yTeamPaint = yMaxTeamPaint;
}

GameScreen::~GameScreen() = default;

void GameScreen::Update() {
    if (Player::isLoadingMap) return;
    FrameManager::instance().Update();
    if (lockTick > 0) {
        --lockTick;
        if (lockTick == 0) Controller::isStopReadMessage = false;
    }
    if (Spaceship::tShock > 0) --Spaceship::tShock;
    try {
        UpdateWorld();
    } catch (const std::exception& e) {
        // A failing object skips the rest of this tick's world update.
        engine::Log::Warning(std::string("world update: ") + e.what());
    }
    if (isPaintItemSpin) UpdateItemSpin();
    UpdateCallDragon();
    updateChatVip();
}

void GameScreen::UpdateWorld() {
    UpdateCamera();
    if (Player::me) Player::me->Update();
    for (size_t i = 0; i < players.size(); ++i) {
        const std::shared_ptr<Player> player = players[i];
        if (player) player->Update();
    }
    InfoMe::update();
    // Capsules and items may take themselves off their lists while updating: walk by index.
    for (size_t i = 0; i < spaceships.size(); ++i) {
        const std::shared_ptr<Spaceship> ship = spaceships[i];
        if (ship) ship->Update();
    }
    for (size_t i = 0; i < monsters.size(); ++i) {
        const std::shared_ptr<Monster> monster = monsters[i];
        if (monster) monster->Update();
    }
    for (size_t i = 0; i < npcs.size(); ++i) {
        const std::shared_ptr<Npc> npc = npcs[i];
        if (npc) npc->Update();
    }
    // A monster projectile takes itself off the list when it ends.
    auto& monsterDarts = MonsterManager::instance().darts;
    for (size_t i = 0; i < monsterDarts.size(); ++i) {
        const std::shared_ptr<MonsterDart> dart = monsterDarts[i];
        if (dart) dart->Update();
    }
    for (size_t i = 0; i < itemMaps.size(); ++i) {
        const std::shared_ptr<ItemMap> item = itemMaps[i];
        if (item) item->Update();
    }
    for (size_t i = 0; i < Map::waypoints.size(); ++i)
        if (Map::waypoints[i]) Map::waypoints[i]->update();
    if (chatTxtField && chatTxtField->isShow) chatTxtField->Update();
    BackgroudEffect::updateEff();
    for (size_t i = 0; i < effects.size();) {
        const std::shared_ptr<Effect> effect = effects[i];
        bool remove = !effect;
        if (!remove) {
            try {
                remove = effect->IsClear();
                if (!remove) effect->Update();
            } catch (const std::exception&) {
                remove = true;
            }
        }
        if (remove) {
            if (i < effects.size() && effects[i] == effect) effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    UpdateFlyText();
    if (textGlobal) textGlobal->update();
}

void GameScreen::Paint(MyGraphics& g) {
    PaintWorld(g);
    PaintCallDragon(g);
    PaintItemSpin(g);
    PaintChatVip(g);
}

void GameScreen::PaintWorld(MyGraphics& g) {
    if (Player::isLoadingMap) return;
    Map::paint(g);
    g.Translate(-cmx, -cmy);
    for (const auto& waypoint : Map::waypoints)
        if (waypoint) waypoint->paint(g);
    for (size_t i = 0; i < monsters.size(); ++i)
        if (monsters[i]) monsters[i]->PaintShadow(g);
    for (const auto& npc : npcs) {
        if (npc && Map::bong && npc->IsPaint())
            g.DrawImage(Map::bong, npc->x, npc->y - 3, MyGraphics::HCENTER | MyGraphics::VCENTER);
    }
    BackgroudEffect::paintBackAll(g);
    for (const auto& player : players)
        if (player) player->PaintShadow(g);
    if (Player::me) Player::me->PaintShadow(g);
    for (const auto& ship : spaceships)
        if (ship) ship->PaintHole(g);
    for (const auto& npc : npcs)
        if (npc) npc->Paint(g);
    for (size_t i = 0; i < monsters.size(); ++i)
        if (monsters[i]) monsters[i]->Paint(g);
    for (const auto& ship : spaceships)
        if (ship) ship->Paint(g);
    for (const auto& player : players)
        if (player) player->Paint(g);
    if (Player::me) Player::me->Paint(g);
    for (const auto& item : itemMaps)
        if (item) item->Paint(g);
    for (const auto& dart : MonsterManager::instance().darts)
        if (dart) dart->Paint(g);
    for (const auto& player : players)
        if (player && player->dart) player->dart->Paint(g);
    if (Player::me && Player::me->dart) Player::me->dart->Paint(g);
    BackgroudEffect::paintFrontAll(g);
    for (const auto& text : flyTexts)
        if (text) text->Paint(g);
    paintFlyText(g);
    g.Reset();
    if (Player::me && Player::me->isFusion) {
        Player::me->tFusion += 1;
        if (Player::me->tFusion > 49) Player::me->FusionComplete();
    }
}

void GameScreen::SwitchToMe() {
    Player::isLoadingMap = false;
    Service::FinishLoadMap();
    MyScreen::SwitchToMe();
}

void GameScreen::UpdateCamera() {
    if (cmx != cmxTo || cmy != cmyTo) {
        const int sx = cmdx + 4 * (cmxTo - cmx);
        cmdx = sx & 15;
        cmx += sx >> 4;
        const int sy = cmdy + 4 * (cmyTo - cmy);
        cmdy = sy & 15;
        cmy += sy >> 4;
    }
    if (Player::me && !Player::me->isSpaceship) LoadCamera(Player::me->x, Player::me->y);
}

void GameScreen::LoadCamera(int x, int y) {
    const int w = ScreenManager::instance ? ScreenManager::instance->w : GameCanvas::w;
    const int h = ScreenManager::instance ? ScreenManager::instance->h : GameCanvas::h;
    int tx = x - w / 2;
    if (tx <= 30) tx = 30;
    cmxTo = tx;
    if (Map::width - w - 30 < tx) cmxTo = Map::width - w - 30;
    int ty = y - h * 5 / 7;
    if (ty < 0) ty = 0;
    cmyTo = ty;
    if (Map::height - h < ty) cmyTo = Map::height - h;
}

std::shared_ptr<Player> GameScreen::FindPlayerInMap(int playerId) const {
    for (const auto& player : players)
        if (player && player->id == playerId) return player;
    return nullptr;
}

void GameScreen::StartFlyText(const std::shared_ptr<MyFont>& myFont, const std::u16string& text, int x, int y,
                              int dx, int dy) {
    int slot = -1;
    for (int i = 0; i < kFlyTextSlots; ++i) {
        if (flyTextState[i] == -1) {
            slot = i;
            break;
        }
    }
    if (slot == -1) return;
    flyTextColor[slot] = myFont;
    flyTextString[slot] = text;
    flyTextX[slot] = x;
    flyTextY[slot] = y;
    flyTextDx[slot] = dx;
    flyTextDy[slot] = dy < 0 ? -5 : 5;
    flyTextState[slot] = 0;
    flyTime[slot] = 0;
    flyTextYTo[slot] = 30;
    for (int j = 0; j < kFlyTextSlots; ++j) {
        if (j == slot || flyTextState[j] == -1) continue;
        if (flyTextDy[slot] < 0 && std::abs(x - flyTextX[j]) <= 20 && flyTextYTo[slot] == flyTextYTo[j])
            flyTextYTo[slot] += 30;
    }
}

void GameScreen::UpdateFlyText() {
    for (int i = 0; i < kFlyTextSlots; ++i) {
        if (flyTextState[i] == -1) continue;
        if (flyTextState[i] <= flyTextYTo[i]) {
            flyTextState[i] += std::abs(flyTextDy[i]);
            flyTextX[i] += flyTextDx[i];
            flyTextY[i] += flyTextDy[i];
        } else {
            flyTime[i] += 1;
            if (flyTime[i] >= 25) {
                flyTextState[i] = -1;
                flyTime[i] = flyTextYTo[i] = flyTextDx[i] = flyTextX[i] = 0;
            }
        }
    }
    for (size_t i = 0; i < flyTexts.size();) {
        const std::shared_ptr<FlyText> text = flyTexts[i];
        if (!text) {
            flyTexts.erase(flyTexts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        text->updateFirework();
        text->x += text->dx;
        text->y += text->dy;
        text->tick += 1;
        if (text->tick >= text->limitTime) {
            flyTexts.erase(flyTexts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void GameScreen::paintFlyText(MyGraphics& g) {
    for (int i = 0; i < kFlyTextSlots; ++i) {
        if (flyTextState[i] == -1 || !flyTextColor[i]) continue;
        if (!GameCanvas::IsPaint(flyTextX[i], flyTextY[i])) continue;
        flyTextColor[i]->DrawStringBorder(g, flyTextString[i], flyTextX[i], flyTextY[i], 2);
    }
}

namespace {
std::shared_ptr<FlyText> BannerOverMe(int type) {
    auto text = std::make_shared<FlyText>();
    text->type = type;
    if (Player::me) {
        text->x = Player::me->x;
        text->y = Player::me->y - Player::me->h / 2;
    }
    text->dx = 0;
    text->dy = -2;
    text->tick = 0;
    return text;
}
}  // namespace

void GameScreen::levelup() { flyTexts.push_back(BannerOverMe(FlyText::TYPE_LEVEL_UP)); }

void GameScreen::completeTask() { flyTexts.push_back(BannerOverMe(FlyText::TYPE_COMPLETE_TASK)); }

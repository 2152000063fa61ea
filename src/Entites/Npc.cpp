/*
 * Animates a map character and paints it with its name, task mark, chat bubble and effects. Update
 * chooses the frame from a tick counter, and Paint uses it both for the picture and for the mark's
 * bob. The template is attached after construction, and Init then copies its size.
 */
#include "Entites/Npc.h"

#include <exception>

#include "Effects/Effect.h"
#include "Engine/Log.h"
#include "Entites/ChatBubble.h"
#include "Models/MapScene.h"
#include "Entites/Player.h"
#include "Entites/WorldScreens.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Tasks/Task.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> Npc::imgQuesion;
bool Npc::imagesLoaded = false;

void Npc::LoadImages() {
    if (imagesLoaded) return;
    // Set before loading, so a failed load is not tried again for each new character.
    imagesLoaded = true;
    imgQuesion = PictureCache::Load("imgQuesion.png");
}

void Npc::ResetForTests() {
    imagesLoaded = false;
    imgQuesion.reset();
}

Npc::Npc() {
    // Without world screens there is no bubble, which is why each use of chatInfo tests it first.
    if (WorldScreens* screens = WorldScreens::Current()) chatInfo = screens->MakeChatBubble();
    LoadImages();
}

void Npc::Init() {
    if (!template_) return;
    w = template_->w;
    h = template_->h;
}

void Npc::AddChatInfo(const std::u16string& info) {
    if (chatInfo) chatInfo->AddChatInfo(info);
}

void Npc::Update() {
    UpdateEffect();
    if (chatInfo) chatInfo->Update();
    ++tick;
    const int pictures = template_ ? static_cast<int>(template_->icons.size()) : 0;
    if (pictures == 2) {
        // Two pictures breathe unevenly: in each 15 ticks the first shows for 5 and the second for
        // 10. With any other number each picture lasts six updates, so three take 18.
        if (tick >= 31) {
            tick = 0;
            frame = 0;
        } else {
            frame = tick % 15 > 4 ? 1 : 0;
        }
    } else if (tick >= 6) {
        tick = 0;
        frame = frame + 1 >= pictures ? 0 : frame + 1;
    }
}

// Reads template_ unchecked, so call it only once the template is known to be set, as Paint does.
// A step with npcId -1 names no character.
bool Npc::IsTaskTarget() const {
    if (!Player::me || !Player::me->task) return false;
    const TaskSub* step = Player::me->task->CurrentStep();
    return step && step->npcId != -1 && step->npcId == template_->id;
}

void Npc::Paint(MyGraphics& g) {
    try {
        if (Player::isLoadingMap || !IsPaint() || !template_ || template_->id == HIDDEN_TEMPLATE_ID) return;
        // A template without pictures (or a frame past them) has nothing to show.
        if (frame < 0 || frame >= static_cast<int>(template_->icons.size())) return;
        GraphicManager::instance().Draw(g, template_->icons[static_cast<size_t>(frame)], x + template_->dx,
                                        y + template_->dy, dir != 1 ? 2 : 0, StaticObj::BOTTOM_HCENTER);
        const int dy = template_->dy;
        // gap grows to the height of the name so that the task mark sits on it: with h 60 and a
        // font height of 12, the name and mark are at 97 when focused and at 82 otherwise.
        int gap = h + MyFont::text_yellow->GetHeight();
        if (Player::me && Player::me->npcFocus.get() == this) {
            g.DrawImage(MapScene::imgSelect, x, y + dy - h - 15, StaticObj::VCENTER_HCENTER);
            MyFont::text_yellow->DrawString(g, template_->name, x, y + dy - gap - 25, 2, MyFont::text_grey);
            gap += 25;
        } else {
            MyFont::text_yellow->DrawString(g, template_->name, x, y + dy - gap - 10, 2, MyFont::text_grey);
            gap += 10;
        }
        if (IsTaskTarget())
            g.DrawImage(imgQuesion, x, y + dy - gap - (frame != 0 ? 2 : 0), StaticObj::BOTTOM_HCENTER);
        if (chatInfo) chatInfo->Paint(g, x, y - h, dir);
        for (const auto& effect : effects)
            if (effect) effect->Paint(g);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("npc paint: ") + e.what());
    }
}

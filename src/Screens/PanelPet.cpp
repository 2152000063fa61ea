// The pet tab: petMenu (the own pet, or the viewed player's) as a sheet at the left with its name,
// stars, level and experience, hit points, attack and option lines; its vitality bar; its 20
// equipment cells and its animated picture at the right.
#include <algorithm>
#include <memory>
#include <string>

#include "Commons/Utils.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterTemplate.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "Items/ItemOption.h"
#include "Models/TabInfo.h"
#include "Screens/Panel.h"
#include "Commands/ItemPanel.h"
#include "Entites/Player.h"
#include "Items/Item.h"
#include "Services/Service.h"

namespace {
// Options that carry the pet's level and its stars rather than a bonus.
constexpr int kLevelOption = 19;
constexpr int kStarOptions[] = {67, 68};
// Options of this template type are not listed.
constexpr int kHiddenOptionType = 6;
constexpr int kStarGap = 10;

bool IsStarOption(int id) { return id == kStarOptions[0] || id == kStarOptions[1]; }
}  // namespace

void Panel::SetTabPet() {
    items.clear();
    SizeSheet();
    PlaceSheet(x + 35, y + (h - hScrollInfo) / 2);
    LayoutSideOutfit();
    // The offset itself is brought within the new limit by the panel's update.
    cmyInfoLim = 0;
    cmy = cmyTo = cmyLim = 0;
}

int Panel::PetStarCapacity() const {
    const int starW = Image::getImageWidth(TabInfo::imgStarUse);
    // Stars from 20 pixels in, each wholly inside the sheet.
    const int room = wScrollInfo - 20 - starW;
    return room < 0 ? 0 : room / (starW + kStarGap) + 1;
}

void Panel::PaintPet(MyGraphics& g) {
    // Held for the whole paint: a message may replace the pet meanwhile.
    const std::shared_ptr<MonsterPet> pet = petMenu;
    if (!pet) {
        PaintEmptyList(g, u"Hiện tại chưa có thú nuôi");
        g.Reset();
        return;
    }
    const std::shared_ptr<MyFont>& white = MyFont::text_mini_white;
    const int textX = xInfoPlayerBag + 20;
    BeginSheet(g);
    if (MyFont::text_green && pet->template_) MyFont::text_green->DrawString(g, pet->template_->name, textX, SheetLineY(0), 0);

    int level = 0, stars = 1;
    for (const auto& option : pet->options) {
        if (!option) continue;
        if (option->TemplateId() == kLevelOption) level = option->param;
        if (IsStarOption(option->TemplateId())) stars = option->param;
    }
    // Lines 1 and 2 hold the star row; a count past what the row holds draws the row full.
    const int starW = Image::getImageWidth(TabInfo::imgStarUse);
    const int starY = yInfoPlayerBag + (white ? white->GetHeight() : 0) + 22;
    const int starCount = std::min(stars, PetStarCapacity());
    for (int i = 0; i < starCount; ++i) g.DrawImage(TabInfo::imgStarUse, textX + i * (starW + kStarGap), starY);

    int line = 3;
    const auto draw = [&](const std::u16string& text) {
        if (white) white->DrawString(g, text, textX, SheetLineY(line), 0);
        ++line;
    };
    using U = Utils;
    draw(u"Cấp: " + U::NumberToString(level) + u" (" + U::NumberToString(pet->exp) + u"/" +
         U::NumberToString(pet->maxExp) + u")");
    draw(u"HP: " + U::GetMoneys(pet->hp) + u"/" + U::GetMoneys(pet->maxHp));
    draw(u"Tấn công: " + U::GetMoneys(pet->damage));
    for (const auto& option : pet->options) {
        // An option whose template is missing has no text and no kind to go by.
        if (!option || !option->template_) continue;
        const int id = option->template_->id;
        if (id == kLevelOption || IsStarOption(id) || option->template_->type == kHiddenOptionType) continue;
        draw(option->GetStrOption());
    }
    EndSheet(g, line);

    PaintStaminaBar(g, u"Sinh lực:", pet->stamina, pet->maxStamina);
    PaintBody(g, pet->itemsBody);
    g.Reset();
    g.DrawImage(imgWallBag, xPlayerBag, yPlayerBag, StaticObj::BOTTOM_HCENTER);
    PaintPetPicture(g, pet);
}

void Panel::PaintPetPicture(MyGraphics& g, const std::shared_ptr<MonsterPet>& pet) {
    if (!pet->template_) return;
    if (petPictureOf != pet || !petPicture) {
        petPicture = std::make_shared<MonsterPet>(*pet);
        // The copy animates alone: it shares no effect or pending hit with the pet.
        petPicture->effects.clear();
        petPicture->targets.clear();
        petPictureOf = pet;
    }
    petPicture->Update();
    const int dx = pet->template_->dx;
    GraphicManager::instance().Draw(g, petPicture->iconPaint, xPlayerBag + dx, yPlayerBag + dx - 25, 0,
                                    StaticObj::BOTTOM_HCENTER);
}

// The pet's outfit.
Panel::ActionRows Panel::PetActions() {
    using P = Panel;
    return {
        {PanelAction::PetWear, [](P& s, ItemArg item) { s.SendItemAction(item, Service::ACTION_TYPE_PET_WEAR); }},
        {PanelAction::PetUndress, [](P& s, ItemArg item) { s.SendItemAction(item, Service::ACTION_TYPE_PET_UNDRESS); }},
    };
}

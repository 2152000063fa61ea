#pragma once
// What the panel's list rows share: their pictures (with the item pictures they paint items on)
// and the painters of a row's background, person, team and plate layouts. The rows paint through
// this instead of reaching up for the panel; the panel derives from it and loads the pictures
// when it is made, so they keep their names there.
#include "Commands/ActionObject.h"
#include <array>
#include <memory>
#include <string>

#include "Items/ItemPictures.h"

class Command;
class IActionListener;
class Image;
class MyGraphics;
class Player;

class PanelRow : public ItemPictures {
public:
    inline static std::shared_ptr<Image> imgDiamond;
    inline static std::shared_ptr<Image> imgSelectItem;
    inline static std::shared_ptr<Image> imgBgrPotential, imgBgrPotentialFocus;
    inline static std::shared_ptr<Image> imgArea;
    inline static std::shared_ptr<Image> imgBgrAchivement;
    inline static std::shared_ptr<Image> imgBtnSmall, imgBtnSmallFocus, imgBtnSmallClick;
    inline static std::shared_ptr<Image> imgBtnMini, imgBtnMiniFocus, imgBtnMiniClick;
    inline static std::shared_ptr<Image> imgClanMember, imgClanMemberFocus, imgClanMemberClick;
    inline static std::array<std::shared_ptr<Image>, 4> imgGender;
    // The new-message light over a chat partner's button, the panel's chat tab and the HUD
    // (loaded by the game screen).
    inline static std::shared_ptr<Image> imgLight;

    // A gender picture, null for a gender the panel has no picture for.
    static std::shared_ptr<Image> GenderPicture(int gender);

    // A person row: its background by state, the gender picture, the first line (green when
    // isGreen) and the second line; a pressed row shifts right and uses the small fonts.
    static void PaintPersonRow(MyGraphics& g, const Command& row, int gender, const std::u16string& first, bool isGreen,
                               const std::u16string& second);
    // The same row on other pictures with its text column at textX (before the shift).
    struct RowPictures {
        const std::shared_ptr<Image>& normal;
        const std::shared_ptr<Image>& focus;
        const std::shared_ptr<Image>& click;
    };
    static void PaintPersonRow(MyGraphics& g, const Command& row, const RowPictures& pictures, int textX, int gender,
                               const std::u16string& first, bool isGreen, const std::u16string& second);
    // A team row: with its player, "name (lvN)" over the second line; without one, the background.
    static void PaintTeamRow(MyGraphics& g, const Command& row, const Player* player, const std::u16string& name,
                             bool isOnline, const std::u16string& second);
    static RowPictures ShopRowPictures() { return {imgItemShop, imgItemShopFocus, imgItemShopClick}; }
    static RowPictures ClanRowPictures() { return {imgClanMember, imgClanMemberFocus, imgClanMemberClick}; }
    static RowPictures AchievementRowPictures() { return {imgBgrAchivement, imgBgrAchivement, imgBgrAchivement}; }
    // A list row made for the panel: its listener, action and object, shown, anchored at its
    // top-left corner and dressed in the pictures.
    static void DressListRow(Command& row, IActionListener* listener, int action, ActionObject p,
                             const RowPictures& pictures = ShopRowPictures());
    // Two text lines centred in the row's height at textX, in the small white font while pressed.
    static void PaintTwoLines(MyGraphics& g, const Command& row, int textX, const std::u16string& first,
                              const std::u16string& second);
    // The achievement plate: its picture, two white lines, and the small button at its right by
    // state; returns the button's left edge.
    static int PaintTextPlate(MyGraphics& g, const Command& row, const std::u16string& first,
                              const std::u16string& second);
    // A label centred on the plate's button, in the button's font.
    static void PaintButtonLabel(MyGraphics& g, const Command& row, int bx, const std::u16string& label);
    // Gives a row its three pictures and the size of the plain one.
    static void DressRow(Command& row, const RowPictures& pictures);
    // Only the row's background by its state; the shift its content takes.
    static int PaintRowBackground(MyGraphics& g, const Command& row, const RowPictures& pictures);
};

/*
 * Runs the hero and name form around an animated preview. The constructor builds and places the
 * widgets, pointer events are passed on to them, and the buttons' action ids come back through
 * Perform, which creates the character, changes hero or leaves. indexSelect ties it together: it
 * picks the preview's skill, the highlighted button and the hero number sent with the name.
 * timeSkill paces the demonstrations and is written by both the tick and a hero change.
 */
#include "Screens/CreatePlayerScreen.h"

#include <exception>
#include <string>

#include "Commands/Command.h"
#include "Commons/PlayerText.h"
#include "Commons/Utils.h"
#include "Dialogs/InfoDlg.h"
#include "Engine/Log.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Frames/FrameManager.h"
#include "GraphicCustoms/MyGraphics.h"
#include "InputCustoms/TextField.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "Networks/Session.h"
#include "Screens/SessionReset.h"
#include "Services/Service.h"
#include "Skills/SkillDart.h"
#include "Skills/SkillPaint.h"
#include "Sounds/SoundMn.h"
#include "GraphicCustoms/PictureCache.h"
#include "Displays/Overlays.h"

const std::array<std::u16string, CreatePlayerScreen::HEROES> CreatePlayerScreen::names = {u"Tarovan", u"Morvash",
                                                                                           u"Keldrin"};
// Each row is head frame, then body frame. Rows follow the order of names and skillPaints, since
// one index reads all three tables.
const std::array<std::array<int, 2>, CreatePlayerScreen::HEROES> CreatePlayerScreen::parts = {
    {{5, 21}, {3, 22}, {4, 23}}};
const std::array<int, CreatePlayerScreen::HEROES> CreatePlayerScreen::skillPaints = {35, 41, 40};
std::shared_ptr<Image> CreatePlayerScreen::imgSoil;

namespace {
const std::string kDir = "MainImages/CreatePlayers/";

// One base name yields three pictures: plain, "_focus" and "_click". The payload p comes back to
// Perform with the action id.
std::shared_ptr<Command> Button(const std::string& name, const std::u16string& caption, IActionListener* listener,
                                int action, ActionObject p = {}) {
    return std::make_shared<Command>(kDir + name, kDir + name + "_focus", kDir + name + "_click", caption, listener,
                                     action, std::move(p));
}
}  // namespace

// Dropping the shared picture makes the next constructed screen load it again.
void CreatePlayerScreen::ResetForTests() { imgSoil.reset(); }

CreatePlayerScreen::CreatePlayerScreen(ScreenManager* screenManager) : MyScreen(screenManager) {
    if (!imgSoil) imgSoil = PictureCache::Load(kDir + "img_soil");
    const int W = screenManager->w;
    const int H = screenManager->h;
    indexSelect = Utils::random(0, HEROES - 1);

    player = std::make_shared<Player>();
    player->x = W / 2;
    player->y = H / 2 + 100;
    // Kept apart from player->y because the preview is put back on this height after every update.
    yPlayer = player->y;
    player->head = FrameManager::instance().GetFrame(parts[static_cast<size_t>(indexSelect)][0]);
    player->body = FrameManager::instance().GetFrame(parts[static_cast<size_t>(indexSelect)][1]);
    player->level = 69;
    player->hp = 100000;

    // Stands on the preview's row, 100 pixels in from the right edge, which gives the skill a
    // target to the side. It is never painted here.
    focus = std::make_shared<Player>();
    focus->x = W - 100;
    focus->y = player->y;
    player->medal = 2;

    textField = std::make_shared<TextField>(kDir + "input_name_player");
    textField->name = u"Tên nhân vật";
    textField->y = player->y + 150;
    textField->maxTextLength = NAME_LONGEST;

    cmdOk = Button("btn_confirm_name", PlayerText::OK, this, ACTION_CREATE);
    cmdOk->y = textField->y;
    cmdOk->w = 100;
    textField->command = cmdOk;
    // Centres field, 20 pixel gap and 100 pixel button as one block. With a field 300 wide the
    // block starts at W/2 - 210 and the button ends at W/2 + 210. The literal 100 has to match
    // cmdOk->w above.
    textField->x = W / 2 - (textField->w + 100 + 20) / 2;
    cmdOk->x = textField->x + textField->w + 20;

    for (int i = 0; i < HEROES; ++i) {
        auto button = Button("btn_select_player", names[static_cast<size_t>(i)], this, ACTION_CHOOSE, i);
        button->isZoomText = false;
        cmdNames[static_cast<size_t>(i)] = std::move(button);
    }
    // All three buttons use the same pictures, so the first one's width stands for the row.
    const int bw = cmdNames[0]->w;
    for (int i = 0; i < HEROES; ++i) {
        // Centres three buttons with two gaps of 50. For W = 800 and bw = 100 they start at 200,
        // 350 and 500, and the row ends at 600. The literal 3 has to follow HEROES.
        cmdNames[static_cast<size_t>(i)]->x = (W - 3 * 50 - 3 * bw + 50) / 2 + i * (bw + 50);
        cmdNames[static_cast<size_t>(i)]->y = player->y - 330;
    }

    cmdCancel = Button("btn_return", u"", this, ACTION_CANCEL);
    cmdCancel->x = 0;
    cmdCancel->y = H - cmdCancel->h - 20;
}

CreatePlayerScreen::~CreatePlayerScreen() = default;

void CreatePlayerScreen::Update() {
    textField->Update();
    player->frameTick += 1;
    // The tick runs from 0 to 30. Within each 15 ticks, remainders 0 to 4 show frame 0 and 5 to 14
    // show frame 1.
    if (player->frameTick > 30) player->frameTick = 0;
    player->frame = player->frameTick % 15 > 4 ? 1 : 0;
    // A failing preview is logged and dropped for this tick, so the form itself stays usable.
    try {
        UpdatePreview();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("creation preview: ") + e.what());
    }
}

void CreatePlayerScreen::UpdatePreview() {
    player->Update();
    // Anything but a running action is forced back to standing, and the position is restored after
    // Update, so the preview cannot wander off its spot.
    if (player->status != PlayerStatus::ACTION) player->status = PlayerStatus::STAND;
    player->x = screenManager->w / 2;
    player->y = yPlayer;
    const int64_t now = Utils::CurrentTimeMillis();
    if (player->skillPaint) {
        // The next demonstration starts two seconds after this one ends.
        timeSkill = now;
        return;
    }
    // The pause must be exceeded, not just reached: a skill last seen running at 10000 is followed
    // by the next at 12001 or later.
    if (now - timeSkill <= DEMONSTRATION_PAUSE) return;
    // Stamped before the skill is set, so an attempt that throws or yields no skill is retried
    // after a full pause and not on every tick.
    timeSkill = now;
    player->playerFocus = focus;
    player->SetSkillPaint(skillPaints[static_cast<size_t>(indexSelect)]);
    if (player->skillPaint) player->skillPaint->isFly = false;
}

void CreatePlayerScreen::Paint(MyGraphics& g) {
    screenManager->PaintBackground(g);
    const int W = screenManager->w;
    g.DrawImage(imgSoil, W / 2, yPlayer - 35, MyGraphics::TOP | MyGraphics::HCENTER);
    // Caught separately from the widgets below, which are still painted when the preview fails.
    try {
        player->Paint(g);
        if (player->dart) player->dart->Paint(g);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("creation preview paint: ") + e.what());
    }
    for (int i = 0; i < HEROES; ++i) {
        Command& button = *cmdNames[static_cast<size_t>(i)];
        // Set again before every paint, so the chosen hero's button keeps its pressed look
        // whatever the pointer handlers did to it.
        if (i == indexSelect) button.isClick = true;
        button.Paint(g);
    }
    textField->Paint(g);
    cmdOk->Paint(g);
    cmdCancel->Paint(g);
    g.Reset();
}

void CreatePlayerScreen::KeyPress(int keyCode) { textField->KeyPress(keyCode); }

// Every widget is offered the point; no hit test is made here.
void CreatePlayerScreen::PointerClicked(int x, int y) {
    textField->PointerClicked(x, y);
    for (const auto& button : cmdNames) button->PointerClicked(x, y);
    cmdOk->PointerClicked(x, y);
    cmdCancel->PointerClicked(x, y);
}

void CreatePlayerScreen::PointerReleased(int x, int y) {
    for (const auto& button : cmdNames) button->PointerReleased(x, y);
    cmdOk->PointerReleased(x, y);
    cmdCancel->PointerReleased(x, y);
}

void CreatePlayerScreen::PointerMove(int x, int y) {
    cmdOk->PointerMove(x, y);
    for (const auto& button : cmdNames) button->PointerMove(x, y);
    cmdCancel->PointerMove(x, y);
}

void CreatePlayerScreen::ChooseHero(int index) {
    // The index comes from a button's payload and goes straight into the tables, so values outside
    // 0 to 2 are dropped.
    if (index < 0 || index >= HEROES) return;
    // Restarts the pause, and a projectile left from the previous hero's skill is stopped, before
    // the new look is set.
    timeSkill = Utils::CurrentTimeMillis();
    if (player->dart) player->dart->Stop();
    indexSelect = index;
    player->head = FrameManager::instance().GetFrame(parts[static_cast<size_t>(index)][0]);
    player->body = FrameManager::instance().GetFrame(parts[static_cast<size_t>(index)][1]);
    SoundMn::buttonClick();
}

void CreatePlayerScreen::DoCreate() {
    const std::u16string& name = textField->GetText();
    // Counts UTF-16 units, so a letter typed with a separate combining accent counts as two.
    // Lengths 5 and 10 pass, while 4 and 11 get a dialog.
    const int length = static_cast<int>(name.size());
    if (length == 0) {
        Overlays::StartDialogOk(PlayerText::char_name_blank);
    } else if (length < NAME_SHORTEST) {
        Overlays::StartDialogOk(PlayerText::char_name_short);
    } else if (length > NAME_LONGEST) {
        Overlays::StartDialogOk(PlayerText::char_name_long);
    } else {
        InfoDlg::ShowWait();
        Service::CreatePlayer(name, indexSelect);
    }
}

void CreatePlayerScreen::Perform(int idAction, const ActionObject& p) {
    switch (idAction) {
        case ACTION_CREATE:
            DoCreate();
            break;
        case ACTION_CHOOSE:
            // get_if gives null when the payload holds no int, and the action is then ignored.
            if (const int* index = std::get_if<int>(&p)) ChooseHero(*index);
            break;
        case ACTION_CANCEL:
            // The session is ended before the login screen takes over. That screen may not exist,
            // hence the check.
            SessionReset::EndSession();
            if (screenManager->loginScreen) screenManager->loginScreen->SwitchToMe();
            break;
        default:
            break;
    }
}

// A busy game screen: a full tile grid with its background layers, 50 other characters, 100
// monsters, 100 effects and 100 rising hit texts, the whole HUD; monsters and effects are shaped
// pictures with transparent and half-transparent pixels. One tick of the real GameScreen update and
// one frame of its real paint, on the headless software backend and on the recording backend;
// beside them the same primitives as the recorded frame sent straight to the engine, and one
// opaque copy of a window-sized picture as the machine's yardstick. The busy frame is measured
// as it is and with the panel open on the bag.
// Printed per frame: update and paint cost, their share of the 16.7 ms budget, the paint as a
// number of window copies, the paint's time over the straight primitives' time, and the resident
// memory once the map is loaded.
//
// GAME_BENCH_WINDOW (default 1336x768; the phone layout is 1600x720) and GAME_BENCH_CHARACTERS
// (other characters on screen, default 50) set the scene. Under callgrind, BM_PaintInstructions
// paints a fixed number of frames with collection on only while painting, so that the collected
// instructions over those frames give instructions per frame (scripts/paint-instructions.sh).
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define GAME_BENCH_CALLGRIND 1
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Commands/CmdAuto.h"
#include "Commands/CmdBean.h"
#include "Commands/CmdChangeFocus.h"
#include "Commands/CmdSkill.h"
#include "Effects/EffectImage.h"
#include "Effects/EffectLoop.h"
#include "Effects/EffectManager.h"
#include "Engine/Clock.h"
#include "Engine/PictureEncoder.h"
#include "Engine/RecordingRenderer.h"
#include "Engine/SoftwareRenderer.h"
#include "Entites/Monster.h"
#include "Entites/MonsterManager.h"
#include "Entites/MonsterTemplate.h"
#include "Entites/Npc.h"
#include "Entites/NpcTemplate.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Frames/Frame.h"
#include "Frames/FrameTemplate.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/TextCache.h"
#include "Models/FlyText.h"
#include "Models/Map.h"
#include "Models/MapTemplate.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Screens/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Skills/Skill.h"
#include "Skills/SkillTemplate.h"
#include "Tasks/Task.h"

namespace {

// 56 columns: the map picture stays within the largest texture side.
constexpr int kRows = 20, kColumns = 56;
constexpr int kMonsters = 100, kEffects = 100, kFlyTexts = 100;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kCallgrindFrames = 20;

struct Scene {
    int w = 1336, h = 768, players = 50;
};

const Scene& TheScene() {
    static const Scene scene = [] {
        Scene s;
        if (const char* window = std::getenv("GAME_BENCH_WINDOW")) {
            int w = 0, h = 0;
            if (std::sscanf(window, "%dx%d", &w, &h) == 2 && w >= 320 && h >= 240 && w <= 4096 && h <= 4096) {
                s.w = w;
                s.h = h;
            } else {
                std::fprintf(stderr, "GAME_BENCH_WINDOW=%s is not WIDTHxHEIGHT; using %dx%d\n", window, s.w, s.h);
            }
        }
        if (const char* count = std::getenv("GAME_BENCH_CHARACTERS")) {
            const int n = std::atoi(count);
            if (n >= 0 && n <= 2000)
                s.players = n;
            else
                std::fprintf(stderr, "GAME_BENCH_CHARACTERS=%s is out of 0..2000; using %d\n", count, s.players);
        }
        return s;
    }();
    return scene;
}

std::shared_ptr<Image> Picture(int w, int h, uint32_t rgba) {
    auto image = Image::createImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->texture->SetPixel(x, y, rgba);
    image->texture->Commit();
    return image;
}

// A w × h shape of the colour inside an ellipse, transparent outside it, with a two-pixel
// half-transparent rim: the kind of picture monsters and effects are.
std::shared_ptr<Image> Sprite(int w, int h, uint32_t rgb) {
    auto image = Image::createImage(w, h);
    const double rx = w / 2.0, ry = h / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
            const double inside = (1.0 - (dx * dx + dy * dy)) * std::min(rx, ry) / 2.0;  // about pixels in from the rim
            const double a = inside <= 0 ? 0.0 : inside >= 1 ? 1.0 : inside;
            image->texture->SetPixel(x, y, (rgb & 0xFFFFFF00u) | static_cast<uint32_t>(a * 255.0 + 0.5));
        }
    image->texture->Commit();
    return image;
}

// The panel's pictures the bag tab draws, written as PNG files under the folder.
void WritePanelPictures(const std::filesystem::path& folder) {
    const auto write = [&folder](const std::string& path, int w, int h, uint32_t rgba) {
        const std::filesystem::path file = folder / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        engine::Texture texture(w, h);
        for (uint32_t& pixel : texture.MutablePixels()) pixel = rgba;
        const std::vector<uint8_t> bytes = engine::PictureEncoder::EncodePng(texture);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    };
    const std::string p = "MainImages/Panels/";
    write(p + "img_bgr", 1000, 600, 0x2B3A55FFu);
    write(p + "img_title", 120, 48, 0x41507AFFu);
    write(p + "img_title_focus", 121, 48, 0x5A6A96FFu);
    write(p + "img_title_select", 122, 50, 0xD08A2EFFu);
    write(p + "img_title_select_focus", 123, 50, 0xE8A64AFFu);
    for (const char* button : {"btn_close", "btn_bag"}) {
        write(p + button, 44, 44, 0xB03030FFu);
        write(p + button + "_focus", 45, 44, 0xC04040FFu);
        write(p + button + "_click", 46, 44, 0x902020FFu);
    }
    write(p + "img_bgr_item", 64, 64, 0x1C2538FFu);
    write(p + "img_click_item", 74, 74, 0xF0E06080u);
    write(p + "img_border_coin", 200, 36, 0x151C2AFFu);
    write(p + "img_coin", 24, 24, 0xE0C040FFu);
    write(p + "img_diamond", 25, 24, 0x60D0F0FFu);
    write(p + "img_wall_bag", 300, 260, 0x26314AFFu);
    for (int g = 0; g < 4; ++g) write(p + "img_gender_" + std::to_string(g), 40, 40, 0x70A070FFu);
}

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The busy map, built once for the whole run.
class BusyScreen {
public:
    static BusyScreen& Get() {
        static BusyScreen screen;
        return screen;
    }
    GameScreen& screen() { return *ScreenManager::instance->gameScreen; }

    // One game tick; the hit texts that ran out are started again so every tick is as busy.
    void Tick() {
        ++GameCanvas::gameTick;
        engine::Clock::Advance(20);
        screen().Update();
        while (screen().flyTexts.size() < kFlyTexts) AddFlyText(static_cast<int>(screen().flyTexts.size()));
    }
    void Paint(engine::Renderer& backend) {
        engine::Renderer::SetCurrent(&backend);
        backend.Clear(engine::Color{0, 0, 0, 255});
        g.Reset();
        screen().Paint(g);
        if (Panel* panel = ScreenManager::instance->panel.get(); panel && panel->isShow) {
            g.Reset();
            panel->Paint(g);
        }
    }
    // The panel open on the bag over the screen, or closed.
    void ShowBag(bool open) {
        Panel& panel = *ScreenManager::instance->panel;
        if (open) {
            panel.SetType(TabPanel::tabInventory->type);
            panel.Show();
        } else {
            panel.isShow = false;
        }
    }
    double residentAfterLoad = 0;

private:
    BusyScreen() {
        engine::Clock::Set(1'000'000);
        engine::Renderer::SetCurrent(&recorder);
        // The panel's pictures come from a resource folder of the benchmark's own.
        if (!std::getenv("GAME_RESOURCE_DIR")) {
            char folder[] = "/tmp/may-bench-res-XXXXXX";
            if (mkdtemp(folder)) {
                WritePanelPictures(folder);
                setenv("GAME_RESOURCE_DIR", folder, 1);
            }
        }
        GameCanvas::Initialize();
        GameCanvas::w = TheScene().w;
        GameCanvas::h = TheScene().h;
        ScreenManager::Instance().Init();
        ScreenManager::instance->w = TheScene().w;
        ScreenManager::instance->h = TheScene().h;
        MyFont::Init();
        TextCache::SetEnabled(true);
        BuildMap();
        BuildIcons();
        BuildEntities();
        BuildHud();
        residentAfterLoad = ResidentMb();
        for (int i = 0; i < 5; ++i) Tick();
    }

    void BuildMap() {
        auto t = std::make_shared<MapTemplate>();
        t->id = 1;
        t->row = kRows;
        t->column = kColumns;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) t->data += (r >= kRows - 3 || (r % 5 == 0 && c % 7 < 3)) ? u'1' : u'0';
        t->ParseTiles();
        t->imgsBgr = {0, 1, 2};
        t->colorsBgr = {{{120, 180, 240}, {90, 150, 90}, {70, 120, 70}, {50, 90, 50}}};
        t->imgBgr = Picture(kColumns * Map::size, kRows * Map::size, 0x6B4A2BFFu);
        for (int id = 0; id < 3; ++id) Map::imgBgrs[id] = Picture(256, 120 + 40 * id, 0x305030FFu + (id << 24));
        Map::template_ = t;
        Map::mapId = 1;
        Map::row = kRows;
        Map::column = kColumns;
        Map::maps = t->datas;
        Map::width = Map::size * kColumns;
        Map::height = Map::size * kRows;
    }

    void BuildIcons() {
        GraphicManager& icons = GraphicManager::instance();
        for (int id = 9000; id < 9010; ++id) icons.images[id] = Picture(50, 90, 0xE0B040FFu);
        for (int id = 3000; id < 3005; ++id) icons.images[id] = Sprite(60, 45, 0xC03030FFu);
        for (int id = 501; id < 504; ++id) icons.images[id] = Sprite(48, 48, 0x80FFFFFFu);
        icons.images[700] = Picture(60, 60, 0x4040C0FFu);
        auto wolf = std::make_shared<MonsterTemplate>();
        wolf->id = 1;
        wolf->name = u"Sói xám";
        wolf->iconsMove = {3000, 3001, 3002};
        wolf->iconInjure = 3003;
        wolf->iconAttack = 3004;
        wolf->w = 60;
        wolf->h = 45;
        // Installing a table saves its record: the benchmark keeps them in a folder of its own.
        if (!std::getenv("GAME_DATA_DIR")) {
            char folder[] = "/tmp/may-bench-XXXXXX";
            if (mkdtemp(folder)) setenv("GAME_DATA_DIR", folder, 1);
        }
        MonsterManager& monsters = MonsterManager::instance();
        MonsterManager::Tables monsterTables = monsters.MonsterTables();
        monsterTables.monsterTemplates.Add(1, wolf);
        monsters.SetMonsterTemplates(0, std::move(monsterTables));
        EffectManager& looks = EffectManager::instance();
        EffectManager::Tables effectTables = looks.Effects();
        effectTables.effectImages.Add(10, std::make_shared<EffectImage>(10, 0, 0, 80, std::vector<int>{501, 502, 503}));
        looks.SetEffects(0, std::move(effectTables));
    }

    static std::shared_ptr<Player> Character(int i) {
        auto p = std::make_shared<Player>();
        p->id = 100 + i;
        p->name = u"Người chơi " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
        p->x = 200 + (i * 83) % (kColumns * Map::size - 400);
        p->y = (kRows - 3) * Map::size;
        p->hp = p->maxHp = 1000;
        p->medal = -1;
        p->body = std::make_shared<Frame>();
        p->body->template_ = std::make_shared<FrameTemplate>();
        p->body->icon = 9000 + i % 10;
        p->SetStatus(i % 3 == 0 ? PlayerStatus::RUN : PlayerStatus::STAND);
        return p;
    }

    void AddFlyText(int i) {
        auto text = std::make_shared<FlyText>();
        text->myFont = i % 2 ? MyFont::text_fly_red : MyFont::text_fly_yellow;
        text->text = u"-" + std::u16string(1, static_cast<char16_t>(u'1' + i % 9)) + u".234";
        text->x = Player::me->x - 600 + (i * 37) % 1200;
        text->y = Player::me->y - 100 - (i * 13) % 300;
        text->dy = -1;
        text->limitTime = 25 + i % 25;
        screen().flyTexts.push_back(text);
    }

    void BuildEntities() {
        GameScreen& s = screen();
        Player::me = Character(0);
        Player::me->x = kColumns * Map::size / 2;
        for (int i = 1; i <= TheScene().players; ++i) s.players.push_back(Character(i));
        for (int i = 0; i < kMonsters; ++i) {
            auto m = std::make_shared<Monster>(1);
            m->id = 1000 + i;
            m->x = m->xFirst = 100 + (i * 41) % (kColumns * Map::size - 200);
            m->y = m->yFirst = (kRows - 3) * Map::size;
            m->hp = m->hpShow = m->maxHp = 500;
            s.monsters.push_back(m);
        }
        for (int i = 0; i < kEffects; ++i)
            if (auto loop = EffectLoop::At(10, 1 << 20, Player::me->x - 660 + (i * 13) % 1320,
                                           Player::me->y - (i * 7) % 500, 3, 0))
                s.effects.push_back(std::move(loop));
        for (int i = 0; i < kFlyTexts; ++i) AddFlyText(i);
        s.LoadCamera(Player::me->x, Player::me->y);
        s.cmx = s.cmxTo;
        s.cmy = s.cmyTo;
    }

    void BuildHud() {
        GameScreen& s = screen();
        s.imgBar = Picture(380, 110, 0x202830FFu);
        s.imgBarHp = Picture(220, 14, 0xD03030FFu);
        s.imgBarMp = Picture(200, 14, 0x3050D0FFu);
        s.imgBarFocus = Picture(380, 110, 0x202830FFu);
        s.imgBgrTask = Picture(380, 120, 0x20283080u);
        s.imgDoubleArrow = Picture(40, 40, 0xFFFFFFFFu);
        GameScreen::imgLineSkill = Picture(300, 300, 0xFFFFFF40u);
        for (Command* b : {static_cast<Command*>(s.cmdChat.get()), s.cmdArea.get(), s.cmdGift.get(), s.cmdBag.get(),
                           s.cmdClan.get(), s.cmdMess.get(), static_cast<Command*>(s.cmdOption.get()),
                           static_cast<Command*>(s.cmdLogout.get()), static_cast<Command*>(s.cmdTask.get()),
                           static_cast<Command*>(s.cmdBean.get()), s.cmdAttack.get(),
                           static_cast<Command*>(s.cmdChangeFocus.get()), static_cast<Command*>(s.cmdCapsule.get())})
            b->image = b->imageFocus = b->imageClick = Picture(b->w, b->h, 0x4070A0FFu);
        CmdAuto::imgOn = CmdAuto::imgOff = Picture(90, 90, 0x40A070FFu);
        CmdSkill::imgBgr = CmdSkill::imgCooldown = Picture(90, 90, 0x505050C0u);
        for (size_t i = 0; i < s.keySkills.size(); ++i) {
            auto skill = std::make_shared<Skill>();
            skill->template_->iconId = {700};
            skill->isPaintCanNotUse = i % 2 == 1;
            skill->timeCanUse = engine::Clock::NowMillis() + 5000;
            s.keySkills[i]->skill = skill;
        }
        Player::me->monsterFocus = s.monsters[0];
        auto task = std::make_shared<Task>();
        task->subTasks = {TaskSub{u"Diệt 10 con sói xám ở đồi phía đông của làng", -1, 10, u""}};
        Player::me->task = task;
    }

    engine::RecordingRenderer recorder{TheScene().w, TheScene().h};
    MyGraphics g;
};

// One opaque copy of a window-sized picture onto the software backend.
class WindowCopy {
public:
    WindowCopy() : picture(TheScene().w, TheScene().h) {
        for (uint32_t& pixel : picture.MutablePixels()) pixel = 0x3A6EA5FFu;
        picture.Commit();
    }
    void Draw(engine::Renderer& backend) {
        const int w = TheScene().w, h = TheScene().h;
        backend.DrawTexture(picture, engine::Rect{0, 0, w, h},
                            engine::FRect{0, 0, static_cast<float>(w), static_cast<float>(h)});
    }

private:
    engine::Texture picture;
};

// Keeps every primitive of a frame with the texture it draws, to send them again straight to
// another backend: what the paint would cost with no game code around the engine.
class CapturingRenderer : public engine::Renderer {
public:
    struct Primitive {
        engine::Texture* texture;  // null for a fill
        engine::Rect src;
        engine::FRect dst;
        int flip;
        double angle;
        float pivotX, pivotY;
        engine::Color color;
        bool clipped;
        engine::Rect clip;
    };
    void DrawTexture(engine::Texture& texture, const engine::Rect& src, const engine::FRect& dst, int flip,
                     double angle, float pivotX, float pivotY, engine::Color tint) override {
        primitives.push_back({&texture, src, dst, flip, angle, pivotX, pivotY, tint, clipped_, clip_});
    }
    void FillRect(const engine::FRect& rect, engine::Color color) override {
        primitives.push_back({nullptr, {}, rect, 0, 0, 0, 0, color, clipped_, clip_});
    }
    void SetClip(const engine::Rect* clip) override {
        clipped_ = clip != nullptr;
        if (clip) clip_ = *clip;
    }
    void DrawText(const engine::Font&, const std::string&, float, float, engine::Color) override { ++texts; }
    void Clear(engine::Color) override {}
    void Present() override {}
    int Width() const override { return TheScene().w; }
    int Height() const override { return TheScene().h; }

    // The primitives again on the backend, in order, with their clips.
    void Replay(engine::Renderer& backend) const {
        backend.Clear(engine::Color{0, 0, 0, 255});
        bool clipped = false;
        for (const Primitive& p : primitives) {
            if (p.clipped) {
                backend.SetClip(&p.clip);
                clipped = true;
            } else if (clipped) {
                backend.SetClip(nullptr);
                clipped = false;
            }
            if (p.texture)
                backend.DrawTexture(*p.texture, p.src, p.dst, p.flip, p.angle, p.pivotX, p.pivotY, p.color);
            else
                backend.FillRect(p.dst, p.color);
        }
        if (clipped) backend.SetClip(nullptr);
    }
    std::vector<Primitive> primitives;
    int texts = 0;

private:
    bool clipped_ = false;
    engine::Rect clip_{};
};

void BM_Update(benchmark::State& state) {
    BusyScreen& busy = BusyScreen::Get();
    busy.ShowBag(false);
    for (auto _ : state) busy.Tick();
}

void BM_FullWindowCopy(benchmark::State& state) {
    engine::SoftwareRenderer soft(TheScene().w, TheScene().h);
    WindowCopy copy;
    for (auto _ : state) {
        copy.Draw(soft);
        soft.ReadPixel(0, 0);
    }
}

// state.range(0): the panel open on the bag (1) or closed (0).
void BM_PaintSoftware(benchmark::State& state) {
    BusyScreen& busy = BusyScreen::Get();
    busy.ShowBag(state.range(0) != 0);
    engine::SoftwareRenderer soft(TheScene().w, TheScene().h);
    for (auto _ : state) {
        busy.Paint(soft);
        soft.ReadPixel(0, 0);
    }
}

void BM_PaintRecording(benchmark::State& state) {
    BusyScreen& busy = BusyScreen::Get();
    busy.ShowBag(state.range(0) != 0);
    engine::RecordingRenderer recorder(TheScene().w, TheScene().h);
    for (auto _ : state) {
        recorder.ClearRecord();
        busy.Paint(recorder);
    }
    state.counters["primitives"] = static_cast<double>(recorder.Draws().size());
}

// The figures of one frame: update, paint on the software backend, their share of the budget,
// the paint as a number of opaque window copies, and the paint over the same primitives sent
// straight to the engine. state.range(0): the panel open on the bag.
void BM_Frame(benchmark::State& state) {
    BusyScreen& busy = BusyScreen::Get();
    busy.ShowBag(state.range(0) != 0);
    CapturingRenderer straight;
    busy.Paint(straight);
    engine::SoftwareRenderer soft(TheScene().w, TheScene().h);
    WindowCopy copy;
    busy.Paint(soft);
    straight.Replay(soft);
    copy.Draw(soft);
    using Clock = std::chrono::steady_clock;
    Clock::duration update{}, paint{}, raw{}, window{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        busy.Tick();
        const auto t1 = Clock::now();
        busy.Paint(soft);
        soft.ReadPixel(0, 0);
        const auto t2 = Clock::now();
        straight.Replay(soft);
        soft.ReadPixel(0, 0);
        const auto t3 = Clock::now();
        copy.Draw(soft);
        soft.ReadPixel(0, 0);
        update += t1 - t0;
        paint += t2 - t1;
        raw += t3 - t2;
        window += Clock::now() - t3;
    }
    const double n = static_cast<double>(state.iterations());
    const auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
    const double updateMs = ms(update), paintMs = ms(paint), rawMs = ms(raw), windowMs = ms(window);
    state.counters["update_ms"] = updateMs;
    state.counters["paint_ms"] = paintMs;
    state.counters["budget_pct"] = 100.0 * (updateMs + paintMs) / kBudgetMs;
    state.counters["paint_budget_pct"] = 100.0 * paintMs / kBudgetMs;
    state.counters["window_copies"] = paintMs / windowMs;
    state.counters["engine_ms"] = rawMs;
    state.counters["paint_over_engine"] = paintMs / rawMs;
    state.counters["primitives"] = static_cast<double>(straight.primitives.size() + straight.texts);
    state.counters["rss_mb_after_load"] = busy.residentAfterLoad;
}

// Under callgrind: a fixed number of painted frames, instructions collected only while painting
// (run with --collect-atstart=no). state.range(0): the panel open on the bag.
void BM_PaintInstructions(benchmark::State& state) {
#ifdef GAME_BENCH_CALLGRIND
    if (!RUNNING_ON_VALGRIND) {
        state.SkipWithError("runs under callgrind only (scripts/paint-instructions.sh)");
        return;
    }
    BusyScreen& busy = BusyScreen::Get();
    busy.ShowBag(state.range(0) != 0);
    engine::SoftwareRenderer soft(TheScene().w, TheScene().h);
    busy.Paint(soft);  // uploads and caches filled outside the count
    for (auto _ : state) {
        for (int i = 0; i < kCallgrindFrames; ++i) {
            busy.Tick();
            CALLGRIND_TOGGLE_COLLECT;
            busy.Paint(soft);
            soft.ReadPixel(0, 0);
            CALLGRIND_TOGGLE_COLLECT;
        }
    }
    state.counters["frames"] = kCallgrindFrames;
#else
    state.SkipWithError("built without valgrind's headers");
#endif
}

// Under callgrind: the same number of opaque window copies, collected alone, for the paint's
// multiple of them in instructions.
void BM_WindowCopyInstructions(benchmark::State& state) {
#ifdef GAME_BENCH_CALLGRIND
    if (!RUNNING_ON_VALGRIND) {
        state.SkipWithError("runs under callgrind only (scripts/paint-instructions.sh)");
        return;
    }
    engine::SoftwareRenderer soft(TheScene().w, TheScene().h);
    WindowCopy copy;
    copy.Draw(soft);  // the upload outside the count
    for (auto _ : state) {
        for (int i = 0; i < kCallgrindFrames; ++i) {
            CALLGRIND_TOGGLE_COLLECT;
            copy.Draw(soft);
            soft.ReadPixel(0, 0);
            CALLGRIND_TOGGLE_COLLECT;
        }
    }
    state.counters["frames"] = kCallgrindFrames;
#else
    state.SkipWithError("built without valgrind's headers");
#endif
}

BENCHMARK(BM_Update)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullWindowCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSoftware)->ArgName("bag")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintRecording)->ArgName("bag")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->ArgName("bag")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PaintInstructions)->ArgName("bag")->Arg(0)->Arg(1)->Iterations(1);
BENCHMARK(BM_WindowCopyInstructions)->Iterations(1);

}  // namespace

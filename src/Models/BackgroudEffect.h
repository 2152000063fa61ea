#pragma once
// One kind of weather over the whole map: leaves or snow that fall, land on solid tiles, lie there
// for a while and start again from the top. Every third particle falls in front of the bodies and
// never lands; the others fall behind them.
#include <memory>
#include <vector>

class Image;
class MyGraphics;

class BackgroudEffect {
public:
    // The weather of the current map, emptied at every map load.
    static std::vector<std::shared_ptr<BackgroudEffect>> effects;
    // The sprite sheet, shared by all instances: the last instance made loads its own kind's.
    static std::shared_ptr<Image> imgLacay;

    // At the end of a map load: snow on the PC build with full graphics, otherwise nothing.
    static void CreateBgrEffect(int mapId);
    static void addEffect(int id);
    static void updateEff();
    static void paintBackAll(MyGraphics& g);
    static void paintFrontAll(MyGraphics& g);
    static void ResetForTests();

    explicit BackgroudEffect(int typeS);

    void update();
    void paintBack(MyGraphics& g);
    void paintFront(MyGraphics& g);
    void paintLacay1(MyGraphics& g, const std::shared_ptr<Image>& img);
    void paintLacay2(MyGraphics& g, const std::shared_ptr<Image>& img);

    // Whether the kind has particles; other kinds do nothing.
    bool HasParticles() const { return sum > 0; }
    // Frames in the kind's sheet (0 for a kind without particles).
    static int FrameCount(int kind);

    std::vector<int> x, y;
    std::vector<int> vx, vy;
    int sum = 0;
    int typeEff = 0;
    int xx = 0, waterY = 0;
    std::vector<int> frame;
    std::vector<int> t;
    std::vector<bool> activeEff;

private:
    void Respawn(size_t i);
    void PaintLayer(MyGraphics& g, const std::shared_ptr<Image>& img, bool front);
};

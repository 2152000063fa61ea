/*
 * Shows queued chat messages one at a time, the front of the queue being the one on screen. update
 * does the timing and scrolling and removes finished messages; Paint only draws the current state.
 * Whenever the front is removed, NextMessage must follow, so that the next one starts with a fresh
 * clock and position.
 */
#include "Models/TextGlobal.h"

#include <exception>

#include "Commons/Utils.h"
#include "Engine/Log.h"
#include "Models/BannerLine.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "GraphicCustoms/Canvas.h"
#include "GraphicCustoms/PictureCache.h"

std::shared_ptr<Image> TextGlobal::imgBgr;
bool TextGlobal::imagesLoaded = false;

void TextGlobal::LoadImages() {
    if (imagesLoaded) return;
    // Set before loading, so a failed load is not tried again.
    imagesLoaded = true;
    imgBgr = PictureCache::Load("MainImages/GameScrs/img_bgr_chat_global.png");
}

void TextGlobal::ResetForTests() {
    imagesLoaded = false;
    imgBgr.reset();
}

TextGlobal::TextGlobal(int screenWidth) {
    LoadImages();
    w = Image::getImageWidth(imgBgr);
    h = Image::getImageHeight(imgBgr);
    x = (screenWidth - w) / 2;
    xText = x + 80;
    y = 125;
}

void TextGlobal::NextMessage() {
    xText = x + 80;
    // Zero means not yet timed; update stamps it when the message first comes up, so waiting in
    // the queue costs no showing time.
    last = 0;
}

void TextGlobal::DropBeyondLimit() {
    while (infos.size() > MAX_QUEUE) {
        infos.pop_front();
        NextMessage();
    }
}

void TextGlobal::AddInfo(std::shared_ptr<BannerLine> row) {
    if (!row) return;
    infos.push_back(std::move(row));
    DropBeyondLimit();
}

void TextGlobal::update() {
    DropBeyondLimit();
    if (infos.empty()) return;
    const int64_t now = Utils::CurrentTimeMillis();
    if (last == 0) last = now;
    if (now - last <= SHOW_MILLIS) return;
    const BannerLine* row = infos.front().get();
    const int mw = row && MyFont::text_white ? MyFont::text_white->GetWidth(row->Text()) : 0;
    // w - 85 is the width Paint clips to. Shorter text leaves once its time is up. Longer text
    // moves 4 pixels an update until its right end passes x + 150: a width of 400 takes 83
    // updates.
    if (mw > w - 85) {
        xText -= SCROLL_STEP;
        if (xText + mw >= x + 150) return;
    }
    infos.pop_front();
    NextMessage();
}

void TextGlobal::Paint(MyGraphics& g) {
    g.Reset();
    if (infos.empty()) return;
    try {
        const BannerLine* row = infos.front().get();
        g.DrawImage(imgBgr, x, y);
        const int avatar = row ? row->SenderAvatar() : GraphicManager::NO_ICON;
        if (avatar != GraphicManager::NO_ICON)
            GraphicManager::instance().Draw(g, avatar, x + 15, y + 62, 0, StaticObj::BOTTOM_LEFT);
        const std::u16string* sender = row ? row->SenderName() : nullptr;
        if (sender && MyFont::text_yellow)
            MyFont::text_yellow->DrawString(g, *sender, x + 80, y + 8, 0, MyFont::text_grey);
        // Keeps scrolling text from running over the avatar.
        g.SetClip(x + 80, y, w - 85, h);
        if (row && MyFont::text_mini_white)
            MyFont::text_mini_white->DrawString(g, row->Text(), xText, y + 38, 0, MyFont::text_mini_grey);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("world-chat banner: ") + e.what());
    }
    // Outside the try, so it also runs after a draw that threw.
    g.Reset();
}

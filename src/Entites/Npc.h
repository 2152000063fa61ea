#pragma once
// A non-player character standing on the map: animated from its template, with its name, the
// target marker, the task marker and its chat bubble.
#include <memory>
#include <string>

#include "Entites/Entity.h"
#include "Entites/NpcTemplate.h"

class ChatBubble;
class Image;

class Npc : public Entity {
public:
    // NPCs of this template are never drawn.
    static constexpr int HIDDEN_TEMPLATE_ID = 3;

    static std::shared_ptr<Image> imgQuesion;
    // Loads the task marker once; the constructor calls it.
    static void LoadImages();
    static void ResetForTests();

    Npc();

    // Takes the body size from the template.
    void Init();
    void AddChatInfo(const std::u16string& info);
    void Update() override;
    void Paint(MyGraphics& g) override;

    std::shared_ptr<NpcTemplate> template_;
    int tick = 0;
    // None while no screens are made to draw one.
    std::shared_ptr<ChatBubble> chatInfo;

private:
    static bool imagesLoaded;
    // Whether the own character's current task step leads to this NPC.
    bool IsTaskTarget() const;
};

#pragma once
// What the characters and NPCs need of the screens above them: a speech bubble of the kind the
// screens draw, closing the panel, the wait box while a map change is asked for, a line of the
// own character's notices, whether a character is in the own team's list, and the screen width a
// mount flies in from. The screen manager implements it; when one is made it installs the lookup
// of the one manager, so the world asks the screens there are without reaching up for them.
#include <memory>
#include <string>

class ChatBubble;

class WorldScreens {
public:
    virtual ~WorldScreens() = default;

    // The one screen manager, or null before it is made.
    static WorldScreens* Current() { return find ? find() : nullptr; }
    static inline WorldScreens* (*find)() = nullptr;

    // A new, empty bubble for a character or an NPC.
    virtual std::shared_ptr<ChatBubble> MakeChatBubble() = 0;
    // The panel closes (a fusion locks the own character's input).
    virtual void ClosePanel() = 0;
    // The wait box, until the server's answer to a map change lifts it.
    virtual void ShowWait() = 0;
    // A line of the own character's notices, of the notice line's type.
    virtual void AddInfo(const std::u16string& info, int type) = 0;
    // The character of that id is one of the own team's members.
    virtual bool IsTeamMate(int playerId) const = 0;
    // The screen width taken when the manager was made.
    virtual int ScreenWidth() const = 0;
};

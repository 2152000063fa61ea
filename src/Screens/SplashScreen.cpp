#include "Screens/SplashScreen.h"

#include "Games/GameCanvas.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Screens/ScreenManager.h"

void SplashScreen::Paint(MyGraphics& g) {
    g.SetColor(0);
    g.FillRect(0, 0, GameCanvas::w, GameCanvas::h);
    screenManager->PaintLoading(g);
}

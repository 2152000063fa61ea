/*
 * Fills the canvas with colour 0, then draws the manager's loading animation over it.
 */
#include "Screens/SplashScreen.h"

#include "GraphicCustoms/MyGraphics.h"
#include "Screens/ScreenManager.h"
#include "GraphicCustoms/Canvas.h"

void SplashScreen::Paint(MyGraphics& g) {
    g.SetColor(0);
    g.FillRect(0, 0, Canvas::w, Canvas::h);
    screenManager->PaintLoading(g);
}

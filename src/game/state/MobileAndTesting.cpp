/*
 * Derives both switches from request flags; touch is the default and targets 60 fps.
 */
#include "game/state/MobileAndTesting.h"

#include "platform/Application.h"

void MobileAndTesting::onCreate() {
    isTesting = false;
    isMobile = !desktopRequested;
    if (testingRequested) isTesting = true;
}

void MobileAndTesting::onStart() {
    if (isMobile) pf::Application::setTargetFrameRate(60);
}

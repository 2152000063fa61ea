/*
 * Closes the session and puts back the static state tied to it.
 */
#include "Screens/SessionReset.h"

#include "Entites/Player.h"
#include "Models/TabPanel.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Services/Service.h"

namespace SessionReset {

void EndSession() {
    // Session and server manager are tested separately, so the flags below are reset even when
    // both are null.
    if (Service::session) Service::session->Close();
    if (ServerManager::instance) ServerManager::instance->ForgetReplies();
    Session::isStopReadMessage = false;
    Player::isLoadingMap = false;
    Player::isLogin = false;
    Player::isChangingMap = false;
    Player::isLockKey = false;
    TabPanel::ResetNames();
}

}  // namespace SessionReset

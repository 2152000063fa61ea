#include "Entites/Player.h"

std::shared_ptr<Player> Player::me;
std::atomic<bool> Player::isLoadingMap{false};
bool Player::isLogin = false;
bool Player::isMoveUp = false;
bool Player::isMoveDown = false;
bool Player::isMoveLeft = false;
bool Player::isMoveRight = false;

void Player::ResetStatics() {
    me.reset();
    isLoadingMap = false;
    isLogin = false;
    isMoveUp = isMoveDown = isMoveLeft = isMoveRight = false;
}

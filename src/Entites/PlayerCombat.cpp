// Targeting and skill use of a character. The automatic target search, the running skill
// animation and the projectile come with the combat code; until then a character neither
// searches nor plays skill steps.
#include "Entites/Player.h"

void Player::SearchFocus() {}

void Player::UpdateSkill() {}

void Player::UpdateDart() {}

#pragma once
// Hands the social panels to the screens that open them without knowing them (the album's item
// popup); start-up calls it once.

void linkSocialScreens();

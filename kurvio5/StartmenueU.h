#pragma once
// The start window of Kurvio5: the title screen "Beliebige Funktionen" and the main menu
// that opens the term explorer.
#include "StartU.h"

// Creates the start window with Kurvio5's texts, picture and menu items.
TfrmStart* StartfensterErzeugen();

// Hides the start window, shows the term explorer modally, shows the start window again.
void TermmenueClick();

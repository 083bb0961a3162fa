#pragma once
// The start window of Kurvio2: the title screen "Lineare Funktionen" and the main menu
// that opens the six parts.
#include "StartU.h"

// Creates the start window with Kurvio2's texts, picture and menu items.
TfrmStart* StartfensterErzeugen();

// Menu handlers: store the part in Teil and open its exercise window.
void Linear1Click();
void Linear2Click();
void Linear3Click();
void Linear4Click();
void Linear5Click();
void menParameterClick();

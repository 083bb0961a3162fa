#pragma once
// The start window of Kurvio3: the title screen "Einfache Funktionstypen" and the main
// menu that opens the explorer of each of the four function types.
#include "StartU.h"

// Creates the start window with Kurvio3's texts, picture and menu items.
TfrmStart* StartfensterErzeugen();

// Menu handlers: store the type in Teil and open its explorer window.
void Typ1Click();
void Typ2Click();
void Typ3Click();
void Typ4Click();

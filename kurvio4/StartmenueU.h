#pragma once
// The start window of Kurvio4: the title screen "Zuordnen von Funktionstypen" and the
// main menu with the two exercises.
#include "StartU.h"

// Creates the start window with Kurvio4's texts, picture and menu items.
TfrmStart* StartfensterErzeugen();

// Menu handlers: open "Term – Graph" and "Typ – Formel".
void Typ1Click();
void Typ2Click();

#pragma once
// The start window of Kurvio1: the title screen "Einstieg Funktionen" and one menu item
// per scenario.
#include "StartU.h"

// Creates the start window with Kurvio1's texts, picture and menu items.
TfrmStart* StartfensterErzeugen();

// Creates every window of the program once, the start window first; frees them all, the
// start window last. With StartZuerstZeigen the start window is on the screen before the
// others are built.
void FensterErzeugen(bool StartZuerstZeigen = false);
void FensterFreigeben();

// Each stores its scenario in Teil, hides the start window, shows the scenario's window
// modally and shows the start window again.
void Einstieg1Click();  // "Wanderweg"
void Einstieg2Click();  // "Diskuswurf"
void Einstieg3Click();  // "Fitnesslauf"
void Einstieg4Click();  // "Rettungshubschrauber"
void Einstieg5Click();  // "Aktienumsatz"

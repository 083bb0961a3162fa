#pragma once
// The desktop tests' step for an exercise window a fixture has already opened.
#include "Bildschirm.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Opens `fenster` again with the program's `maximiert` flag set, as the start window opens
// it on a 1024 x 768 screen, and checks that `unten` (the status bar, or the client area of a
// window without one) lies on its bottom edge.
inline void MaximiertWiederOeffnen(QWidget* fenster, bool& maximiert, QWidget* unten)
{
    fenster->close();
    maximiert = true;
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    PruefeStatusleisteUnten(fenster, unten);
}

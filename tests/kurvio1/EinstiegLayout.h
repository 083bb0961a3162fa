#pragma once
// What both scenario windows show alike: the read-outs, the table box and the status bar
// in the layout's sizes, and "&Drucken" reached from the keyboard.
#include "EinstiegU.h"

#include "PaintBox.h"
#include "Pictures.h"
#include "StatusBar.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

// Checks the sizes of the open window frm, then presses Alt+O, D with the print dialog
// replaced: it must be asked for once.
inline void EinstiegLayoutPruefen(TfrmEinstieg* frm)
{
    EXPECT_EQ(frm->pnlArg->geometry(), QRect(660, 5, 170, 60));
    EXPECT_EQ(frm->pnlFkt->geometry(), QRect(840, 5, 170, 60));
    for (QLabel* l : {frm->lblArgTxt, frm->lblFktTxt})
        EXPECT_EQ(l->y(), 8) << l->objectName().toStdString();
    for (QLabel* l : {frm->lblArg, frm->lblFkt})
        EXPECT_EQ(l->y(), 34) << l->objectName().toStdString();
    EXPECT_EQ(frm->pntTab->geometry(), QRect(662, 312, 346, 336));
    EXPECT_EQ(frm->SBar->height(), 26);
    EXPECT_EQ(frm->SBar->geometry().bottom() + 1, frm->Client->height());

    int druckdialoge = 0;
    const PrintDialogHook vorher = SetPrintDialogHook([&](QPrinter&, QWidget*) {
        ++druckdialoge;
        return false;
    });
    QTest::keyClick(frm, Qt::Key_O, Qt::AltModifier);
    QWidget* menue = QApplication::activePopupWidget();
    if (menue)
        QTest::keyClick(menue, Qt::Key_D);
    SetPrintDialogHook(vorher);
    ASSERT_NE(menue, nullptr) << "Alt+O opens no menu";
    EXPECT_EQ(druckdialoge, 1);
}

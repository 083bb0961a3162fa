// Test entry point: one application object for all tests, pauses not waited, messages
// and beeps caught so nothing blocks.
#include "Application.h"
#include "Pause.h"
#include "Recorders.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    KurvioApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SetPauseScale(0);
    InstallTestDefaults();
    return RUN_ALL_TESTS();
}

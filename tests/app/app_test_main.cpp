// The widget tests run inside one application object, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "program.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    lumivo::app::setUpApplication();
    return RUN_ALL_TESTS();
}

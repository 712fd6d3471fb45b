// A test entry point that runs the test object under the game's own application object.
#pragma once

#include "platform/controls/Application.h"

#include <QTest>

#define VEKSO_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char** argv)                                                                 \
    {                                                                                               \
        TApplication application(argv[0]);                                                         \
        TestObject test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                     \
    }

#pragma once

#include "clock/Form1.h"
#include "support/FakePlatform.h"

#include <QtTest>

// Starts the program and waits until its main window is the active one.
inline void startActive(FakeProgram& fake) {
    fake.program->start();
    QVERIFY(QTest::qWaitForWindowActive(&fake.program->form1()));
}

// Moves from another of the program's windows back to the main window.
inline void activateMain(FakeProgram& fake) {
    fake.program->form1().activateWindow();
    QTRY_VERIFY(fake.program->form1().isActiveWindow());
}

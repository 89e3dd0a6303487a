/*
 * Builds the program on the fakes, which are declared before it and so are destroyed after it; the
 * log path is asked of the running program.
 */
#include "support/FakePlatform.h"

#include <QFile>

FakeProgram::FakeProgram()
    : platform{wallClock, monotonic, sound, browser, end, logDir.path()},
      program(std::make_unique<Program>(platform)) {}

FakeProgram::~FakeProgram() = default;

QString FakeProgram::logPath() const {
    return program->log().currentFilePath();
}

QByteArray FakeProgram::logBytes() const {
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

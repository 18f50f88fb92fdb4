// Waiting for the error box, which opens without blocking the caller.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace sd::test {

// The application-modal box once it is open, or null after timeoutMs.
inline QMessageBox* waitForErrorBox(int timeoutMs = 5000)
{
    QMessageBox* box = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr;
        },
        timeoutMs);
    return opened ? box : nullptr;
}

} // namespace sd::test

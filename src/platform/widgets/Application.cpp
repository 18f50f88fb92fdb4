#include "Application.h"

#include "platform/core/ErrorText.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace sd {

namespace {

void showException(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorBox(QObject::tr("Unknown error"));
    }
}

} // namespace

QString applicationTitle()
{
    return QStringLiteral("Shut Down");
}

QMessageBox* showErrorBox(const QString& message)
{
    const QString text = QString::fromStdString(errorBoxText(message.toStdString()));
    auto* box = new QMessageBox(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok,
                                QApplication::activeWindow());
    // The message carries the system's own words; markup in them is shown as typed.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return box;
}

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        showException(std::current_exception());
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("shutdown-timer"));
    setApplicationVersion(QStringLiteral(SHUTDOWN_VERSION));
    // Not setApplicationDisplayName: Qt would append it to every window title.
    setDesktopFileName(QStringLiteral("shutdown-timer"));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
    }
    return false;
}

} // namespace sd

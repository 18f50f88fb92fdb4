#include "Application.h"

#include "platform/core/ErrorText.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace sd {

namespace {

QString& title()
{
    static QString value = QStringLiteral("Shut Down");
    return value;
}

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
    return title();
}

void setApplicationTitle(const QString& value)
{
    title() = value;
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
    setApplicationVersion(QStringLiteral("1.0.0"));
    // Not setApplicationDisplayName: Qt would append it to every window title.
    setDesktopFileName(QStringLiteral("shutdown-timer"));
    setApplicationTitle(QStringLiteral("Shut Down"));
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

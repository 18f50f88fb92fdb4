#include "Application.h"

#include "platform/core/ErrorText.h"
#include "platform/text/QtOutsideText.h"
#ifdef _WIN32
#include "platform/widgets/WindowsColours.h"
#endif

#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <exception>
#include <string>

namespace sd {

namespace {

// The most of a message the box shows. The system's reasons inside it have
// bounds of their own; this one holds whatever else reaches the box.
constexpr std::size_t MostCharactersShown = 1000;

// The error box, kept on its screen: the message is one paragraph, and where
// even that is too tall for the screen (a small screen, a large font) it is
// cut until the box fits, its OK button with it.
class ErrorBox final : public QMessageBox
{
public:
    ErrorBox(const QString& message, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, applicationTitle(), QString(), QMessageBox::Ok,
                      parent),
          m_message(message.toStdString())
    {
        // The message carries the system's own words; markup in them is shown as typed.
        setTextFormat(Qt::PlainText);
        setText(shown(MostCharactersShown));
    }
    Q_DISABLE_COPY_MOVE(ErrorBox)

protected:
    void showEvent(QShowEvent* event) override
    {
        // The box takes its size for its text only as it is shown.
        QMessageBox::showEvent(event);
        if (fitScreen())
            adjustPosition(parentWidget());
    }

private:
    QString shown(std::size_t characters) const
    {
        return QString::fromStdString(errorBoxText(outsideText(m_message, characters)));
    }

    // Cuts the text until the box, with a window frame around it, is no taller
    // than the screen's free area. True when it had to.
    bool fitScreen()
    {
        const int room = screen()->availableGeometry().height() -
                         style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        if (height() <= room)
            return false;
        std::size_t fits = 0;
        std::size_t tooTall = MostCharactersShown;
        while (tooTall - fits > 1) {
            const std::size_t middle = fits + (tooTall - fits) / 2;
            setText(shown(middle));
            if (height() <= room)
                fits = middle;
            else
                tooTall = middle;
        }
        setText(shown(fits));
        return true;
    }

    std::string m_message;
};

void showException(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        //: An error box's text for a failure that carries no text of its own
        showErrorBox(Application::tr("Unknown error"));
    }
}

// What has to be settled before Qt starts.
char** beforeQt(int argc, char** argv)
{
#ifdef _WIN32
    followWindowsColours(argc, argv);
#else
    Q_UNUSED(argc)
#endif
    return argv;
}

} // namespace

QString applicationTitle()
{
    //: The program's name, on the task bar and as the caption of its error boxes; as in
    //: the menu entry
    return Application::tr("Shut Down");
}

QMessageBox* showErrorBox(const QString& message)
{
    auto* box = new ErrorBox(message, QApplication::activeWindow());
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

void nameProgram(QCoreApplication& app)
{
    app.setApplicationName(QStringLiteral("shutdown-timer"));
    app.setApplicationVersion(QStringLiteral(SHUTDOWN_VERSION));
}

Application::Application(int& argc, char** argv) : QApplication(argc, beforeQt(argc, argv))
{
    nameProgram(*this);
    // Not setApplicationDisplayName: Qt would append it to every window title.
    setDesktopFileName(QStringLiteral("shutdown-timer"));
#ifdef _WIN32
    fitWindowsColours(*this);
#endif
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
    }
    return false;
}

} // namespace sd

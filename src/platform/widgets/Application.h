// The application object: its title, and the error box for errors that
// escape an event handler.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

class QMessageBox;

namespace sd {

// The title shown on the task bar and as the caption of error boxes.
QString applicationTitle();

// The program's name and version, as --version prints them; for an
// application with a window or without one.
void nameProgram(QCoreApplication& app);

// The modal error box: the message as one paragraph (with a full stop added
// by the usual rule), captioned with the application title, cut where it would
// not fit on the screen. It does not block: the program, its timer included,
// goes on while the box is open.
QMessageBox* showErrorBox(const QString& message);

// Runs a handler; an error escaping it is shown in the error box.
void runGuarded(const std::function<void()>& handler);

// A slot that runs handler guarded, for connecting to any signal.
template <typename Handler> auto guarded(Handler handler)
{
    return [handler = std::move(handler)] { runGuarded(handler); };
}

class Application final : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // Errors escaping any event are shown in the error box.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace sd

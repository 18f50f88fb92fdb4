// The program's button on the task bar, where the desktop can draw how far
// the countdown has come.
#pragma once

#include <QObject>
#include <memory>

class QWidget;

namespace sd {

class TaskbarButton : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // done: the part of the armed period gone by, from 0 to 1.
    virtual void showProgress(double done) = 0;
    virtual void hideProgress() = 0;
    // The window whose button it is, where the system marks buttons by window.
    virtual void setMainWindow(QWidget* window) { Q_UNUSED(window) }
};

// For where the task bar draws no progress.
class NoTaskbarButton final : public TaskbarButton
{
    Q_OBJECT
public:
    using TaskbarButton::TaskbarButton;
    void showProgress(double) override {}
    void hideProgress() override {}
};

// The task-bar button of the platform the program runs on.
std::unique_ptr<TaskbarButton> createSystemTaskbarButton();

} // namespace sd

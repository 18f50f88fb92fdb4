// How far the armed countdown has come, on the program's task-bar button:
// the part of the armed period, from Go to the moment, gone by.
#pragma once

#include "platform/core/DateTime.h"

#include <QObject>

namespace sd {

class Countdown;
class DateServices;
class TaskbarButton;

class TaskbarProgress final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskbarProgress)
public:
    // The button is shown a new value when it has moved by a step at least.
    static constexpr int Steps = 1000;

    TaskbarProgress(const Countdown& countdown, const DateServices& dates, TaskbarButton& button,
                    QObject* parent = nullptr);
    // A program that ends armed leaves no progress on its button.
    ~TaskbarProgress() override;

private:
    void onArmedChanged(bool armed);
    void hide();
    void onWaitingChanged();
    void update();

    const Countdown& m_countdown;
    const DateServices& m_dates;
    TaskbarButton& m_button;
    // When Go was pressed, or the trigger fired.
    UtcTime m_armedAt;
    // The step last shown, or -1.
    int m_shownStep = -1;
};

} // namespace sd

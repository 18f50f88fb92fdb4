// Keeps the window's one-second timer ticking just after each whole second of
// the clock the window reads, so that the time it shows turns with the
// desktop's clock. The timer keeps its period and its handler; when its ticks
// have slipped (the clock was set, the machine was busy or stopped) one tick
// comes from a one-off timer at its place, and the periodic timer starts
// afresh from there. Either way one timer wakes the program once a second.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace sd {

class DateServices;

class TickAligner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TickAligner)
public:
    // timer: the periodic timer, running, its timeout handled by its owner
    // before this sees it; tick: that same handling, for the one-off ticks.
    TickAligner(QTimer& timer, const DateServices& dates, std::function<void()> tick,
                QObject* parent = nullptr);

    // Until the next tick, whichever timer brings it; negative while the
    // periodic timer is stopped, which stops the ticks.
    std::chrono::milliseconds nextTickIn() const;

private:
    void retime();
    void oneOffTick();

    QTimer& m_timer;
    const DateServices& m_dates;
    std::function<void()> m_tick;
    QTimer m_oneOff;
};

} // namespace sd

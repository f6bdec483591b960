#include "Platform/Foundation/TimerQueue.h"
#include "Platform/Qt/QtApplication.h"

#include <QApplication>
#include <QBasicTimer>
#include <QPointer>

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

/// Qt counts milliseconds in an `int`; a longer wait is made of several.
constexpr std::chrono::hours kLongestWait{24};

/// The one Qt timer behind all of ours. Every start makes a new timer, which, unlike the one whose event is being
/// delivered, also fires in a nested loop.
class Alarm final : public QObject {
public:
    using QObject::QObject;

    void ringAfter(std::chrono::milliseconds delay)
    {
        mTimer.start(static_cast<int>(delay.count()), Qt::PreciseTimer, this);
    }

private:
    void timerEvent(QTimerEvent*) override
    {
        mTimer.stop();
        TimerQueue::shared().fireDue();
    }

    QBasicTimer mTimer;
};

} // namespace

void TimerQueue::wakeRunLoopAfter(Duration delay)
{
    static QPointer<Alarm> alarm;
    if (!alarm)
        alarm = new Alarm(&qtApplication());
    alarm->ringAfter(std::chrono::ceil<std::chrono::milliseconds>(std::min<Duration>(delay, kLongestWait)));
}

} // namespace Tavon::Ardenix::Platform

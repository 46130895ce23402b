// Duration entry: the keyboard, the duration label and the pickers' events.
#include "main/Main.h"

#include "controls/ZRButtonSS.h"
#include "controls/ZROption.h"
#include "controls/ZRValueScroll.h"
#include "platform/System.h"
#include "platform/Timer.h"

namespace {
const QChar kEnter(3);
const QChar kReturn(13);
const QChar kEscape(27);
const QChar kSpace(32);
const QChar kClear(0xF739);

// Named keys match only a key text of exactly that one character.
bool isKey(const QString& key, QChar code)
{
    return key.size() == 1 && key.at(0) == code;
}

// The hour, minute and second a time of day makes of them: in-range values
// come back unchanged, others roll over as on a clock.
struct TimeOfDay {
    qint64 hour, minute, second;
};

TimeOfDay timeOfDay(qint64 hour, qint64 minute, qint64 second)
{
    constexpr qint64 day = 24 * 3600;
    // Each part is reduced first, then the sum wraps to a day: 25 h 70 min makes 7800 s, which is
    // 02:10:00, and -1 s makes 23:59:59.
    const qint64 total = ((hour % 24) * 3600 + (minute % day) * 60 + second % day) % day;
    const qint64 positive = total < 0 ? total + day : total;
    return {positive / 3600, positive % 3600 / 60, positive % 60};
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The digits of S without its last `drop` digits, and its last `take` digits after them.
qint64 digits(const QString& s, qsizetype drop, qsizetype take)
{
    // For "93045", digits(s, 4, size) is 9, digits(s, 2, 2) is 30 and digits(s, 0, 2) is 45; an
    // empty head gives 0.
    const QString head = s.left(std::max<qsizetype>(0, s.size() - drop));
    return head.right(take).toLongLong();
}
} // namespace

bool Main::keyDown(const QString& key)
{
    if (platform::commandKeyDown() && key.toLower() == QLatin1String("w")) {
        close();
        return true;
    }
    if (ZRButtonStart->enabled() && (isKey(key, kEnter) || isKey(key, kReturn))) {
        if (ZRButtonStart->IsStarted)
            SubStop();
        else
            SubStart();
        return true;
    }
    // While counting, only space is handled, toggling the pause; other keys return false and go no
    // further.
    if (ZRButtonStart->IsStarted) {
        if (!isKey(key, kSpace))
            return false;
        if (ZRButtonPause->IsON)
            SubResume();
        else
            SubPause();
        return true;
    }
    if (isKey(key, kEscape) || isKey(key, kClear)) {
        KeyValue = 0;
        ZRScrollHour->Reset();
        ZRScrollMinute->Reset();
        ZRScrollSecond->Reset();
        SubLabelTime();
        return true;
    }
    const bool digit = key >= QLatin1String("0") && key <= QLatin1String("9");
    const bool point = key == QLatin1String(".");
    if (digit || point) {
        // A point appends two zeros, moving the typed number up one field: 5 then "." makes 500,
        // which is 05:00, five hours, without seconds and five minutes with them.
        if (point)
            KeyValue = KeyValue * 10;
        digitStep(point ? 0 : key.toLongLong());
    }
    // Other keys land here too and count as handled.
    SubLabelTime();
    TimerKey->reset();
    return true;
}

void Main::digitStep(qint64 digit)
{
    const qint64 bound = ShowSeconds ? 235959 : 1000;
    // Past the bound the typed number starts over with the new digit: without seconds, 1234 then 5
    // gives 5.
    if (KeyValue > bound)
        KeyValue = 0;
    KeyValue = KeyValue * 10 + digit;
    const QString s = QString::number(KeyValue);
    if (!ShowSeconds) {
        // Without seconds, a number below 100 is minutes, capped at 59; otherwise its last two
        // digits are minutes and the rest hours, capped at 23, so 130 gives 1:30.
        if (KeyValue < 100) {
            ZRScrollHour->Set(0);
            ZRScrollMinute->Set(std::min<qint64>(KeyValue, 59));
        } else {
            ZRScrollHour->Set(std::min<qint64>(digits(s, 2, s.size()), 23));
            ZRScrollMinute->Set(std::min<qint64>(digits(s, 0, 2), 59));
        }
        return;
    }
    // With seconds the number fills from the right: 45 is 0:00:45, 3045 is 0:30:45 and 93045 is
    // 9:30:45, with each field capped.
    if (KeyValue < 100) {
        ZRScrollHour->Set(0);
        ZRScrollMinute->Set(0);
        ZRScrollSecond->Set(std::min<qint64>(KeyValue, 59));
    } else if (KeyValue <= 9999) {
        ZRScrollHour->Set(0);
        ZRScrollMinute->Set(std::min<qint64>(digits(s, 2, s.size()), 59));
        ZRScrollSecond->Set(std::min<qint64>(digits(s, 0, 2), 59));
    } else {
        ZRScrollHour->Set(std::min<qint64>(digits(s, 4, s.size()), 23));
        ZRScrollMinute->Set(std::min<qint64>(digits(s, 2, 2), 59));
        ZRScrollSecond->Set(std::min<qint64>(digits(s, 0, 2), 59));
    }
}

void Main::TimerKey_Action()
{
    // When TimerKey fires, the typed number is dropped, so the next digit begins a new entry.
    KeyValue = 0;
    TimerKey->setMode(platform::Timer::Off);
}

void Main::SubLabelTime()
{
    const TimeOfDay t = timeOfDay(ZRScrollHour->Value(), ZRScrollMinute->Value(),
                                  ShowSeconds ? ZRScrollSecond->Value() : 0);
    myLabelTime = twoDigits(t.hour) + QLatin1Char(':') + twoDigits(t.minute);
    if (ShowSeconds)
        myLabelTime += QLatin1Char(':') + twoDigits(t.second);

    // Seconds count only when shown; a zero time disables the start button and sends focus to the
    // minute picker.
    const bool nonZero = t.hour > 0 || t.minute > 0 || (ShowSeconds && t.second > 0);
    if (nonZero) {
        ZRButtonStart->setEnabled(true);
    } else if (!ZRButtonStart->IsStarted) {
        // A countdown that is on keeps its button: it must still be stoppable.
        ZRButtonStart->setEnabled(false);
        ZRScrollMinute->setFocus();
    }
    invalidate();
}

void Main::ZRScroll_ValueChanged(qint64)
{
    SubLabelTime();
}

void Main::ZRScroll_MoveByBackground(bool movable)
{
    MoveByBackground(movable);
}

void Main::ZRScroll_PaintBackground(platform::Graphics& g)
{
    // The pickers get a white backing at alpha 192 when floating and a fully see-through one
    // otherwise.
    g.setColor(platform::Color::rgb(255, 255, 255, IsFloatingWindow ? 192 : 0));
    g.fillRoundRect(0, 0, g.width(), g.height(), 6, 6);
}

// The floor ZR Timer is measured against: a bare Qt Widgets window of the
// same size that, with --count SECONDS, repaints its remaining time once a
// second from a precise timer, and otherwise shows a fixed time and sleeps.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>

class BareWindow : public QWidget {
public:
    explicit BareWindow(qint64 seconds) : remaining_(seconds)
    {
        setFixedSize(340, 120);
        figures_.setPixelSize(64);
        figures_.setBold(true);
    }

    void count()
    {
        clock_.start();
        const qint64 total = remaining_;
        tick_.setTimerType(Qt::PreciseTimer);
        connect(&tick_, &QTimer::timeout, this, [this, total] {
            remaining_ = std::max<qint64>(0, total - clock_.elapsed() / 1000);
            update();
        });
        tick_.start(1000);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 48, 58));
        p.setPen(Qt::white);
        p.setFont(figures_);
        const QString text = QStringLiteral("%1:%2")
                                 .arg(remaining_ / 60, 2, 10, QLatin1Char('0'))
                                 .arg(remaining_ % 60, 2, 10, QLatin1Char('0'));
        p.drawText(rect(), Qt::AlignCenter, text);
    }

private:
    qint64 remaining_;
    QFont figures_;
    QTimer tick_;
    QElapsedTimer clock_;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--count"));
    const bool counting = at >= 0 && at + 1 < args.size();
    BareWindow window(counting ? args.at(at + 1).toLongLong() : 25 * 60);
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    if (counting)
        window.count();
    return app.exec();
}

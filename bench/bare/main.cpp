// The floor ZR Timer is measured against: a bare Qt Widgets window of the
// same size that, with --count SECONDS, repaints its remaining time once a
// second from a precise timer, and otherwise shows a fixed time and sleeps.
// With --tile as well, it also hands itself a 48-pixel window icon of its
// seconds at each of them, through Qt's own call: what the desktop pays for
// an icon that changes every second, as the dock tile's does. (Not --icon:
// Qt takes that option for itself.)
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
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

    void count(bool tile)
    {
        clock_.start();
        const qint64 total = remaining_;
        tick_.setTimerType(Qt::PreciseTimer);
        connect(&tick_, &QTimer::timeout, this, [this, total, tile] {
            remaining_ = std::max<qint64>(0, total - clock_.elapsed() / 1000);
            update();
            if (tile)
                setWindowIcon(seconds());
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
    QIcon seconds() const
    {
        QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
        icon.fill(QColor(232, 232, 232));
        QFont font = figures_;
        font.setPixelSize(24);
        QPainter p(&icon);
        p.setFont(font);
        p.drawText(icon.rect(), Qt::AlignCenter, QString::number(remaining_ % 60));
        p.end();
        return QIcon(QPixmap::fromImage(icon));
    }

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
        window.count(args.contains(QStringLiteral("--tile")));
    return app.exec();
}

#include "TextLayouts.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace platform::TextLayouts {
namespace {
// Enough for the texts of every window and the tile's figures; a run of
// texts that never come back (a changing label) starts over rather than grow.
constexpr int kMostLayouts = 256;

struct LayoutKey {
    QString text;
    QFont font; // resolved for the device's resolution, as the painter's own
    Qt::LayoutDirection direction;

    bool operator==(const LayoutKey&) const = default;
};

size_t qHash(const LayoutKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.direction);
}

using Layouts = QHash<LayoutKey, std::shared_ptr<QTextLayout>>;

Layouts& layouts()
{
    static Layouts kept;
    return kept;
}

// One line of any length, as drawText sets it.
std::shared_ptr<QTextLayout> laidOut(const LayoutKey& key)
{
    auto layout = std::make_shared<QTextLayout>(key.text, key.font);
    QTextOption option;
    option.setTextDirection(key.direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    // Without it the shaped glyphs go at the end of the layout.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}
} // namespace

void draw(QPainter& painter, const QString& text, QPointF baseline)
{
    const LayoutKey key{text, painter.font(), painter.layoutDirection()};
    auto found = layouts().constFind(key);
    if (found == layouts().constEnd()) {
        if (layouts().size() >= kMostLayouts)
            layouts().clear();
        found = layouts().insert(key, laidOut(key));
    }
    const QTextLayout& layout = **found;
    layout.draw(&painter, baseline - QPointF(0, layout.lineAt(0).ascent()));
}

} // namespace platform::TextLayouts

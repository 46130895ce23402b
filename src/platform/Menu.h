#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A menu item of the framework: a name that identifies it (entries of an item
// set share one name and differ by index), a text, a shortcut such as
// "Cmd+S" (Command is Ctrl here), enabled and ticked states and a tag.
class MenuItem : public QObject {
    Q_OBJECT
public:
    enum class Kind { Menu, Item, Quit, ApplicationItem };

    MenuItem(const QString& name, const QString& text, Kind kind = Kind::Item);
    ~MenuItem() override;

    QString name() const { return objectName(); }
    Kind kind() const { return kind_; }
    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }
    QString shortcut() const { return shortcut_; }
    void setShortcut(const QString& shortcut) { shortcut_ = shortcut; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool checked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    QVariant tag() const { return tag_; }
    void setTag(const QVariant& tag) { tag_ = tag; }
    // -1 when the item belongs to no item set.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool isSeparator() const { return text_ == QLatin1String("-"); }
    // A menu or sub-menu, which holds items rather than being chosen.
    bool isMenu() const { return kind_ == Kind::Menu || !items_.empty(); }

    int count() const { return int(items_.size()); }
    MenuItem* item(int position) const;
    MenuItem& append(std::unique_ptr<MenuItem> item);

    // A copy of this item's own settings, without sub-items.
    std::unique_ptr<MenuItem> clone() const;

    // Depth-first over the whole tree below this item.
    MenuItem* find(const QString& name) const;
    MenuItem* find(const QString& name, int index) const;

private:
    Kind kind_;
    QString text_;
    QString shortcut_;
    bool enabled_ = true;
    bool checked_ = false;
    QVariant tag_;
    int index_ = -1;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

// The menu bar: the root of a tree of menus.
class MenuBar : public MenuItem {
    Q_OBJECT
public:
    MenuBar() : MenuItem(QStringLiteral("MenuBar"), QString(), Kind::Menu) {}
};

// Shows the items of menu as a pop-up menu at a screen point and returns the
// chosen item, or null when the menu was dismissed.
MenuItem* popUpMenu(const MenuItem& menu, QPoint screenPoint);

// Tests answer pop-up menus without showing them.
using PopUpChooser = std::function<MenuItem*(const MenuItem& menu, QPoint screenPoint)>;
void setPopUpChooser(PopUpChooser chooser);

} // namespace platform

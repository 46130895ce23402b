/*
 * Builds and searches trees of menu items, each item owning its sub-items. It shows a pop-up menu
 * through Qt and maps the chosen action back to its item, unless a chooser given to
 * setPopUpChooser answers in its place.
 */
#include "Menu.h"

#include "Widgets.h"
#include "Window.h"

#include <QAction>
#include <QMenu>

namespace platform {

MenuItem::MenuItem(const QString& name, const QString& text, Kind kind) : kind_(kind), text_(text)
{
    setObjectName(name);
}

MenuItem::~MenuItem() = default;

MenuItem* MenuItem::item(int position) const
{
    // A position outside [0, count()) gives null rather than reading past the vector.
    if (position < 0 || position >= count())
        return nullptr;
    return items_[size_t(position)].get();
}

MenuItem& MenuItem::append(std::unique_ptr<MenuItem> item)
{
    items_.push_back(std::move(item));
    return *items_.back();
}

std::unique_ptr<MenuItem> MenuItem::clone() const
{
    auto copy = std::make_unique<MenuItem>(name(), text_, kind_);
    copy->shortcut_ = shortcut_;
    copy->enabled_ = enabled_;
    copy->checked_ = checked_;
    copy->tag_ = tag_;
    copy->index_ = index_;
    return copy;
}

MenuItem* MenuItem::find(const QString& name) const
{
    for (const auto& child : items_) {
        // A child's own name is checked before its sub-tree, so the first match in depth-first
        // order wins.
        if (child->name() == name)
            return child.get();
        if (MenuItem* found = child->find(name))
            return found;
    }
    return nullptr;
}

MenuItem* MenuItem::find(const QString& name, int index) const
{
    for (const auto& child : items_) {
        if (child->name() == name && child->index() == index)
            return child.get();
        if (MenuItem* found = child->find(name, index))
            return found;
    }
    return nullptr;
}

namespace {

PopUpChooser& chooser()
{
    static PopUpChooser instance;
    return instance;
}

} // namespace

MenuItem* popUpMenu(const MenuItem& menu, QPoint screenPoint)
{
    // A chooser that is set answers in place of the real menu, so nothing is shown.
    if (chooser())
        return chooser()(menu, screenPoint);
    QMenu qmenu;
    const QHash<QAction*, MenuItem*> items = fillQMenu(qmenu, menu);
    QAction* chosen = qmenu.exec(screenPoint);
    Window::followPointerAfterPopUp();
    // A dismissed menu gives null, and so does an action missing from the map, since QHash::value
    // gives a null pointer then.
    return chosen ? items.value(chosen) : nullptr;
}

void setPopUpChooser(PopUpChooser newChooser)
{
    // An empty function brings back the real pop-up, since the test in popUpMenu checks whether
    // one is set.
    chooser() = std::move(newChooser);
}

} // namespace platform

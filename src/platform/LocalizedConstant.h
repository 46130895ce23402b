#pragma once

#include <QList>
#include <QString>

namespace platform {

// A localized constant: a text looked up at run time by its key (the
// window's name, a point and the constant's name, as in "Main.Cons_Help")
// with its French text as the default. Every constant of the program is one
// of these, defined once at namespace scope, so that all() lists them and a
// test can hold every translation table against them.
class LocalizedConstant {
public:
    LocalizedConstant(const char* key, const char* french);
    LocalizedConstant(const LocalizedConstant&) = delete;
    LocalizedConstant& operator=(const LocalizedConstant&) = delete;

    // The text in that language; an empty language is the user's.
    QString text(const QString& language) const;

    const QString& key() const { return key_; }
    const QString& french() const { return french_; }

    static const QList<const LocalizedConstant*>& all();

private:
    QString key_;
    QString french_;
};

} // namespace platform

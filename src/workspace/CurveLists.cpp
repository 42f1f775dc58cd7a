#include "workspace/CurveLists.h"

#include <QComboBox>

#include "platform/Locale.h"

QString ItemText(const QComboBox& list, int index)
{
    if (index < 0 || index >= list.count())
        return QString();
    return list.itemText(index);
}

void RemoveItem(QComboBox& list, int index)
{
    if (index < 0 || index >= list.count())
        return;
    const QString text = BoxText(list);
    list.removeItem(index);
    SetBoxText(list, text);
}

void AppendItem(QComboBox& list, const QString& text)
{
    const QString boxText = BoxText(list);
    list.addItem(text);
    SetBoxText(list, boxText);
}

void ClearItems(QComboBox& list)
{
    const QString text = BoxText(list);
    list.clear();
    SetBoxText(list, text);
}

void SetItems(QComboBox& list, const QStringList& items)
{
    const QString text = BoxText(list);
    list.clear();
    list.addItems(items);
    SetBoxText(list, text);
}

QStringList Items(const QComboBox& list)
{
    QStringList items;
    items.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

QString BoxText(const QComboBox& list)
{
    return list.currentText();
}

void SetBoxText(QComboBox& list, const QString& text)
{
    // Adding the first item or removing the current one moves the current
    // index; detaching it keeps the typed text from being overwritten later.
    list.setCurrentIndex(-1);
    list.setEditText(text);
}

QString NormaliseEquation(const QString& typed)
{
    QString normalised;
    normalised.reserve(typed.size());
    for (QChar c : typed) {
        if (c == u' ')
            continue;
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
        normalised += c;
    }
    // The lists hold 8-bit texts; what code page 1252 cannot hold becomes the
    // same '?' the engine and the equation file would see.
    return FromCp1252(ToCp1252(normalised));
}

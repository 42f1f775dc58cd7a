/*
 * Watches one widget's key presses, reduces each to a single char and lends it to the handler by
 * reference; what the handler leaves in it decides whether the widget still gets the key.
 */
#include "tools/KeyPressForwarder.h"

#include <QKeyEvent>
#include <QWidget>
#include <string>
#include <utility>

#include "platform/ErrorReport.h"
#include "platform/Locale.h"

// The target is also the parent, so the filter is deleted along with it.
KeyPressForwarder::KeyPressForwarder(QWidget* target, std::function<void(char&)> handler)
    : QObject(target), handler_(std::move(handler))
{
    target->installEventFilter(this);
}

bool KeyPressForwarder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    char key = 0;
    if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
        key = 13;
    } else if (keyEvent->key() == Qt::Key_Backspace) {
        key = 8;
    } else {
        const QString text = keyEvent->text();
        // Arrows, Delete and control characters go on to the widget without reaching the handler.
        if (text.isEmpty() || text.at(0) < QChar(32) || text.at(0) == QChar(127))
            return false;
        const std::string bytes = ToCp1252(text.left(1));
        if (bytes.empty())
            return false;
        key = bytes[0];
    }
    guarded([this](char& k) { handler_(k); })(key);
    return key == 0;
}

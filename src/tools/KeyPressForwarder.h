#pragma once
// Turns the character keys typed into a box into a key-press handler's call,
// as the old key events did: Enter is 13, Backspace 8, any other character
// its code page 1252 byte. A handler that sets the key to 0 swallows it.
#include <QObject>
#include <functional>

class QWidget;

class KeyPressForwarder : public QObject {
public:
    KeyPressForwarder(QWidget* target, std::function<void(char&)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(char&)> handler_;
};

#pragma once
// CenterOnDialog: the small dialog of "Centrer sur...", which asks for the point
// the view is to be centred on. It only reads; the view changes elsewhere.
#include <QDialog>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

class CenterOnDialog : public QDialog {
    Q_OBJECT
public:
    explicit CenterOnDialog(QWidget* parent = nullptr);

    QLabel* centerXLabel = nullptr;  // "X du centre"
    QLineEdit* centerXBox = nullptr;
    QLabel* centerYLabel = nullptr;  // "Y du centre"
    QLineEdit* centerYBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Shows the dialog with the current centre written in it; the point typed
    // when the student confirms, nothing when he cancels. Either separator
    // is taken, and an empty box is 0.
    std::optional<std::pair<long double, long double>> Ask(long double x, long double y);

    // "OK" closes the dialog only when both boxes hold a number: a text that
    // is not wholly one is named in the error report, and the dialog stays
    // with that text selected, so the student corrects it without typing the
    // other coordinate again.
    void accept() override;
};

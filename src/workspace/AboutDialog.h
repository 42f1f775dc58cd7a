/*
 * Declares a dialog that shows the program's name, version and authors and closes on its OK
 * button.
 */
#pragma once
// AboutDialog: the about box.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // Filled by the constructor; their Qt parents delete them.
    QFrame* contentPanel = nullptr;
    QLabel* programIconLabel = nullptr;
    QLabel* productNameLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* copyrightLabel = nullptr;  // the authors' line
    QLabel* commentsLabel = nullptr;
    QLabel* curvesPictureLabel = nullptr;
    QPushButton* okButton = nullptr;

    void onOkClicked();
};

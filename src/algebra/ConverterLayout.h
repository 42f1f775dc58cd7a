#pragma once
// The layout the three base converters share: two halves, each a heading, a
// captioned input box and a captioned result label, plus the two hidden
// "Convertion" buttons.
#include <QString>
#include <exception>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

struct ConverterTexts {
    QString caption;
    QString firstHeading, firstInput, firstResult;     // firstHeadingLabel, firstInputCaptionLabel, firstResultCaptionLabel
    QString secondHeading, secondInput, secondResult;  // secondHeadingLabel, secondInputCaptionLabel, secondResultCaptionLabel
};

struct ConverterControls {
    QLabel* firstHeadingLabel;
    QLabel* firstInputCaptionLabel;
    QLineEdit* firstInputBox;
    QLabel* firstResultCaptionLabel;
    QLabel* firstResultLabel;
    QLabel* secondHeadingLabel;
    QLabel* secondInputCaptionLabel;
    QLineEdit* secondInputBox;
    QLabel* secondResultCaptionLabel;
    QLabel* secondResultLabel;
    QPushButton* firstConvertButton;
    QPushButton* secondConvertButton;
};

// The converters follow every keystroke: a text that is not (yet) a number
// puts the reader's message in the result label, in place of a result, and
// never opens a box over the student's typing. An emptied box empties it.
void ShowConversionRefused(QLabel* result, const QString& typed, const std::exception& error);

// A number beyond what the converter writes is said where the result goes,
// for the same reason: a box at every keystroke would stop the typing.
void ShowNumberTooLarge(QLabel* result);

// Creates the controls as children of window and lays them out.
ConverterControls BuildConverter(QDialog* window, const ConverterTexts& texts);

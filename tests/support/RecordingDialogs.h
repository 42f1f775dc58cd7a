#pragma once
// A stand-in for the message boxes and file dialogs: records what would have
// been shown and answers from scripted queues. Install it for a test's scope
// with ScopedDialogs.
#include <QFileInfo>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Dialogs.h"

struct ShownDialog {
    enum Kind { Error, Warning, Confirm, Message, ErrorReport, Open, Save, Help, PrinterSetup, Print, Ask, PictureSize } kind;
    QString text;     // message text; for ErrorReport the text, for Help the file name, for Ask the question
    QString caption;  // ErrorReport only
};

class RecordingDialogs : public UserDialogs {
public:
    std::vector<ShownDialog> shown;
    std::deque<DialogAnswer> confirmAnswers;            // empty: Cancel
    std::deque<std::optional<QString>> openAnswers;     // empty: cancelled
    std::deque<std::optional<QString>> saveAnswers;     // empty: cancelled
    // The filter chosen in each save dialog; empty: the first one, as shown.
    std::deque<QString> saveFilters;
    std::vector<FileDialogRequest> fileRequests;
    int helpCommand = -1;
    int helpData = -1;
    QStringList helpSections;  // the section asked by each help request, in order ("" for the top)
    // What the student does in the printer set-up and print dialogs: change
    // the printer given (e.g. choose a PDF file), and confirm or cancel.
    std::function<void(QPrinter&)> printerChoice;
    std::deque<bool> printAnswers;  // empty: cancelled
    std::deque<std::optional<std::uint32_t>> colourAnswers;  // 0xBBGGRR; empty: cancelled
    int colourRequests = 0;
    std::deque<std::optional<QString>> textAnswers;  // what is typed in each question; empty: cancelled
    QStringList askedInitialTexts;                   // what each question's box held when shown
    // What is typed in each "Taille de l'image"; empty: the size proposed,
    // as OK pressed at once. A nullopt answer cancels.
    std::deque<std::optional<PictureSizeAnswer>> pictureSizeAnswers;
    std::vector<QSize> proposedPictureSizes;

    void Error(const QString& text) override { shown.push_back({ShownDialog::Error, text, {}}); }
    void Warning(const QString& text) override { shown.push_back({ShownDialog::Warning, text, {}}); }
    DialogAnswer Confirm(const QString& text) override
    {
        shown.push_back({ShownDialog::Confirm, text, {}});
        if (confirmAnswers.empty())
            return DialogAnswer::Cancel;
        DialogAnswer answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    void Message(const QString& text) override { shown.push_back({ShownDialog::Message, text, {}}); }
    void ErrorReport(const QString& caption, const QString& text) override
    {
        shown.push_back({ShownDialog::ErrorReport, text, caption});
    }
    std::optional<QString> OpenFileName(const FileDialogRequest& request) override
    {
        shown.push_back({ShownDialog::Open, request.fileName, {}});
        fileRequests.push_back(request);
        return Next(openAnswers);
    }
    std::optional<QString> SaveFileName(const FileDialogRequest& request) override
    {
        shown.push_back({ShownDialog::Save, request.fileName, {}});
        fileRequests.push_back(request);
        QString filter = request.filters.value(0);
        if (!saveFilters.empty()) {
            filter = saveFilters.front();
            saveFilters.pop_front();
        }
        if (request.chosenFilter != nullptr)
            *request.chosenFilter = filter;
        std::optional<QString> answer = Next(saveAnswers);
        // As the file dialog does: the chosen filter's suffix on a name typed without one.
        const QString suffix = request.defaultSuffixes.value(request.filters.indexOf(filter));
        if (answer && !suffix.isEmpty() && QFileInfo(*answer).suffix().isEmpty())
            *answer += QLatin1Char('.') + suffix;
        return answer;
    }
    void Help(const QString& helpFile, int command, int data, const QString& section) override
    {
        shown.push_back({ShownDialog::Help, helpFile, {}});
        helpCommand = command;
        helpData = data;
        helpSections << section;
    }

    void PrinterSetup(QPrinter& printer) override
    {
        shown.push_back({ShownDialog::PrinterSetup, {}, {}});
        if (printerChoice)
            printerChoice(printer);
    }
    bool Print(QPrinter& printer) override
    {
        shown.push_back({ShownDialog::Print, {}, {}});
        if (printerChoice)
            printerChoice(printer);
        if (printAnswers.empty())
            return false;
        const bool answer = printAnswers.front();
        printAnswers.pop_front();
        return answer;
    }

    std::optional<std::uint32_t> ChooseColour(std::uint32_t, const QString&) override
    {
        ++colourRequests;
        if (colourAnswers.empty())
            return std::nullopt;
        const std::optional<std::uint32_t> answer = colourAnswers.front();
        colourAnswers.pop_front();
        return answer;
    }

    std::optional<QString> AskText(const QString&, const QString& label, const QString& initial) override
    {
        shown.push_back({ShownDialog::Ask, label, {}});
        askedInitialTexts << initial;
        return Next(textAnswers);
    }

    std::optional<PictureSizeAnswer> PictureSize(QSize proposed) override
    {
        shown.push_back({ShownDialog::PictureSize, {}, {}});
        proposedPictureSizes.push_back(proposed);
        if (pictureSizeAnswers.empty())
            return UserDialogs::PictureSize(proposed);
        std::optional<PictureSizeAnswer> answer = pictureSizeAnswers.front();
        pictureSizeAnswers.pop_front();
        return answer;
    }

    // The texts of the boxes of one kind, in order.
    QStringList Texts(ShownDialog::Kind kind) const
    {
        QStringList texts;
        for (const ShownDialog& d : shown)
            if (d.kind == kind)
                texts << d.text;
        return texts;
    }

private:
    static std::optional<QString> Next(std::deque<std::optional<QString>>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class ScopedDialogs {
public:
    explicit ScopedDialogs(RecordingDialogs& dialogs) : previous_(SetDialogs(&dialogs)) {}
    ~ScopedDialogs() { SetDialogs(previous_); }
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    UserDialogs* previous_;
};

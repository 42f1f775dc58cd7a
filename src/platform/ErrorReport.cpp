/*
 * Makes the French error messages and shows a caught exception to the student through Dialogs().
 * The title kept here captions the report and is also read by the plain message box.
 */
#include "platform/ErrorReport.h"

#include "platform/Dialogs.h"

namespace {

QString& Title()
{
    static QString title = QStringLiteral("Courbix");
    return title;
}

// Stored as UTF-8, which ReportError decodes again, so accents survive the trip through what().
PlatformError MakeError(const QString& message) { return PlatformError(message.toUtf8().toStdString()); }

} // namespace

PlatformError FileOpenError(const QString& fileName)
{
    return MakeError(QStringLiteral("Ne peut ouvrir le fichier %1").arg(fileName));
}

PlatformError FileCreateError(const QString& fileName)
{
    return MakeError(QStringLiteral("Ne peut créer le fichier %1").arg(fileName));
}

PlatformError StreamWriteError() { return MakeError(QStringLiteral("Erreur d'écriture dans le flux")); }

PlatformError ListIndexError(int index)
{
    return MakeError(QStringLiteral("Index de liste hors limites (%1)").arg(index));
}

void SetApplicationTitle(const QString& title) { Title() = title; }
QString ApplicationTitle() { return Title(); }

// An empty message becomes a lone full stop.
QString ErrorReportText(const QString& message)
{
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

void ReportError(const std::exception& error)
{
    // Called from guarded()'s catch blocks: nothing may escape from here, or
    // it would cross Qt after all.
    try {
        // Building the texts can throw as well as showing them, so both happen inside the try.
        Dialogs().ErrorReport(ApplicationTitle(), ErrorReportText(QString::fromUtf8(error.what())));
    } catch (...) {
    }
}

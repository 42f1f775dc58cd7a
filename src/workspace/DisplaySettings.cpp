/*
 * Keeps the two graph display choices in the user's native settings, reading and writing them
 * under the same two keys.
 */
#include "workspace/DisplaySettings.h"

#include <QSettings>

namespace {

// Renaming either key orphans the value already saved under it, and that choice then loads as off.
const QString kNumberedTicks = QStringLiteral("Affichage/GraduationsNumerotees");
const QString kGrid = QStringLiteral("Affichage/Quadrillage");

} // namespace

GraphDisplayOptions LoadGraphDisplayOptions()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Courbix"),
                       QStringLiteral("Courbix"));
    GraphDisplayOptions options;
    options.NumberedTicks = settings.value(kNumberedTicks, false).toBool();
    options.Grid = settings.value(kGrid, false).toBool();
    return options;
}

void SaveGraphDisplayOptions(const GraphDisplayOptions& options)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Courbix"),
                       QStringLiteral("Courbix"));
    settings.setValue(kNumberedTicks, options.NumberedTicks);
    settings.setValue(kGrid, options.Grid);
    // Writes the values out now instead of leaving that to Qt's later write.
    settings.sync();
}

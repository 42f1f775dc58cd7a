// One QApplication for the whole binary, on the offscreen platform unless the
// caller chose another, so window tests run with no display, with settings
// kept in a temporary folder.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // What the program remembers goes to a folder of the run's own, never
    // to the settings of the person running the tests.
    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid())
        return 1;
    setenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::NativeFormat, scope, settingsFolder.path());
        QSettings::setPath(QSettings::IniFormat, scope, settingsFolder.path());
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

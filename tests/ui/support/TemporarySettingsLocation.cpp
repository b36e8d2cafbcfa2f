// Every window test program keeps its settings in a temporary folder of its
// own, never in the user's: QSettings (the program's and Qt's own, such as
// the file dialog's) and, through XDG_CONFIG_HOME, any program it starts.
// Linked into each test program by itself, as nothing calls it.

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void UseTemporarySettings() {
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        qFatal("no temporary folder for the settings");
    }
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder.filePath("user"));
        QSettings::setPath(format, QSettings::SystemScope, folder.filePath("system"));
    }
    qputenv("XDG_CONFIG_HOME", folder.filePath("user").toLocal8Bit());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(UseTemporarySettings)

#pragma once

#include <filesystem>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace sippora::testing {

// A Wine prefix in a temporary folder, laid out as Wine makes one: drive_c,
// and dosdevices/c: linking to it. Removed with the object.
class TempWinePrefix {
public:
    TempWinePrefix() {
        QDir(dir_.path()).mkpath(QStringLiteral("drive_c"));
        QDir(dir_.path()).mkpath(QStringLiteral("dosdevices"));
        std::filesystem::create_directory_symlink("../drive_c", root() + "/dosdevices/c:");
    }

    bool valid() const { return dir_.isValid(); }
    // The prefix folder, UTF-8.
    std::string root() const { return dir_.path().toStdString(); }
    QString path() const { return dir_.path(); }

    // Writes `relativePath` (UTF-8, below the prefix) with `content`,
    // making its folders.
    void writeFile(const std::string& relativePath, const std::string& content) const {
        const QString file = dir_.path() + '/' + QString::fromStdString(relativePath);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(content.data(), static_cast<qsizetype>(content.size()));
    }

    // `arch`: the prefix's architecture line ("win64", "win32"); empty for a
    // file without one, as older Wine versions wrote it.
    void writeSystemReg(const std::string& keysAndValues, const std::string& arch = "win64") const {
        writeFile("system.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n" +
                                    (arch.empty() ? "" : "#arch=" + arch + "\n") + "\n" +
                                    keysAndValues);
    }

private:
    QTemporaryDir dir_;
};

} // namespace sippora::testing

#pragma once

// Stand-ins for the services the photo window and the photo command are
// handed: dialogs that record what they were asked and answer from a script,
// an in-memory game installation, and a sound player that only records.

#include "core/data/GameFiles.h"
#include "platform/sound/SoundPlayer.h"
#include "ui/common/UserDialogs.h"

#include <functional>
#include <map>
#include <optional>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace sippora::phototest {

class PhotoFakeDialogs : public UserDialogs {
public:
    struct Shown {
        QString kind; // "message", "information" or "error"
        QString text;
        bool waitCursor = false; // the hourglass was up while it showed
    };

    // The answer of the next save dialogs, in order; cancelled when none is left.
    std::vector<std::optional<QString>> saveAnswers;
    // Runs while a save dialog is open, before it answers.
    std::function<void()> whileSaveDialogOpen;
    std::vector<Shown> shown;
    QStringList saveFilters;

    void ShowMessage(QWidget*, const QString& text) override { record("message", text); }
    void ShowInformation(QWidget*, const QString& text) override { record("information", text); }
    void ShowError(QWidget*, const QString& text) override { record("error", text); }
    bool AskYesNo(QWidget*, const QString&) override { return false; }
    bool AskOkCancel(QWidget*, const QString&) override { return false; }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&, const QString&,
                                   int) override {
        return std::nullopt;
    }
    std::optional<QString> AskSaveFileName(QWidget*, const QString& filter,
                                           const QString& defaultSuffix) override;
    std::optional<int> AskChoice(QWidget*, const QString&, const QString&,
                                 const QStringList&) override {
        return std::nullopt;
    }
    std::optional<QString> AskFolder(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }

private:
    void record(const char* kind, const QString& text);

    std::size_t answered_ = 0;
};

class PhotoFakeGameFiles : public GameFiles {
public:
    std::map<std::string, std::string> registry;
    std::map<std::string, Bytes> files;
    std::vector<std::string> reads;

    bool GameKeyExists() override { return true; }
    std::string ReadGameDirectory(std::string_view valueName) override;
    bool FileExists(const std::string& windowsPath) override {
        return files.count(windowsPath) != 0;
    }
    std::optional<Bytes> ReadFile(const std::string& windowsPath) override;
    PatchOutcome PatchFile(
        const std::string&,
        const std::function<std::optional<BytePatch>(std::span<const std::uint8_t>)>&) override {
        return PatchOutcome::NotOpened;
    }
};

class PhotoFakeSound : public SoundPlayer {
public:
    std::vector<std::string> played;
    int alerts = 0;

    void PlayAsync(const std::string& windowsPath) override { played.push_back(windowsPath); }
    void PlaySync(const std::string& windowsPath) override { played.push_back(windowsPath); }
    void AlertSound() override { ++alerts; }
};

} // namespace sippora::phototest

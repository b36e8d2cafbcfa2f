#pragma once

// Stand-ins for the services the main window and the start sequence are
// handed: dialogs that record every message and answer from a script, a
// sound player and a help viewer that only record.

#include "platform/help/HelpViewer.h"
#include "platform/sound/SoundPlayer.h"
#include "ui/common/UserDialogs.h"

#include <functional>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace sippora::mainwindowtest {

class RecordingDialogs final : public UserDialogs {
public:
    struct Shown {
        // "message", "information", "error", "question", "input", "save",
        // "choice" (the prompt, then the items, one a line), "folder"
        QString kind;
        QString text;
    };

    std::vector<Shown> shown;
    // Answer of every question; inputs and save dialogs are cancelled.
    bool answerYes = false;
    // Answers of the choices and folder dialogs, in turn; cancelled when
    // none is left.
    std::vector<std::optional<int>> choiceAnswers;
    std::vector<std::optional<QString>> folderAnswers;
    // Runs while a message is open, e.g. to look at the window meanwhile.
    std::function<void()> whileShowing;

    void ShowMessage(QWidget*, const QString& text) override { record("message", text); }
    void ShowInformation(QWidget*, const QString& text) override { record("information", text); }
    void ShowError(QWidget*, const QString& text) override { record("error", text); }
    bool AskYesNo(QWidget*, const QString& text) override;
    bool AskOkCancel(QWidget*, const QString& text) override;
    std::optional<QString> AskText(QWidget*, const QString&, const QString& prompt, const QString&,
                                   int) override;
    std::optional<QString> AskSaveFileName(QWidget*, const QString& filter,
                                           const QString&) override;
    std::optional<int> AskChoice(QWidget*, const QString&, const QString& prompt,
                                 const QStringList& items) override;
    std::optional<QString> AskFolder(QWidget*, const QString& caption,
                                     const QString& startFolder) override;

    // The texts shown so far, in order.
    QStringList texts() const;

private:
    void record(const char* kind, const QString& text);
};

class RecordingSound final : public SoundPlayer {
public:
    std::vector<std::string> playedAsync;
    std::vector<std::string> playedSync;
    int alerts = 0;
    // PlaySync raises an error instead of playing.
    bool failSync = false;

    void PlayAsync(const std::string& windowsPath) override { playedAsync.push_back(windowsPath); }
    void PlaySync(const std::string& windowsPath) override;
    void AlertSound() override { ++alerts; }
};

class RecordingHelp final : public HelpViewer {
public:
    QStringList opened;
    int closed = 0;
    bool open = false;
    bool pagesMissing = false;

    bool Open(const QString& topic) override;
    void Close() override;
};

} // namespace sippora::mainwindowtest

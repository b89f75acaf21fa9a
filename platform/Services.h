#pragma once
// The questions and outside programs the program reaches through the platform, as services with
// Qt implementations (platform/ui) and scripted ones for tests.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;    // Qt filter text, ";;" between entries
    QString directory; // folder the dialog starts in
    QString fileName;  // proposed file name
    bool multiSelect = false;
    bool overwritePrompt = true;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file names; nullopt when the user cancelled.
    virtual std::optional<QStringList> GetFileNames(const FileDialogRequest& request) = 0;
};

class ScriptedFileDialogs : public FileDialogs {
public:
    std::optional<QStringList> GetFileNames(const FileDialogRequest& request) override;
    void Queue(const QStringList& names) { answers.append(names); }
    void QueueCancel() { answers.append(std::nullopt); }
    QList<FileDialogRequest> asked;
    QList<std::optional<QStringList>> answers; // empty queue: cancelled
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual QImage Image() const = 0;
    virtual void SetImage(const QImage& image) = 0;
    virtual void Clear() = 0;
};

class MemoryClipboard : public Clipboard {
public:
    QString Text() const override { return text; }
    void SetText(const QString& t) override { text = t, image = {}; }
    QImage Image() const override { return image; }
    void SetImage(const QImage& i) override { image = i, text.clear(); }
    void Clear() override { text.clear(), image = {}; }
    QString text;
    QImage image;
};

// Opens a document or web address with its associated program; never runs a program itself.
class Shell {
public:
    virtual ~Shell() = default;
    // False with the reason in error when nothing could be opened.
    virtual bool OpenDocument(const QString& pathOrAddress, QString* error) = 0;
};

class ScriptedShell : public Shell {
public:
    bool OpenDocument(const QString& pathOrAddress, QString* error) override {
        opened.append(pathOrAddress);
        if (!succeed && error)
            *error = failText;
        return succeed;
    }
    QStringList opened;
    bool succeed = true;
    QString failText = QStringLiteral("File not found");
};

// The program's help: a help file opened at a context id.
class Help {
public:
    virtual ~Help() = default;
    virtual void ShowHelp(const QString& helpFile, int contextId) = 0;
};

class ScriptedHelp : public Help {
public:
    void ShowHelp(const QString& helpFile, int contextId) override { calls.append({helpFile, contextId}); }
    QList<QPair<QString, int>> calls;
};

} // namespace platform

#pragma once
// The questions and outside programs the program reaches through the platform, as services with
// Qt implementations in platform/ui; tests answer them with scripted doubles of their own.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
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
using FileDialogKind = FileDialogRequest::Kind;

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file names; nullopt when the user cancelled.
    virtual std::optional<QStringList> GetFileNames(const FileDialogRequest& request) = 0;
};

// Metafiles travel on the clipboard as their file bytes under these types.
inline const QString WmfMimeType = QStringLiteral("image/x-wmf");
inline const QString EmfMimeType = QStringLiteral("image/x-emf");

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual QImage Image() const = 0;
    virtual void SetImage(const QImage& image) = 0;
    virtual void Clear() = 0;
    // The bytes held under a MIME type; empty when there are none.
    virtual QByteArray Data(const QString& mimeType) const {
        (void)mimeType;
        return {};
    }
    // Replaces the clipboard's contents with bytes of a MIME type.
    virtual void SetData(const QString& mimeType, const QByteArray& bytes) {
        (void)mimeType;
        (void)bytes;
    }
};

// Opens a document or web address with its associated program; never runs a program itself.
class Shell {
public:
    virtual ~Shell() = default;
    // False with the reason in error when nothing could be opened.
    virtual bool OpenDocument(const QString& pathOrAddress, QString* error) = 0;
    // The same; onLateFailure runs later when the opener started but found no program for the document.
    virtual bool OpenDocument(const QString& pathOrAddress, QString* error,
                              std::function<void()> onLateFailure) {
        (void)onLateFailure;
        return OpenDocument(pathOrAddress, error);
    }
};

// The topics of the program's help, by the context ids the help file knows them by.
enum class HelpContext : int {
    UsersGuide = 200,
    Settings = 2200,
    Mail = 2300,
    Printing = 2400,
    RowEditor = 2500,
    TextEditor = 2600,
    BaseList = 2700,
};

// The program's help: a help file opened at a topic.
class Help {
public:
    virtual ~Help() = default;
    virtual void ShowHelp(const QString& helpFile, HelpContext context) = 0;
};

} // namespace platform

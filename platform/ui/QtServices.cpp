/*
 * Connects the file dialog and clipboard interfaces to Qt's own. GetFileNames picks one of three
 * Qt dialogs from the request and brings their results to one form: a non-empty list, or nullopt
 * when the user cancels. The clipboard methods keep no state and go to the application's clipboard
 * on each call, so they need a running QGuiApplication.
 */
#include "platform/ui/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMimeData>

namespace platform {

std::optional<QStringList> QtFileDialogs::GetFileNames(const FileDialogRequest& request) {
    QWidget* parent = QApplication::activeWindow();
    QString start = request.directory;
    // Directory "/a" and name "b.txt" start the dialog at "/a/b.txt". An absolute file name wins
    // over the directory, because filePath returns it unchanged.
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : QDir(start).filePath(request.fileName);
    QFileDialog::Options options;
    QStringList names;
    if (request.kind == FileDialogRequest::Kind::Save) {
        if (!request.overwritePrompt)
            options |= QFileDialog::DontConfirmOverwrite;
        const QString name =
            QFileDialog::getSaveFileName(parent, request.title, start, request.filter, nullptr, options);
        if (!name.isEmpty())
            names.append(name);
    } else if (request.multiSelect) {
        names = QFileDialog::getOpenFileNames(parent, request.title, start, request.filter, nullptr, options);
    } else {
        const QString name =
            QFileDialog::getOpenFileName(parent, request.title, start, request.filter, nullptr, options);
        if (!name.isEmpty())
            names.append(name);
    }
    if (names.isEmpty())
        return std::nullopt;
    return names;
}

QString QtClipboard::Text() const {
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QImage QtClipboard::Image() const {
    return QGuiApplication::clipboard()->image();
}

void QtClipboard::SetImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

void QtClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
}

QByteArray QtClipboard::Data(const QString& mimeType) const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A missing format and an empty one both come back as an empty array, so callers cannot tell
    // them apart.
    return data && data->hasFormat(mimeType) ? data->data(mimeType) : QByteArray();
}

void QtClipboard::SetData(const QString& mimeType, const QByteArray& bytes) {
    auto* data = new QMimeData;
    data->setData(mimeType, bytes);
    // The clipboard takes ownership of the object, so it is not deleted here. The whole content is
    // replaced: a second call with another type drops the first.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace platform

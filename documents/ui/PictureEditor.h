#pragma once
// The picture editor: one picture fitted into the window, replaced from a file or the clipboard,
// copied or deleted, and stored back where it came from when the window closes without "Peruuta".
// The picture kind says which: 1 the printouts' logo, 2 to 7 the active project's card pictures.

#include "platform/Picture.h"

#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QStatusBar;

namespace platform {
class Clipboard;
class FileDialogs;
class Messages;
} // namespace platform

namespace project {
class ProjectData;
}

namespace documents {

// What the editor needs of the program, given by its opener.
struct PictureEditorEnv {
    platform::Messages& messages;
    platform::FileDialogs& fileDialogs;
    platform::Clipboard& clipboard;
    // Kind 1: the logo picture and the name of its file (the program's settings).
    platform::Picture* logo = nullptr;
    QString* logoFile = nullptr;
    // Runs after a logo was stored, so that the main window shows it.
    std::function<void()> logoStored;
    // The window's stored position (slot 13): applied on opening, stored on closing.
    std::function<void(QWidget&)> restorePosition;
    std::function<void(const QWidget&)> storePosition;
};

// The window caption of a picture kind 1 to 7.
QString PictureEditorCaption(int pictureKind);

class PictureView;

class Form13 : public QDialog {
    Q_OBJECT
public:
    // project: the active project for kinds 2 to 7 (nullptr: nothing to show or store).
    Form13(int pictureKind, project::ProjectData* project, PictureEditorEnv env, QWidget* parent = nullptr);

    // 1 to 7 while unchanged; negative once the picture was replaced or deleted.
    int PictureKind() const { return pictureKind; }
    bool PictureEditCancelled() const { return cancelled; }
    const platform::Picture& Picture() const { return image1; }
    // The file the current picture was opened from in this window; "" at opening and after a paste.
    QString Tag() const { return tag; }

    void OpenPictureFile();
    void PastePicture();
    void CopyPicture();
    void DeletePicture();
    void StorePicture();
    void Cancel();
    void UpdateAndClose();

    // The menu commands, for the wiring tests.
    QAction* openAction = nullptr;
    QAction* updateAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* cancelAction = nullptr;
    PictureView* View() const { return view; }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Changed();
    void FitPicture();
    void ReportIfUnsized();

    int pictureKind;
    project::ProjectData* project;
    PictureEditorEnv env;
    platform::Picture image1;
    QString tag;
    bool cancelled = false;
    bool closed = false;
    bool shownOnce = false;
    PictureView* view = nullptr;
    QStatusBar* statusBar1 = nullptr;
};

// The drawing area: the picture at its top-left corner, as large as fits.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(const platform::Picture& picture, QWidget* parent = nullptr)
        : QWidget(parent), picture(picture) {}
    // The inside in twips.
    QSizeF InnerTwips() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const platform::Picture& picture;
};

// Shows the editor modally for a picture kind and returns the kind as it ended (negative when the
// picture was changed).
int ShowPictureEditor(int pictureKind, project::ProjectData* project, const PictureEditorEnv& env,
                      QWidget* parent = nullptr);

} // namespace documents

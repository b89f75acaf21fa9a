#pragma once
// Form12, the print preview: one page of the table at a time, drawn by the same printers as on paper
// on a white canvas, with paging, zoom and pan by keys, menus, toolbar and mouse drags. A print
// request is left in the selection dialog's tag for it to carry out after the preview has closed.

#include "platform/Messages.h"
#include "printing/PreviewControl.h"
#include "printing/ui/PrintWindowEnv.h"

#include <QDialog>
#include <QSet>
#include <QVector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;

namespace printing {

class PrintRun;
class PreviewCanvas;

inline const QString PrintRequestTag = QStringLiteral("Print");

class Form12 : public QDialog {
    Q_OBJECT
public:
    // requestTag: the selection dialog's tag, emptied now and "Print" for a print request.
    Form12(PrintWindowEnv env, PrintRun& run, QString& requestTag, QWidget* parent = nullptr);
    ~Form12() override;

    void UpdateStatusBar();
    void MovePreview(int mode);
    void ZoomPreview(int mode);
    void PrintPreviewPage(int flag) { control.PrintPreviewPage(flag); }
    // The print command: the request, then closing.
    void RequestPrint();

    PreviewControl control;
    PreviewCanvas* canvas = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QVector<QLabel*> StatusBarPanels;
    QVector<QAction*> ViewItems;    // "&Näytä" items by index (separators included)
    QVector<QAction*> ZoomItems;    // "Suurennos" items 0 to 4
    QVector<QMenu*> Menus;          // "&Näytä" and "Suurennos"
    QVector<QAction*> MenuBarItems; // "&Peruuta", "&Näytä", "&Tulosta...", "&Ohjeet"
    QMenuBar* MenuBar = nullptr;
    // How often the page was asked to be redrawn.
    int redrawCount = 0;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class PreviewCanvas;
    void CreateMenus();
    void CreateToolbar();
    // Shows the messages of a paint after it, each once in this preview.
    void QueueMessages(const QList<platform::MessageRequest>& requests);

    PrintWindowEnv env;
    PrintRun& run;
    QString& tag;
    bool shown = false;
    QSet<QString> shownMessages;
};

// The page on the preview's client area: the page twips under a transform of the zoom times the
// screen's dots per inch over 1440, moved by the visible part's origin.
class PreviewCanvas : public QWidget {
    Q_OBJECT
public:
    PreviewCanvas(Form12& window, PrintRun& run);
    // Twips per pixel of the screen.
    double TwipsPerPixel() const;
    // The visible part's width and height in the surface's units.
    double UnitsWidth() const { return width() * TwipsPerPixel(); }
    double UnitsHeight() const { return height() * TwipsPerPixel(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Form12& window;
    PrintRun& run;
};

} // namespace printing

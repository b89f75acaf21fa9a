#pragma once
// The four document windows of a project. Each shows its part of the project's data through a field
// binder; the data lives in ProjectData, which the workspace owns.

#include "documents/ui/FieldBinder.h"
#include "project/ProjectData.h"

#include "project/FormLayouts.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QTextEdit;

namespace lists {
class ListViewWidget;
}

namespace documents {

// What the windows' handlers ask of the program around them.
struct FormHooks {
    // Opens the picture editor on a picture kind (2 to 7, the card pictures).
    std::function<void(int pictureKind)> openPictureEditor;
    // Recomputes the property card's figures of this window's project.
    std::function<void()> computeCardFigures;
    // The detailed-information window's "edit only the number columns" state of list 0 or 1.
    std::function<void(int list, bool on)> setUpdateMode;
};

class ProjectForm : public QWidget {
    Q_OBJECT
public:
    // fieldEdited runs after each edit of the user has reached the model.
    ProjectForm(project::ProjectWindowKind kind, project::ProjectData& data,
                std::function<void(project::FieldKind, int)> fieldEdited, QWidget* parent = nullptr);
    project::ProjectWindowKind Kind() const { return kind; }
    project::ProjectData& Data() const { return data; }
    project::FormData& Fields() const { return data.Form(kind); }
    FieldBinder& Binder() { return binder; }

    // The controls built from the window's layout table, by type and index; nullptr when none.
    QWidget* Control(project::ControlType type, int index) const;
    lists::ListViewWidget* ListWidget(int index) const;
    // The label beside or above a control (stored controls and the text-document box).
    QLabel* LabelOf(project::ControlType type, int index) const;
    // The box that shows the chosen text document (detailed-information window only), and the name of
    // the document it shows.
    QTextEdit* TextDocumentBox() const;
    // Names the shown document in the label above its box.
    void ShowTextDocumentName();

    void SetHooks(FormHooks value) { hooks = std::move(value); }
    // The property card's money unit labels take the project's currency.
    void SetCurrencyLabels(const QString& currency, const QString& perArea);

    // The detailed-information window lays its panes out by the program mode.
    void SetProgramMode(int mode);
    // Lays the window out for a client area of w × h twips.
    void LayOut(double w, double h);
    // Rows dragged from one of this window's lists over the window itself, not over a list: no drop
    // here, and the dragged list takes the focus back.
    void DraggedOverWindow(QObject* source);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void ConnectHandlers();
    void ListFocused(int list);
    void FieldFocused(QWidget* field);
    void KeepCaptionsClear();
    static quint64 Key(project::ControlType type, int index, int array = 1) {
        return (quint64(type) << 40) | (quint64(array) << 32) | quint32(index);
    }

    project::ProjectWindowKind kind;
    project::ProjectData& data;
    FieldBinder binder;
    QHash<quint64, QWidget*> controls;
    QHash<quint64, QLabel*> labels;
    QVector<QWidget*> frameWidgets;
    QWidget* canvas = nullptr;
    QScrollArea* scroll = nullptr;
    QSize designExtent;
    int programMode = 3;
    FormHooks hooks;
    // The unit labels by the index of the text box they follow.
    QHash<int, QLabel*> unitLabels;
};

class Form1 : public ProjectForm {
    Q_OBJECT
public:
    Form1(project::ProjectData& data, std::function<void(project::FieldKind, int)> fieldEdited,
          QWidget* parent = nullptr)
        : ProjectForm(project::ProjectWindowKind::Form1, data, std::move(fieldEdited), parent) {}
};
class Form2 : public ProjectForm {
    Q_OBJECT
public:
    Form2(project::ProjectData& data, std::function<void(project::FieldKind, int)> fieldEdited,
          QWidget* parent = nullptr)
        : ProjectForm(project::ProjectWindowKind::Form2, data, std::move(fieldEdited), parent) {}
};
class Form3 : public ProjectForm {
    Q_OBJECT
public:
    Form3(project::ProjectData& data, std::function<void(project::FieldKind, int)> fieldEdited,
          QWidget* parent = nullptr)
        : ProjectForm(project::ProjectWindowKind::Form3, data, std::move(fieldEdited), parent) {}
};
class Form4 : public ProjectForm {
    Q_OBJECT
public:
    Form4(project::ProjectData& data, std::function<void(project::FieldKind, int)> fieldEdited,
          QWidget* parent = nullptr)
        : ProjectForm(project::ProjectWindowKind::Form4, data, std::move(fieldEdited), parent) {}
};

// Makes the window of a kind.
ProjectForm* CreateProjectForm(project::ProjectWindowKind kind, project::ProjectData& data,
                               std::function<void(project::FieldKind, int)> fieldEdited);

} // namespace documents

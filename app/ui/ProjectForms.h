#pragma once
// The four document windows of a project. Each shows its part of the project's data; the data lives
// in ProjectData, which the window set owns.

#include "app/ProjectData.h"

#include <QWidget>

#include <array>
#include <memory>

class QMdiSubWindow;

namespace app {

class ProjectForm : public QWidget {
    Q_OBJECT
public:
    ProjectForm(ProjectWindowKind kind, ProjectData& data, QWidget* parent = nullptr);
    ProjectWindowKind Kind() const { return kind; }
    ProjectData& Data() const { return data; }

private:
    ProjectWindowKind kind;
    ProjectData& data;
};

class Form1 : public ProjectForm {
    Q_OBJECT
public:
    explicit Form1(ProjectData& data, QWidget* parent = nullptr)
        : ProjectForm(ProjectWindowKind::Form1, data, parent) {}
};
class Form2 : public ProjectForm {
    Q_OBJECT
public:
    explicit Form2(ProjectData& data, QWidget* parent = nullptr)
        : ProjectForm(ProjectWindowKind::Form2, data, parent) {}
};
class Form3 : public ProjectForm {
    Q_OBJECT
public:
    explicit Form3(ProjectData& data, QWidget* parent = nullptr)
        : ProjectForm(ProjectWindowKind::Form3, data, parent) {}
};
class Form4 : public ProjectForm {
    Q_OBJECT
public:
    explicit Form4(ProjectData& data, QWidget* parent = nullptr)
        : ProjectForm(ProjectWindowKind::Form4, data, parent) {}
};

// A project: its data and its four child windows, created and closed together.
struct ProjectWindowSet {
    std::unique_ptr<ProjectData> data = std::make_unique<ProjectData>();
    std::array<QMdiSubWindow*, 4> windows{}; // index kind - 1
    std::array<ProjectForm*, 4> forms{};

    QMdiSubWindow* Window(ProjectWindowKind kind) const { return windows[int(kind) - 1]; }
    ProjectForm* Form(ProjectWindowKind kind) const { return forms[int(kind) - 1]; }
    // Gives the four windows the captions of the data's base and mark.
    void UpdateCaptions() const;
};

} // namespace app

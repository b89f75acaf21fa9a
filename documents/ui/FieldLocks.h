#pragma once
// Applies a lock rule's decisions to a project window's controls: a locked field takes no typing, no
// pasting and no choice from its list, is skipped by Tab and shows the locked look; an unlocked one
// is an ordinary field again. Lists take their read-only state from the rule through their data.

#include "project/ControlStates.h"

class QWidget;

namespace documents {

class ProjectForm;

// Locks or unlocks one field (a line edit, multi-line box, drop-down box or rich-text box). Acts only
// when the state changes; on a change the selection is cleared.
void DisableControl(QWidget& control);
void EnableControl(QWidget& control);
bool ControlLocked(const QWidget& control);

// The field locks and list states of a rule on the window (commands are the main window's).
void ApplyControlStates(ProjectForm& form, const project::ControlStates& states);

} // namespace documents

#pragma once
// The three pointers of a row drag: rows on the way ("Drag"), a list that takes them ("Drop") and one
// that does not ("NoDrop").

#include <QPixmap>

namespace lists {

enum class DragPointerKind { Drag, Drop, NoDrop };

QPixmap DragPointer(DragPointerKind kind);

} // namespace lists

/*
 * Walks both projects with mostly non-fatal checks, so that one run can report many differences,
 * each named by window, kind of value and index. The counts come from the first project alone.
 * List shapes are asserted before the rows are read, so the first list of another shape ends the
 * comparison.
 */
#pragma once
// Compares every stored value of two projects, for the project-file tests.

#include "project/ProjectData.h"

#include <gtest/gtest.h>

namespace projecttest {

// Every stored value of two projects is the same.
inline void ExpectSameStored(const project::ProjectData& a, const project::ProjectData& b) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const project::FormData& x = a.Form(project::ProjectWindowKind(k));
        const project::FormData& y = b.Form(project::ProjectWindowKind(k));
        for (int i = 0; i < x.TextCount(); ++i)
            EXPECT_EQ(x.Text(i), y.Text(i)) << "text " << i;
        for (int i = 0; i < x.ComboCount(); ++i) {
            EXPECT_EQ(x.ComboText(i), y.ComboText(i)) << "combo " << i;
            EXPECT_EQ(x.ComboItems(i), y.ComboItems(i)) << "combo items " << i;
        }
        for (int i = 0; i < x.CheckCount(); ++i)
            EXPECT_EQ(x.Check(i), y.Check(i)) << "check " << i;
        for (int i = 0; i < x.ImageCount(); ++i)
            EXPECT_EQ(x.Image(i), y.Image(i)) << "image " << i;
        for (int j = 0; j < x.ListCount(); ++j) {
            // A fatal check leaves only this function, and the calling test goes on after it.
            // Without it the row loop could ask y for a row it lacks.
            ASSERT_EQ(x.List(j)->ColumnCount(), y.List(j)->ColumnCount()) << "list " << j;
            ASSERT_EQ(x.List(j)->RowCount(), y.List(j)->RowCount()) << "list " << j;
            for (int r = 0; r < x.List(j)->RowCount(); ++r)
                EXPECT_EQ(x.List(j)->RowCells(r), y.List(j)->RowCells(r)) << "list " << j << " row " << r;
        }
    }
    // The compared text documents are in slots 1 to 3; element 0 is left out.
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(a.richText[size_t(s)], b.richText[size_t(s)]) << "slot " << s;
}

} // namespace projecttest

/*
 * Holds the values of one project window in arrays whose sizes are fixed at construction from the
 * window kind. The setters share one pattern: ignore an index outside the array or an unchanged
 * value, store the new value, then emit FieldChanged with the field's kind and index. Lists stand
 * apart, as callers change them through the pointer that List returns, without a signal from here.
 */
#include "project/FormData.h"

namespace project {

FormData::FormData(ProjectWindowKind k, int textCount, int comboCount, int listCount, int checkCount,
                   int imageCount)
    : kind(k), texts(textCount), combos(comboCount), checks(checkCount, 0), images(imageCount) {
    // FormData owns each list through a unique_ptr and adds none after construction, so pointers
    // from List stay valid as long as the object lives.
    for (int i = 0; i < listCount; ++i)
        listViews.push_back(std::make_unique<lists::ListView>());
}

namespace {
struct Counts {
    int texts, combos, lists, checks, images;
};
// Each Count enumerator comes last in its enum and so equals the number of controls before it; a
// new index must go above it.
Counts CountsOf(ProjectWindowKind kind) {
    switch (kind) {
    case ProjectWindowKind::Form1:
        return {Form1Text::Count, Form1Combo::Count, Form1List::Count, 0, Form1Image::Count};
    case ProjectWindowKind::Form2:
        return {Form2Text::Count, Form2Combo::Count, Form2List::Count, Form2Check::Count, 0};
    case ProjectWindowKind::Form3:
        return {Form3Text::Count, Form3Combo::Count, Form3List::Count, 0, 0};
    case ProjectWindowKind::Form4:
        break;
    }
    return {Form4Text::Count, Form4Combo::Count, Form4List::Count, Form4Check::Count, 0};
}
} // namespace

FormData::FormData(ProjectWindowKind k)
    : FormData(k, CountsOf(k).texts, CountsOf(k).combos, CountsOf(k).lists, CountsOf(k).checks,
               CountsOf(k).images) {
    // The header line block's holder starts with its 18 lines "0" to "17"; a new project saves them.
    if (k == ProjectWindowKind::Form2) {
        // The delegated constructor has already sized combos, so this entry exists. It is filled
        // directly, without a signal, as nothing can be connected yet.
        QStringList& header = combos[Form2Combo::HeaderLineBlock].items;
        for (int i = 0; i < 18; ++i)
            header.append(QString::number(i));
    }
}

void FormData::SetText(int index, const QString& value) {
    // The range test comes first, so a bad index never reaches the array. The equality test also
    // ends the echo when an observer writes the same value back.
    if (!InRange(index, texts) || texts[index] == value)
        return;
    // Stored before the signal, so a directly connected slot that calls Text reads the new value.
    texts[index] = value;
    emit FieldChanged(FieldKind::Text, index);
}

void FormData::SetComboText(int index, const QString& value) {
    if (!InRange(index, combos) || combos[index].text == value)
        return;
    combos[index].text = value;
    emit FieldChanged(FieldKind::Combo, index);
}

void FormData::SetComboItems(int index, const QStringList& items) {
    if (!InRange(index, combos) || combos[index].items == items)
        return;
    // Only the choices change; the combo's current text stays, even if it is not among the new
    // items.
    combos[index].items = items;
    emit FieldChanged(FieldKind::ComboItems, index);
}

void FormData::SetCheck(int index, int value) {
    if (!InRange(index, checks) || checks[index] == value)
        return;
    checks[index] = value;
    emit FieldChanged(FieldKind::Check, index);
}

void FormData::SetImage(int index, const platform::Picture& picture) {
    if (!InRange(index, images) || images[index] == picture)
        return;
    images[index] = picture;
    emit FieldChanged(FieldKind::Image, index);
}

} // namespace project

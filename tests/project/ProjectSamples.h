#pragma once
// Projects for the project-file tests, fuzz seeds and benchmarks: the windows' lists with the column
// counts of the list templates, and a project with every kind of stored value filled in.

#include "lists/ListLayouts.h"
#include "project/ProjectContainer.h"
#include "project/ProjectData.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <algorithm>

namespace projecttest {

// The container of a data text and the six pictures of the basic-information window, framed as the
// project file writer frames it.
inline bool PackTextAndPictures(const QByteArray& dataText, const project::FormData& form1,
                                QByteArray& container) {
    QByteArray framed(project::ContainerHeaderBytes, '\0');
    framed.append(dataText);
    return project::PackFramedFiles(std::move(framed), form1, container);
}

// Data columns of each list, window by window, as the list templates give them.
inline int DataColumns(project::ProjectWindowKind kind, int list) {
    using project::ProjectWindowKind;
    switch (kind) {
    case ProjectWindowKind::Form1:
        return list == 0 ? 4 : 3;
    case ProjectWindowKind::Form2:
        return list == 0 ? 7 : lists::RequirementListLayout::ColumnCount - 1;
    case ProjectWindowKind::Form3:
        return -1; // the property card's list has no columns
    case ProjectWindowKind::Form4:
        return 5;
    }
    return 0;
}

// Gives every list its columns (the hidden "Rivi" last), as a new project's windows have them.
inline void GiveColumns(project::ProjectData& p) {
    for (int k = 1; k <= 4; ++k) {
        const auto kind = project::ProjectWindowKind(k);
        project::FormData& form = p.Form(kind);
        for (int j = 0; j < form.ListCount(); ++j) {
            const int cols = DataColumns(kind, j);
            if (cols < 0)
                continue;
            QVector<lists::ColumnHeader> headers;
            for (int c = 0; c < cols; ++c)
                headers.append({QStringLiteral("S%1").arg(c), 900});
            headers.append({lists::RowNumberCaption, 0});
            form.List(j)->SetColumns(headers);
        }
    }
}

// Small files of each picture type, recognised by their signatures.
inline QByteArray SamplePicture(int type, int size = 48) {
    // An enhanced metafile's signature lies at byte 40; the others fit in six bytes.
    size = std::max(size, type == platform::PictureEnhMetafile ? 44 : 6);
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 7 + type);
    switch (type) {
    case platform::PictureBitmap:
        b[0] = 'B', b[1] = 'M';
        break;
    case platform::PictureMetafile:
        qToLittleEndian<quint32>(0x9AC6CDD7u, b.data());
        break;
    case platform::PictureIcon:
        qToLittleEndian<quint16>(0, b.data());
        qToLittleEndian<quint16>(1, b.data() + 2);
        qToLittleEndian<quint16>(1, b.data() + 4);
        break;
    case platform::PictureEnhMetafile:
        qToLittleEndian<quint32>(1, b.data());
        qToLittleEndian<quint32>(0x464D4520u, b.data() + 40);
        break;
    }
    return b;
}

// Every stored value filled: fields (some multi-line, with "äöå€"), lists with multi-line cells,
// the header line block, check boxes, three RTF slots and a picture of each type.
inline void FillSample(project::ProjectData& p) {
    GiveColumns(p);
    for (int k = 1; k <= 4; ++k) {
        project::FormData& form = p.Form(project::ProjectWindowKind(k));
        for (int i = 0; i < form.TextCount(); ++i)
            form.SetText(i, i % 5 == 0 ? QStringLiteral("Rivi %1/%2\r\näöå € ÄÖÅ").arg(k).arg(i)
                                       : QStringLiteral("T%1.%2").arg(k).arg(i));
        for (int i = 0; i < form.ComboCount(); ++i)
            form.SetComboText(i, i == 3 ? QString() : QStringLiteral("Valinta %1.%2 ä").arg(k).arg(i));
        for (int j = 0; j < form.ListCount(); ++j) {
            lists::ListView& list = *form.List(j);
            const int rivi = list.ColumnCount() - 1;
            for (int r = 0; r < 3 && rivi > 0; ++r) {
                QStringList cells;
                for (int c = 0; c < rivi; ++c)
                    cells.append((r + c) % 4 == 0 ? QString()
                                 : c == 2 ? QStringLiteral("Vaatimus %1\r\njatkuu € %2\r\n").arg(r).arg(c)
                                          : QStringLiteral("%1-%2-%3 åäö").arg(j).arg(r).arg(c));
                cells.append(QStringLiteral("%1").arg(r + 1, 5, 10, QLatin1Char('0')));
                list.AppendRow(cells);
            }
        }
    }
    QStringList header;
    for (int i = 0; i < 18; ++i)
        header.append(QString::number(i));
    header[5] = QStringLiteral("Otsikko äö €");
    p.form2.SetComboItems(project::Form2Combo::HeaderLineBlock, header);
    p.form4.SetCheck(project::Form4Check::KaytaSivukuvaa, 0);
    p.form4.SetCheck(project::Form4Check::KaytaPoikkileikkauskuvaa, 1);
    p.richText[1] = QStringLiteral("{\\rtf1\\ansi Rakennus äö €\\par\r\n}");
    p.richText[2] = QStringLiteral("{\\rtf1 Koodaus}");
    p.richText[3] = QStringLiteral("{\\rtf1\\ansi\r\nUrakka\r\n\\par}\r\n");
    p.form1.SetImage(0, {platform::PictureBitmap, SamplePicture(platform::PictureBitmap)});
    p.form1.SetImage(1, {platform::PictureMetafile, SamplePicture(platform::PictureMetafile)});
    p.form1.SetImage(2, {platform::PictureIcon, SamplePicture(platform::PictureIcon)});
    p.form1.SetImage(3, {platform::PictureEnhMetafile, SamplePicture(platform::PictureEnhMetafile, 64)});
    p.form1.SetImage(5, {platform::PictureBitmap, SamplePicture(platform::PictureBitmap, 13)});
}

} // namespace projecttest

#pragma once
// The ".rq" project file: a binary container of seven parts, the project data text and the six card
// pictures. A header of seven entries (a big-endian length and a type code each) and CR LF come first;
// each part follows with one byte 0 after it that its length does not count.

#include "project/FormData.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace project {

constexpr int ContainerPartCount = 7;
constexpr int ContainerHeaderEntryBytes = 5;
// 35 bytes of entries, then CR LF.
constexpr int ContainerHeaderBytes = ContainerPartCount * ContainerHeaderEntryBytes + 2;

struct ContainerPart {
    int type = platform::PictureNone; // picture type code; always 0 for part 1
    QByteArray bytes;
    bool operator==(const ContainerPart&) const = default;
};
using ContainerParts = std::array<ContainerPart, ContainerPartCount>;

// The extension of a picture type code, with its point: ".bmp", ".wmf", ".ico", ".emf"; ".tmp" for 0
// and every unknown code.
QString FileExtension(int typeCode);

// The four bytes of a non-negative 32-bit value, b0 the least significant.
void BytesFromLong(qint32 value, quint8& b0, quint8& b1, quint8& b2, quint8& b3);
// The value of four bytes, b0 the least significant.
void LongFromBytes(quint8 b0, quint8 b1, quint8 b2, quint8 b3, qint32& value);

// The container of the parts. False when a part is too large for its 31-bit length.
bool PackFiles(const ContainerParts& parts, QByteArray& container, QString* error = nullptr);
// The container of a data text and the six pictures of the basic-information window, built in place: framed
// holds ContainerHeaderBytes bytes of room, then the data text, and becomes the container.
bool PackFramedFiles(QByteArray&& framed, const FormData& form1, QByteArray& container,
                     QString* error = nullptr);

// Takes a container apart. Every length is checked against what is left of the bytes; a damaged,
// truncated or foreign file fails with a Finnish reason and leaves parts as it was.
bool UnpackFiles(const QByteArray& container, ContainerParts& parts, QString* error = nullptr);

} // namespace project

/*
 * Packs seven parts into one byte array and takes such an array apart again. PackFiles copies
 * finished parts behind a new header, while PackFramedFiles grows the container around a data text
 * that already has the header's room in front and fetches the pictures from the window data
 * itself. Both lay the bytes out alike, so UnpackFiles reads either. The two packers and
 * UnpackFiles work on a local copy and hand it over as their last step, so a failure leaves the
 * caller's output as it was.
 */
#include "project/ProjectContainer.h"

#include <limits>

namespace project {

namespace {

const QString DamagedFile = QStringLiteral("Tiedosto ei ole projektitiedosto tai se on vahingoittunut.");

void Fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
}

} // namespace

QString FileExtension(int typeCode) {
    switch (typeCode) {
    case platform::PictureBitmap:
        return QStringLiteral(".bmp");
    case platform::PictureMetafile:
        return QStringLiteral(".wmf");
    case platform::PictureIcon:
        return QStringLiteral(".ico");
    case platform::PictureEnhMetafile:
        return QStringLiteral(".emf");
    default:
        return QStringLiteral(".tmp");
    }
}

// Example: 1000 gives b0 = 232 and b1 = 3 (3 * 256 + 232), with b2 and b3 0.
void BytesFromLong(qint32 value, quint8& b0, quint8& b1, quint8& b2, quint8& b3) {
    // Only non-negative values are stored; a negative one is taken as its unsigned bit pattern.
    quint32 v = quint32(value);
    b0 = quint8(v % 256);
    v /= 256;
    b1 = quint8(v % 256);
    v /= 256;
    b2 = quint8(v % 256);
    v /= 256;
    b3 = quint8(v % 256);
}

// The shifts are done unsigned, because a b3 of 128 or more would overflow a signed int. Such a b3
// gives a negative value, which UnpackFiles refuses.
void LongFromBytes(quint8 b0, quint8 b1, quint8 b2, quint8 b3, qint32& value) {
    value = qint32(quint32(b0) | quint32(b1) << 8 | quint32(b2) << 16 | quint32(b3) << 24);
}

namespace {

const QString PartTooLarge = QStringLiteral("Projektitiedoston osa on liian suuri tallennettavaksi.");

// The largest qint32 itself is refused, so a part and the byte 0 after it still count within 31
// bits.
bool FitsLength(qsizetype size) {
    return size < qsizetype(std::numeric_limits<qint32>::max());
}

// Entry p of the header: the part's length, most significant byte first, and its type.
void PutEntry(char* header, int p, qsizetype length, int type) {
    // The length must have passed FitsLength, or the cast to qint32 would cut it. A length of 1000
    // with type 1 gives the bytes 0, 0, 3, 232, 1.
    quint8 b[4];
    BytesFromLong(qint32(length), b[0], b[1], b[2], b[3]);
    char* entry = header + p * ContainerHeaderEntryBytes;
    entry[0] = char(b[3]);
    entry[1] = char(b[2]);
    entry[2] = char(b[1]);
    entry[3] = char(b[0]);
    entry[4] = char(quint8(type));
}

void PutHeaderEnd(char* header) {
    header[ContainerHeaderBytes - 2] = '\r';
    header[ContainerHeaderBytes - 1] = '\n';
}

} // namespace

bool PackFiles(const ContainerParts& parts, QByteArray& container, QString* error) {
    qsizetype total = ContainerHeaderBytes;
    for (const ContainerPart& part : parts) {
        if (!FitsLength(part.bytes.size())) {
            Fail(error, PartTooLarge);
            return false;
        }
        total += part.bytes.size() + 1;
    }
    // The header may start uninitialized: the seven entries fill bytes 0 to 34 and PutHeaderEnd
    // fills 35 and 36.
    QByteArray out(ContainerHeaderBytes, Qt::Uninitialized);
    out.reserve(total);
    for (int p = 0; p < ContainerPartCount; ++p)
        PutEntry(out.data(), p, parts[size_t(p)].bytes.size(), parts[size_t(p)].type);
    PutHeaderEnd(out.data());
    for (const ContainerPart& part : parts) {
        out.append(part.bytes);
        out.append('\0');
    }
    container = std::move(out);
    return true;
}

bool PackFramedFiles(QByteArray&& framed, const FormData& form1, QByteArray& container, QString* error) {
    const qsizetype textSize = framed.size() - ContainerHeaderBytes;
    if (textSize < 0 || !FitsLength(textSize)) {
        Fail(error, PartTooLarge);
        return false;
    }
    // The pictures are fetched and checked before framed is moved from, so a refusal leaves the
    // caller's text whole.
    std::array<platform::Picture, ContainerPartCount - 1> pictures;
    qsizetype total = framed.size() + 1;
    for (int k = 0; k < ContainerPartCount - 1; ++k) {
        pictures[size_t(k)] = form1.Image(k);
        // An image without a picture gives an empty part of type 0.
        if (pictures[size_t(k)].IsEmpty())
            pictures[size_t(k)] = platform::Picture{};
        if (!FitsLength(pictures[size_t(k)].bytes.size())) {
            Fail(error, PartTooLarge);
            return false;
        }
        total += pictures[size_t(k)].bytes.size() + 1;
    }
    QByteArray out = std::move(framed);
    // One reserve for the final size spares the long text a move at each append.
    out.reserve(total);
    PutEntry(out.data(), 0, textSize, platform::PictureNone);
    out.append('\0');
    for (int k = 0; k < ContainerPartCount - 1; ++k) {
        const platform::Picture& picture = pictures[size_t(k)];
        PutEntry(out.data(), k + 1, picture.bytes.size(), picture.type);
        out.append(picture.bytes);
        out.append('\0');
    }
    PutHeaderEnd(out.data());
    container = std::move(out);
    return true;
}

bool UnpackFiles(const QByteArray& container, ContainerParts& parts, QString* error) {
    if (container.size() < ContainerHeaderBytes) {
        Fail(error, DamagedFile);
        return false;
    }
    const auto* bytes = reinterpret_cast<const quint8*>(container.constData());
    if (bytes[ContainerHeaderBytes - 2] != '\r' || bytes[ContainerHeaderBytes - 1] != '\n') {
        Fail(error, DamagedFile);
        return false;
    }
    ContainerParts read;
    // Invariant: at is the start of the next part and never passes the end. The smallest container
    // that passes has 44 bytes: 37 of header and seven bytes 0 after empty parts.
    qsizetype at = ContainerHeaderBytes;
    for (int p = 0; p < ContainerPartCount; ++p) {
        const quint8* entry = bytes + p * ContainerHeaderEntryBytes;
        qint32 length = 0;
        LongFromBytes(entry[3], entry[2], entry[1], entry[0], length);
        const int type = entry[4];
        // A negative length must be refused before it is used as an offset below.
        if (length < 0 || (p == 0 && type != platform::PictureNone)) {
            Fail(error, DamagedFile);
            return false;
        }
        // The part and the byte 0 after it must lie inside the file.
        if (qsizetype(length) >= container.size() - at || bytes[at + length] != 0) {
            Fail(error, QStringLiteral("Projektitiedosto on vahingoittunut tai katkennut: sen osa %1 "
                                       "ulottuu tiedoston lopun yli.")
                            .arg(p + 1));
            return false;
        }
        read[p].type = type;
        read[p].bytes = container.mid(at, length);
        // The extra 1 steps over the byte 0. Bytes left after the seventh part are not looked at.
        at += qsizetype(length) + 1;
    }
    parts = std::move(read);
    return true;
}

} // namespace project

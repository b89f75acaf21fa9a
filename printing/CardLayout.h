#pragma once
// The layout files of the two cards beside the program: the card's font, its design size, its fixed
// texts, its rules, the places of its data fields and, on the charge-chamber card, its table block.
// A file is read and checked whole before anything is drawn from it; a file that breaks the format
// gives a Finnish message naming the file, the line and the item, and no layout.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace printing {

enum class CardKind { Property, Charge };

inline const QString PropertyCardLayoutFileName = QStringLiteral("Orivek30Card.dat");
inline const QString ChargeCardLayoutFileName = QStringLiteral("Orivek30Charge.dat");

QString CardLayoutFileName(CardKind kind);

// Data-field records a card may hold: the size of its values less value 0.
inline constexpr int MaxPropertyCardFields = 100;
inline constexpr int MaxChargeCardFields = 20;
// The table block: N is the number of columns plus one, so at most 11 column centres.
inline constexpr int MaxChargeTableN = 12;
// Caps that no real card comes near; they keep a damaged count from asking for huge work.
inline constexpr int MaxCardLabels = 2000;
inline constexpr int MaxCardLines = 2000;
inline constexpr int MaxCardDesignSize = 100000;      // twips, about 1.8 m
inline constexpr int MaxCardCoordinate = 1000000;     // |x|, |y| of any position
inline constexpr int MaxCardFontSize = 500;           // points
inline constexpr double MaxCardPenWidth = 100.0;      // multiples of the base pen
inline constexpr qint64 MaxCardLayoutBytes = 1 << 20; // a real layout is a few kilobytes

struct CardLabel {
    QString text;
    int x = 0;
    int y = 0;
    int size = 0; // points; negative means bold at the absolute value
    bool operator==(const CardLabel&) const = default;
};

struct CardLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    double width = 1; // multiple of the target's base pen
    bool operator==(const CardLine&) const = default;
};

struct CardField {
    QString name; // for the reader of the file only
    int x = 0;
    int y = 0;
    int align = 0; // CardFieldAlign
    bool operator==(const CardField&) const = default;
};

// How a data field's value is placed at its X.
namespace CardFieldAlign {
enum : int { Left = 0, LeftBold, Right, RightBold, Centre, CentreBold };
// Any other value: starts at X, position not scaled, boldness left as it was.
inline bool IsScaled(int align) {
    return align >= Left && align <= CentreBold;
}
inline bool IsBold(int align) {
    return align == LeftBold || align == RightBold || align == CentreBold;
}
} // namespace CardFieldAlign

struct CardLayoutFile {
    QString fontName; // "" means the print font
    int width = 0;    // design size in twips at scale 1
    int height = 0;
    QVector<CardLabel> labels;
    QVector<CardLine> lines;
    QVector<CardField> fields; // record i (from 1) shows value i
    // Charge-chamber card only.
    int tableN = 0; // columns plus one
    int tableTop = 0;
    QVector<int> columnCentres; // N - 1 centres, column 1 first
    bool operator==(const CardLayoutFile&) const = default;
};

// Reads a layout from the bytes of a file named fileName (used in messages). False with the message
// in error, and layout untouched, when the bytes break the format.
bool ParseCardLayout(const QByteArray& bytes, const QString& fileName, CardKind kind, CardLayoutFile& layout,
                     QString& error);

// Reads the layout file at path; a missing, unreadable or oversized file fails like a damaged one.
bool ReadCardLayout(const QString& path, CardKind kind, CardLayoutFile& layout, QString& error);

// The file split into its items without any checking, as the plain baseline of the benchmark.
QVector<QString> SplitCardLayoutItems(const QByteArray& bytes);

} // namespace printing

#pragma once
// Where the project windows' frames, lists and text panes go when the client area changes size. All
// values in twips; W and H are the main window's client area, in which the project windows are shown
// maximized. Products are not rounded where the window keeps fractions of a twip.

#include <QRectF>

#include <optional>

namespace documents {

// Basic information: the bridge data frame centred, the authors frame and the two change lists filling
// the height below, the contractor's column following the width (never left of a 9250-twip window's).
struct Form1Layout {
    double bridgeFrameLeft = 0;
    // Absent when the client area is too low: the authors frame and the change lists stay.
    std::optional<QRectF> authorsFrame;
    QRectF designerChanges, contractorChanges;
    double contractorLabelLeft = 0, contractorFieldLeft = 0, contractorDateLeft = 0;
};
Form1Layout LayOutForm1(double w, double h, double bridgeFrameWidth, double authorsFrameTop);

// Detailed information: the two lists and the text-document pane by program mode. nullopt when the
// area is lower than 1200 twips or the mode is unknown: nothing moves.
struct Form2Layout {
    QRectF quantities, requirements, textDocument;
    double quantitiesLabelTop = 0, requirementsLabelTop = 0, requirementsCheckTop = 0, textLabelTop = 0;
};
std::optional<Form2Layout> LayOutForm2(double w, double h, int programMode);

// Property card: its frame centred.
double CentredLeft(double w, double frameWidth);

// Charge-chamber card: the frame centred (always), then the list and the remarks below it, three
// quarters and one quarter of the height left; nullopt for the rest when that height is negative.
struct Form4Layout {
    QRectF chambers, remarks;
    double remarksLabelTop = 0;
};
std::optional<Form4Layout> LayOutForm4(double w, double h);

// Rounds to the nearest whole twip, halves to even.
double RoundTwips(double v);

} // namespace documents

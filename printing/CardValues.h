#pragma once
// The texts the data fields of the two cards show, gathered from the project when a card is printed or
// previewed: data-field record i of a card's layout shows value i. Value 0 is never shown.

#include <QString>
#include <QVector>

namespace project {
class ProjectData;
}

namespace printing {

using CardValues = QVector<QString>;

inline constexpr int PropertyCardValueCount = 101; // values 0 to 100
inline constexpr int ChargeCardValueCount = 21;    // values 0 to 20

// The property card's values 1 to 97 from the basic information and the property card; 0 and 98 to
// 100 empty. Three drop-down values lose their bracketed explanation, the two cost indices their
// decimal points.
CardValues UpdateKPCard(const project::ProjectData& project);

// The charge-chamber card's values 1 to 17 from the basic information and the charge-chamber card; 0
// and 18 to 20 empty.
CardValues UpdateKPCharge(const project::ProjectData& project);

} // namespace printing

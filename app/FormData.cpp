/*
 * Creates a window's control storage with the counts the caller gives, checks unticked and each
 * list allocated separately.
 */
#include "app/FormData.h"

namespace app {

FormData::FormData(ProjectWindowKind k, int textCount, int comboCount, int listCount, int checkCount,
                   int imageCount)
    : Text1(textCount), Combo1(comboCount), Check1(checkCount, 0), Image1(imageCount), kind(k) {
    for (int i = 0; i < listCount; ++i)
        ListView1.push_back(std::make_unique<lists::ListView>());
}

} // namespace app

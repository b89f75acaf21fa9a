/*
 * Maps a default button's position to the answer that button stands for, following the button
 * order of each set.
 */
#include "platform/Messages.h"

#include <QStringList>

namespace platform {

MsgAnswer DefaultAnswer(const MessageRequest& request) {
    const int b = request.defaultButton;
    switch (request.buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return b == 2 ? MsgAnswer::Cancel : MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return b == 2 ? MsgAnswer::No : MsgAnswer::Yes;
    case MsgButtons::YesNoCancel:
        // Numbers other than 2 and 3 count as the first button, so an out-of-range default gives
        // Yes.
        return b == 2 ? MsgAnswer::No : (b == 3 ? MsgAnswer::Cancel : MsgAnswer::Yes);
    case MsgButtons::RetryCancel:
        return b == 2 ? MsgAnswer::Cancel : MsgAnswer::Retry;
    }
    return MsgAnswer::Ok;
}

} // namespace platform

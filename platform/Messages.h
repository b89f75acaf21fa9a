#pragma once
// Every message box of the program goes through this service, so tests can answer and read them.

#include <QList>
#include <QString>

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1; // 1 = first button, 2 = second, 3 = third
    QString title;         // empty: the program's title
};

// The answer a box gives when its default button is pressed.
MsgAnswer DefaultAnswer(const MessageRequest& request);

class Messages {
public:
    virtual ~Messages() = default;
    virtual MsgAnswer Ask(const MessageRequest& request) = 0;

    MsgAnswer Show(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                   int defaultButton = 1, const QString& title = {}) {
        return Ask(MessageRequest{text, buttons, icon, defaultButton, title});
    }
    void Inform(const QString& text) { Show(text, MsgButtons::Ok, MsgIcon::Information); }
    void Error(const QString& text) { Show(text, MsgButtons::Ok, MsgIcon::Critical); }
};

} // namespace platform

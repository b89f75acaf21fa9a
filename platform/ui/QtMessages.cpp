/*
 * Shows a MessageRequest as a modal QMessageBox and turns the outcome into a MsgAnswer. Ask builds
 * the box with BuildMessageBox, runs it and passes the clicked button to AnswerOf. The two are
 * tied by a property that BuildMessageBox puts on the buttons and AnswerOf reads back.
 */
#include "platform/ui/QtMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

const char* const AnswerProperty = "orivekAnswer";

struct ButtonSpec {
    MsgAnswer answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

// The order of the list matters: a request's default button is a position in it, counted from 1.
QList<ButtonSpec> ButtonsOf(MsgButtons buttons) {
    const ButtonSpec ok{MsgAnswer::Ok, "OK", QMessageBox::AcceptRole};
    const ButtonSpec cancel{MsgAnswer::Cancel, "Peruuta", QMessageBox::RejectRole};
    const ButtonSpec yes{MsgAnswer::Yes, "Kyllä", QMessageBox::YesRole};
    const ButtonSpec no{MsgAnswer::No, "Ei", QMessageBox::NoRole};
    const ButtonSpec retry{MsgAnswer::Retry, "Yritä uudelleen", QMessageBox::AcceptRole};
    switch (buttons) {
    case MsgButtons::Ok:
        return {ok};
    case MsgButtons::OkCancel:
        return {ok, cancel};
    case MsgButtons::YesNo:
        return {yes, no};
    case MsgButtons::YesNoCancel:
        return {yes, no, cancel};
    case MsgButtons::RetryCancel:
        return {retry, cancel};
    }
    // Reached for a value outside the enumeration, so that the box still has a button to close it.
    return {ok};
}

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const MessageRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(request.title.isEmpty() ? QGuiApplication::applicationDisplayName() : request.title);
    // Messages name files and list texts, which must show as written, never as markup.
    box->setTextFormat(Qt::PlainText);
    QString text = request.text;
    // Windows line ends become plain newlines; a lone carriage return is left as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setText(text);
    box->setIcon(IconOf(request.icon));
    const QList<ButtonSpec> specs = ButtonsOf(request.buttons);
    QPushButton* escape = nullptr;
    for (int i = 0; i < specs.size(); ++i) {
        QPushButton* button = box->addButton(QString::fromUtf8(specs[i].text), specs[i].role);
        // The answer travels on the button because the role cannot tell answers apart: OK and
        // retry are both AcceptRole.
        button->setProperty(AnswerProperty, int(specs[i].answer));
        // With Yes and No, defaultButton 2 matches at i = 1 and picks No; 0 or 3 is out of range
        // and falls back to the first button, Yes.
        if (i + 1 == request.defaultButton ||
            (i == 0 && (request.defaultButton < 1 || request.defaultButton > specs.size())))
            box->setDefaultButton(button);
        // Escape means Cancel where there is one, or the sole button of a one-button box. Yes/No
        // sets none here and is left to QMessageBox's own detection.
        if (specs[i].answer == MsgAnswer::Cancel || (!escape && specs.size() == 1))
            escape = button;
    }
    if (escape)
        box->setEscapeButton(escape);
    return box;
}

MsgAnswer AnswerOf(const QMessageBox& box, const QAbstractButton* clicked) {
    if (clicked) {
        const QVariant answer = clicked->property(AnswerProperty);
        if (answer.isValid())
            return MsgAnswer(answer.toInt());
    }
    // No usable button was clicked, so the least committing answer on offer is taken: OK/Cancel
    // gives Cancel, Yes/No gives No, and a lone OK gives Ok.
    QList<MsgAnswer> offered;
    for (const QAbstractButton* button : box.buttons())
        offered.append(MsgAnswer(button->property(AnswerProperty).toInt()));
    for (MsgAnswer preferred : {MsgAnswer::Cancel, MsgAnswer::No})
        if (offered.contains(preferred))
            return preferred;
    return MsgAnswer::Ok;
}

MsgAnswer QtMessages::Ask(const MessageRequest& request) {
    std::unique_ptr<QMessageBox> box = BuildMessageBox(request, QApplication::activeWindow());
    box->exec();
    // The answer is read while the box is still alive, because the clicked button belongs to it.
    return AnswerOf(*box, box->clickedButton());
}

} // namespace platform

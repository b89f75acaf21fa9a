#pragma once
// Message boxes on screen, with the Finnish button texts of the program.

#include "platform/Messages.h"

#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace platform {

class QtMessages : public Messages {
public:
    MsgAnswer Ask(const MessageRequest& request) override;
};

// The box for a request, ready to show: title, text, icon, buttons in order and the default button.
std::unique_ptr<QMessageBox> BuildMessageBox(const MessageRequest& request, QWidget* parent = nullptr);
// The answer of a clicked button of a box made by BuildMessageBox; a box closed without a button
// answers Cancel, No or Ok, the first it offers.
MsgAnswer AnswerOf(const QMessageBox& box, const QAbstractButton* clicked);

} // namespace platform

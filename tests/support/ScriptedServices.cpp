/*
 * Each question is recorded before the queue is looked at, so a test sees it even when no answer
 * was queued.
 */
#include "support/ScriptedServices.h"

namespace testsupport {

platform::MsgAnswer ScriptedMessages::Ask(const platform::MessageRequest& request) {
    asked.append(request);
    if (answers.isEmpty())
        return platform::DefaultAnswer(request);
    // Takes the oldest answer, so two queued answers serve the next two questions in order.
    return answers.takeFirst();
}

QStringList ScriptedMessages::Texts() const {
    QStringList texts;
    for (const platform::MessageRequest& r : asked)
        texts.append(r.text);
    return texts;
}

std::optional<QStringList> ScriptedFileDialogs::GetFileNames(const platform::FileDialogRequest& request) {
    asked.append(request);
    if (answers.isEmpty())
        return std::nullopt;
    return answers.takeFirst();
}

} // namespace testsupport

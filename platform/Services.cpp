/*
 * Records each request, then hands out scripted answers in order; running out of them counts as
 * cancelling.
 */
#include "platform/Services.h"

namespace platform {

std::optional<QStringList> ScriptedFileDialogs::GetFileNames(const FileDialogRequest& request) {
    asked.append(request);
    if (answers.isEmpty())
        return std::nullopt;
    return answers.takeFirst();
}

} // namespace platform

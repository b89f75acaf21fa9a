/*
 * Hands the context pointers to the doubles that ScriptedServiceSet has already built.
 */
#include "support/TestContext.h"

namespace testsupport {

TestContext::TestContext(const QString& appPath)
    : app::AppContext(appPath,
                      app::Services{&store, &messages, &fileDialogs, &clipboard, &shell, &help, &mail}) {}

} // namespace testsupport

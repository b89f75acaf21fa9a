/*
 * Tests composing a mail with xdg-email: the arguments it gets, and what is reported when it is
 * missing or fails. A recording program takes its place under the same name. Compose tells by its
 * result whether the program started; a failing exit code comes later through the messages object,
 * so the test has to keep the event loop running until then.
 */
#include "platform/ui/QtMail.h"
#include "support/RecordingProgram.h"
#include "support/ScriptedServices.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

TEST(QtMail, StartsXdgEmailWithAnArgumentList) {
    testsupport::RecordingProgram xdgEmail("xdg-email");
    QTemporaryDir dir;
    // A name a shell would take apart or run stays one argument.
    const QString odd = dir.filePath("väli ja $(touch x); 'lainaus'.pdf");
    testsupport::WriteBytes(odd, "x");
    // The body of eleven spaces must arrive untrimmed. Attachments are passed by path, so the name
    // "ignored" does not show up among the arguments.
    const MailMessage message{QString(11, ' '),
                              {{dir.filePath("Projekti1.rq"), "Projekti1.rq", 0}, {odd, "ignored", 5}}};
    QtMail mail;
    QString error;
    ASSERT_TRUE(mail.Compose(message, &error)) << error.toStdString();
    ASSERT_TRUE(xdgEmail.WaitForRun());
    EXPECT_EQ(xdgEmail.Arguments(), QStringList({"--utf8", "--body", QString(11, ' '), "--attach",
                                                 dir.filePath("Projekti1.rq"), "--attach", odd}));
    // The finished program's process goes away by itself.
    EXPECT_TRUE(QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 10000));
}

TEST(QtMail, MissingProgramAndFailedRun) {
    {
        QTemporaryDir empty;
        // PATH belongs to the whole process, so it is put back straight after the call, before the
        // error is checked. In between it names an empty folder, where no xdg-email can be found.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        QString error;
        EXPECT_FALSE(QtMail().Compose(MailMessage{" ", {}}, &error));
        qputenv("PATH", path);
        EXPECT_EQ(error, QtMail::MissingProgramText);
    }
    // This program starts and then exits with 3, so Compose still returns true and leaves the text
    // to come through messages.
    testsupport::RecordingProgram xdgEmail("xdg-email", 3);
    testsupport::ScriptedMessages messages;
    QtMail mail(&messages);
    QString error;
    ASSERT_TRUE(mail.Compose(MailMessage{" ", {}}, &error));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.asked.isEmpty(); }, 10000));
    EXPECT_EQ(messages.Texts(), QStringList({"Oletussähköpostiohjelmaa ei ole valittu."}));
}

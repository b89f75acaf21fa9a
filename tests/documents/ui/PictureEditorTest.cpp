/*
 * Checks the picture editor window from opening, pasting or deleting a picture to storing or
 * cancelling it. The kind given to Form13 selects the target: 1 is the logo, reached through the
 * pointers in the environment, and the kinds from 2 to 7 used here are card pictures in the
 * project. PictureKind turns negative once the picture has been changed, and storing happens when
 * the window is updated or closed without a cancel. Files, clipboard, dialogs and messages are
 * replaced by test doubles that the fixture owns.
 */
#include "documents/ui/PictureEditor.h"

#include "documents/PictureFitting.h"
#include "project/ProjectData.h"
#include "support/MetafileBuilder.h"
#include "support/ScriptedServices.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using documents::Form13;
using platform::Picture;
namespace Form1Image = project::Form1Image;

namespace {

// Encodes a plain blue image in memory, so the tests need no picture files of their own. The
// format name is one that Qt's image writers know.
QByteArray Encoded(const char* format, int w = 20, int h = 10) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Holds all that a window works on and outlives the windows, which are locals of the tests;
// results can therefore be checked after a window is gone.
class PictureEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        bmpPath = dir.filePath("kuva.bmp");
        testsupport::WriteBytes(bmpPath, Encoded("BMP"));
        wmfPath = dir.filePath("logo.wmf");
        wmfBytes = testsupport::WmfBuilder(QRect(0, 0, 1440, 720)).Finish();
        testsupport::WriteBytes(wmfPath, wmfBytes);
        env.logo = &logo;
        env.logoFile = &logoFile;
        // Counts the notices that the logo has been stored, so a test can tell one store from none
        // or several.
        env.logoStored = [this] { ++logoStoredCount; };
        oldPicture = Picture{platform::PictureMetafile, wmfBytes};
        // Each card picture starts as the same metafile, so a picture that a window should leave
        // alone can be compared with oldPicture.
        for (int k = 0; k < Form1Image::Count; ++k)
            project.form1.SetImage(k, oldPicture);
        // Set after the pictures are filled in, so that a changed mark seen later comes from the
        // window under test.
        project.SetUnchanged(true);
    }

    QTemporaryDir dir;
    QString bmpPath, wmfPath;
    QByteArray wmfBytes;
    testsupport::ScriptedMessages messages;
    testsupport::ScriptedFileDialogs dialogs;
    testsupport::MemoryClipboard clipboard;
    Picture logo{platform::PictureBitmap, Encoded("BMP")};
    QString logoFile = QStringLiteral("/vanha/logo.bmp");
    int logoStoredCount = 0;
    Picture oldPicture;
    project::ProjectData project;
    // Declared last because its initialisers name the members above. The logo pointers are filled
    // in by SetUp.
    documents::PictureEditorEnv env{.messages = messages, .fileDialogs = dialogs, .clipboard = clipboard};
};

} // namespace

TEST_F(PictureEditorTest, CaptionsByKind) {
    EXPECT_EQ(documents::PictureEditorCaption(1), "ORIVEK 2006 (Logotiedosto)");
    EXPECT_EQ(documents::PictureEditorCaption(4), "ORIVEK 2006 (Omainaistietokortti - logo)");
    EXPECT_EQ(documents::PictureEditorCaption(7), "ORIVEK 2006 (Panostilakortti - merkkikilpi)");
    Form13 window(3, &project, env);
    EXPECT_EQ(window.windowTitle(), "ORIVEK 2006 (Ominaistietokortti - poikkileikkaus)");
    EXPECT_EQ(window.Picture(), oldPicture);
    // The tag holds the path of an opened file, so a picture taken from the project has none.
    EXPECT_EQ(window.Tag(), "");
}

TEST_F(PictureEditorTest, OpenDeleteAndUpdateEmptiesTheCardPictureAndMarksTheProject) {
    Form13 window(6, &project, env);
    dialogs.Queue({bmpPath});
    window.openAction->trigger();
    EXPECT_EQ(window.PictureKind(), -6);
    EXPECT_EQ(window.Tag(), bmpPath);
    EXPECT_EQ(window.Picture().type, platform::PictureBitmap);
    // Deleting after opening leaves an empty picture that still counts as a change, and the update
    // writes that emptiness to the project.
    window.deleteAction->trigger();
    window.updateAction->trigger();
    EXPECT_TRUE(project.form1.Image(Form1Image::PanostilaPoikkileikkaus).IsEmpty());
    // The neighbouring picture must keep its old content, which shows that kind 6 reaches its own
    // image only.
    EXPECT_EQ(project.form1.Image(Form1Image::PanostilaSivukuva), oldPicture);
    EXPECT_FALSE(project.Unchanged());
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0].filter, "Metatiedosto (*.wmf *.emf);;Bittigrafiikka (*.bmp *.jpg *.gif)");
}

TEST_F(PictureEditorTest, EscAndPeruutaStoreNothing) {
    {
        Form13 window(5, &project, env);
        window.deleteAction->trigger();
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.PictureEditCancelled());
        // The kind stays negative after Esc, so it is the cancelled flag and not the sign that
        // keeps the deletion from being stored.
        EXPECT_EQ(window.PictureKind(), -5);
    }
    {
        Form13 window(3, &project, env);
        dialogs.Queue({bmpPath});
        window.openAction->trigger();
        window.cancelAction->trigger();
    }
    EXPECT_EQ(project.form1.Image(Form1Image::PanostilaSivukuva), oldPicture);
    EXPECT_EQ(project.form1.Image(Form1Image::OminaisPoikkileikkaus), oldPicture);
    EXPECT_TRUE(project.Unchanged());
}

TEST_F(PictureEditorTest, LogoFromAFileNamesTheFileButADeletedOneDoesNot) {
    {
        // The logo does not belong to a project, so none is passed.
        Form13 window(1, nullptr, env);
        dialogs.Queue({wmfPath});
        window.openAction->trigger();
        window.deleteAction->trigger();
        window.show();
        window.close(); // the close box stores
    }
    // The file was opened and then deleted in the window, so its path must not be taken as the
    // logo's name although the empty logo itself is stored.
    EXPECT_EQ(logoFile, "/vanha/logo.bmp");
    EXPECT_TRUE(logo.IsEmpty());
    EXPECT_EQ(logoStoredCount, 1);
    {
        Form13 window(1, nullptr, env);
        dialogs.Queue({wmfPath});
        window.openAction->trigger();
        window.updateAction->trigger();
    }
    EXPECT_EQ(logoFile, wmfPath);
    // The metafile is kept byte for byte as it was in the file.
    EXPECT_EQ(logo, (Picture{platform::PictureMetafile, wmfBytes}));
}

TEST_F(PictureEditorTest, PasteTakesMetafilesFirstAndImagesAsBmp) {
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    clipboard.SetImage(image);
    Form13 window(2, &project, env);
    window.pasteAction->trigger();
    EXPECT_EQ(window.PictureKind(), -2);
    // A clipboard image has no file format, so it is encoded as BMP, whose files begin with "BM".
    EXPECT_TRUE(window.Picture().bytes.startsWith("BM"));
    EXPECT_EQ(window.Picture().type, platform::PictureBitmap);
    EXPECT_EQ(window.Tag(), "");
    window.show();
    window.close();
    EXPECT_TRUE(project.form1.Image(Form1Image::OminaisSivukuva).bytes.startsWith("BM"));

    const QByteArray emf = testsupport::EmfBuilder(QRect(0, 0, 1000, 1000)).Finish();
    clipboard.SetData(platform::EmfMimeType, emf);
    Form13 second(4, &project, env);
    second.pasteAction->trigger();
    // A metafile from the clipboard is taken as it is, with its own type, and not turned into a
    // bitmap.
    EXPECT_EQ(second.Picture(), (Picture{platform::PictureEnhMetafile, emf}));
}

TEST_F(PictureEditorTest, PasteWithoutAPictureAndCopyWithoutOneChangeNothing) {
    clipboard.SetText("vain tekstiä");
    Form13 window(7, &project, env);
    window.pasteAction->trigger();
    // The kind is still positive: a paste that finds no picture does not count as a change.
    EXPECT_EQ(window.PictureKind(), 7);
    EXPECT_EQ(window.Picture(), oldPicture);

    window.copyAction->trigger(); // a metafile goes by its type
    EXPECT_EQ(clipboard.Data(platform::WmfMimeType), wmfBytes);
    EXPECT_EQ(window.PictureKind(), 7);

    window.deleteAction->trigger();
    window.copyAction->trigger();
    // The clipboard still holds the metafile from the first copy, so a refused copy does not clear
    // it.
    EXPECT_EQ(clipboard.Data(platform::WmfMimeType), wmfBytes);
    // The one message comes from the refused copy, which also shows that the paste of plain text
    // was silent.
    ASSERT_EQ(messages.asked.size(), 1);
    EXPECT_EQ(messages.asked[0].text, "Ikkunassa ei ole kopioitavaa kuvaa.");
}

TEST_F(PictureEditorTest, UnreadableFilesAreReportedAndJpegBecomesBmp) {
    Form13 window(2, &project, env);
    const QString broken = dir.filePath("rikki.wmf");
    testsupport::WriteBytes(broken, "not a picture at all");
    dialogs.Queue({broken});
    window.openAction->trigger();
    // A failed open leaves kind, picture and clean state as they were, and the message names the
    // file.
    EXPECT_EQ(window.PictureKind(), 2);
    EXPECT_EQ(window.Picture(), oldPicture);
    ASSERT_EQ(messages.asked.size(), 1);
    EXPECT_TRUE(messages.asked[0].text.startsWith("Kuvatiedostoa ei voi avata:\n" + broken));

    const QString jpeg = dir.filePath("kuva.jpg");
    testsupport::WriteBytes(jpeg, Encoded("JPEG"));
    dialogs.Queue({jpeg});
    window.openAction->trigger();
    EXPECT_EQ(window.Picture().type, platform::PictureBitmap);
    EXPECT_TRUE(window.Picture().bytes.startsWith("BM"));
    // The tag keeps the path of the JPEG although the picture now holds BMP bytes.
    EXPECT_EQ(window.Tag(), jpeg);
}

TEST_F(PictureEditorTest, PictureWithoutASizeIsReportedOnceWhenItComes) {
    project.form1.SetImage(Form1Image::OminaisLogo,
                           Picture{platform::PictureMetafile, testsupport::WmfBuilder(QRect(), 0).Finish()});
    Form13 window(4, &project, env);
    window.show();
    // Painting is repeated on purpose: a message tied to each paint would appear more than once.
    window.View()->repaint();
    window.View()->repaint();
    EXPECT_EQ(messages.Texts(), QStringList{documents::InvalidPictureMessage});
}

TEST_F(PictureEditorTest, TheViewsInsideIsTwips) {
    Form13 window(2, &project, env);
    window.View()->resize(504, 320);
    // One pixel is 15 twips: 504 * 15 = 7560 and 320 * 15 = 4800.
    EXPECT_EQ(window.View()->InnerTwips(), QSizeF(7560, 4800));
}
